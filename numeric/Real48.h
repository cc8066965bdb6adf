#pragma once

// The 6-byte real in which every value of a recalculation is held between
// steps: 1 sign bit, 39 fraction bits behind a hidden leading 1, and an 8-bit
// exponent biased by 129, where exponent 0 means zero. Arithmetic between two
// stores runs in x87 extended precision (long double).

#include <concepts>
#include <cstdint>
#include <optional>
#include <type_traits>

#include "numeric/Extended.h"

namespace spulino::numeric {

class Real48 {
 public:
  // Layout of the 48 bits, as Turbo Pascal's Real keeps them in memory
  // (little-endian): exponent in byte 0, fraction above it, sign on top.
  static constexpr int kFractionBits = 39;
  static constexpr int kExponentBias = 129;
  static constexpr std::uint64_t kExponentMask = 0xFF;
  static constexpr int kFractionShift = 8;
  static constexpr std::uint64_t kFractionMask = ((std::uint64_t{1} << kFractionBits) - 1) << kFractionShift;
  static constexpr std::uint64_t kSignMask = std::uint64_t{1} << 47;
  // Bits of the extended significand below the 40 kept ones.
  static constexpr int kDroppedBits = 64 - (kFractionBits + 1);

  constexpr Real48() = default;

  // A catalog constant, written as a long double literal (12.70L) and held as
  // the nearest 6-byte value. Only long double is taken: a double literal
  // would be rounded twice.
  template <std::same_as<long double> Decimal>
  consteval Real48(Decimal decimal) : Real48(Nearest(decimal)) {}  // NOLINT(google-explicit-constructor)

  static constexpr Real48 FromBits(std::uint64_t bits) {
    return Real48(bits & (kSignMask | kFractionMask | kExponentMask));
  }
  constexpr std::uint64_t Bits() const { return bits_; }

  constexpr int BiasedExponent() const { return static_cast<int>(bits_ & kExponentMask); }
  constexpr std::uint64_t Fraction() const { return (bits_ & kFractionMask) >> kFractionShift; }
  constexpr bool IsNegative() const { return (bits_ & kSignMask) != 0; }
  constexpr bool IsZero() const { return BiasedExponent() == 0; }

  // The exact value. Any bit pattern with exponent 0 is zero (plain +0).
  constexpr long double Value() const {
    if (IsZero()) return 0.0L;
    const std::uint64_t significand = (Fraction() | (std::uint64_t{1} << kFractionBits)) << kDroppedBits;
    return FromFields({significand, BiasedExponent() - kExponentBias + kExtendedBias, IsNegative()});
  }

  // Stores x: rounds it to 40 significant bits, a discarded half rounding up
  // in magnitude, then checks the range. Round(12.7L) is the 6-byte value
  // nearest 12.7; Round(1e-40L) and Round(-0.0L) are +0; Round(1e40L),
  // infinities and NaN give nullopt (the store overflows).
  static constexpr std::optional<Real48> Round(long double x) {
    const auto stored = RoundFields(FieldsOf(x));
    if (!stored) return std::nullopt;
    if (stored->significand == 0) return Real48();
    const std::uint64_t fraction = (stored->significand >> kDroppedBits) & ((std::uint64_t{1} << kFractionBits) - 1);
    return Real48((stored->negative ? kSignMask : 0) | (fraction << kFractionShift) |
                  static_cast<std::uint64_t>(stored->biasedExponent - kExtendedBias + kExponentBias));
  }

  // The same rounding on the extended fields, giving the fields of the stored
  // value (+0 as all zero), so that a store needs no packing.
  static constexpr std::optional<ExtendedFields> RoundFields(const ExtendedFields& x) {
    constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
    // NaN, infinities, and the unnormals no arithmetic makes.
    if (x.biasedExponent == kExtendedMaxExponent || (x.biasedExponent != 0 && (x.significand & kIntegerBit) == 0)) {
      return std::nullopt;
    }
    // Zero, and the extended denormals far below the 6-byte range.
    if (x.biasedExponent == 0) return ExtendedFields{};
    constexpr std::uint64_t kHalf = std::uint64_t{1} << (kDroppedBits - 1);
    const std::uint64_t sum = x.significand + kHalf;
    std::uint64_t significand = sum & ~((kHalf << 1) - 1);
    int biased = x.biasedExponent - kExtendedBias + kExponentBias;
    if (sum < x.significand) {  // the rounding carried out of the top bit
      significand = kIntegerBit;
      ++biased;
    }
    if (biased <= 0) return ExtendedFields{};
    if (biased > 255) return std::nullopt;
    return ExtendedFields{significand, biased - kExponentBias + kExtendedBias, x.negative};
  }

  // The 6-byte value nearest a catalog constant, at compile time.
  static consteval Real48 Nearest(long double x) { return *Round(x); }

  friend constexpr bool operator==(Real48, Real48) = default;

 private:
  constexpr explicit Real48(std::uint64_t bits) : bits_(bits) {}
  std::uint64_t bits_ = 0;
};

}  // namespace spulino::numeric
