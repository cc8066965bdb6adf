// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The 6-byte real in which every value of a recalculation is held between
// steps: 1 sign bit, 39 fraction bits behind a hidden leading 1, and an 8-bit
// exponent biased by 129, where exponent 0 means zero. Arithmetic between two
// stores runs in extended precision (Extended).

#include <cstdint>
#include <optional>

#include "numeric/ExactConversion.h"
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

  static constexpr Real48 FromBits(std::uint64_t bits) {
    return Real48(bits & (kSignMask | kFractionMask | kExponentMask));
  }
  constexpr std::uint64_t Bits() const { return bits_; }

  constexpr int BiasedExponent() const { return static_cast<int>(bits_ & kExponentMask); }
  constexpr std::uint64_t Fraction() const { return (bits_ & kFractionMask) >> kFractionShift; }
  constexpr bool IsNegative() const { return (bits_ & kSignMask) != 0; }
  constexpr bool IsZero() const { return BiasedExponent() == 0; }

  // The exact value. Any bit pattern with exponent 0 is zero (plain +0).
  constexpr Extended Value() const {
    if (IsZero()) return 0;
    const std::uint64_t significand = (Fraction() | (std::uint64_t{1} << kFractionBits)) << kDroppedBits;
    return Extended::FromFields({significand, BiasedExponent() - kExponentBias + kExtendedBias, IsNegative()});
  }

  // Stores x: rounds it to 40 significant bits, a discarded half rounding up
  // in magnitude, then checks the range. Round(12.7) is the 6-byte value
  // nearest the extended 12.7; Round(1e-40) and Round(-0) are +0; Round(1e40),
  // infinities and NaN give nullopt (the store overflows).
  static constexpr std::optional<Real48> Round(Extended x) { return Round(x.Fields()); }
  static constexpr std::optional<Real48> Round(const ExtendedFields& x) {
    const auto stored = RoundFields(x);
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

  // The value with the other sign, as a table writes -0.5_r; zero stays +0.
  constexpr Real48 operator-() const { return IsZero() ? *this : Real48(bits_ ^ kSignMask); }

  friend constexpr bool operator==(Real48, Real48) = default;

 private:
  constexpr explicit Real48(std::uint64_t bits) : bits_(bits) {}
  std::uint64_t bits_ = 0;
};

namespace literals {

// A catalog constant: 12.70_r is the decimal rounded to extended (nearest
// even), then stored as Round does; the same bits on every target.
template <char... kText>
consteval Real48 operator""_r() {
  constexpr char kChars[] = {kText...};
  return *Real48::Round(DecimalLiteralFields({kChars, sizeof kChars}));
}

}  // namespace literals
}  // namespace spulino::numeric
