#pragma once

// The 6-byte real in which every value of a recalculation is held between
// steps: 1 sign bit, 39 fraction bits behind a hidden leading 1, and an 8-bit
// exponent biased by 129, where exponent 0 means zero. Arithmetic between two
// stores runs in x87 extended precision (long double).

#include <concepts>
#include <cstdint>
#include <optional>
#include <type_traits>

namespace spulino::numeric {

namespace detail {

// ldexp/frexp that also work during constant evaluation, where the tables of
// the catalogs are rounded; at run time they are the exact library builtins.
constexpr long double ScaleByPowerOfTwo(long double x, int exponent) {
  if (!std::is_constant_evaluated()) return __builtin_ldexpl(x, exponent);
  for (; exponent > 0; --exponent) x *= 2;
  for (; exponent < 0; ++exponent) x /= 2;
  return x;
}

// Splits a finite x > 0 into m × 2^e with m in [0.5, 1).
constexpr long double SplitPowerOfTwo(long double x, int& exponent) {
  if (!std::is_constant_evaluated()) return __builtin_frexpl(x, &exponent);
  exponent = 0;
  while (x >= 1) {
    x /= 2;
    ++exponent;
  }
  while (x < 0.5L) {
    x *= 2;
    --exponent;
  }
  return x;
}

}  // namespace detail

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
    const auto significand = static_cast<long double>(Fraction() | (std::uint64_t{1} << kFractionBits));
    const long double magnitude =
        detail::ScaleByPowerOfTwo(significand, BiasedExponent() - kExponentBias - kFractionBits);
    return IsNegative() ? -magnitude : magnitude;
  }

  // Stores x: rounds it to 40 significant bits, a discarded half rounding up
  // in magnitude, then checks the range. Round(12.7L) is the 6-byte value
  // nearest 12.7; Round(1e-40L) and Round(-0.0L) are +0; Round(1e40L),
  // infinities and NaN give nullopt (the store overflows).
  static constexpr std::optional<Real48> Round(long double x) {
    if (x != x || x - x != 0) return std::nullopt;  // NaN or infinite
    if (x == 0) return Real48();
    const bool negative = x < 0;
    int exponent = 0;
    const long double mantissa = detail::SplitPowerOfTwo(negative ? -x : x, exponent);
    // mantissa·2^40 lies in [2^39, 2^40) and is exact, so is its split into
    // whole and fractional part.
    const long double scaled = detail::ScaleByPowerOfTwo(mantissa, kFractionBits + 1);
    auto significand = static_cast<std::uint64_t>(scaled);
    if (scaled - static_cast<long double>(significand) >= 0.5L) ++significand;
    int biased = exponent - 1 + kExponentBias;
    if (significand == (std::uint64_t{1} << (kFractionBits + 1))) {
      significand >>= 1;
      ++biased;
    }
    if (biased <= 0) return Real48();
    if (biased > 255) return std::nullopt;
    const std::uint64_t fraction = significand & ((std::uint64_t{1} << kFractionBits) - 1);
    return Real48((negative ? kSignMask : 0) | (fraction << kFractionShift) | static_cast<std::uint64_t>(biased));
  }

  // The 6-byte value nearest a catalog constant, at compile time.
  static consteval Real48 Nearest(long double x) { return *Round(x); }

  friend constexpr bool operator==(Real48, Real48) = default;

 private:
  constexpr explicit Real48(std::uint64_t bits) : bits_(bits) {}
  std::uint64_t bits_ = 0;
};

}  // namespace spulino::numeric
