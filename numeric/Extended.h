#pragma once

// The x87 long double taken apart into its fields and put together again, so
// that stores and digit conversions work on bits instead of library calls.

#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

#include "numeric/ExtendedFields.h"

namespace spulino::numeric {

static_assert(std::numeric_limits<long double>::digits == 64, "long double must be the x87 80-bit format");

// FieldsOf(1.0L) → {0x8000000000000000, 16383, false}. During constant
// evaluation only finite values are taken.
constexpr ExtendedFields FieldsOf(long double x) {
  ExtendedFields fields;
  if (!std::is_constant_evaluated()) {
    std::uint16_t signAndExponent = 0;
    std::memcpy(&fields.significand, &x, sizeof fields.significand);
    std::memcpy(&signAndExponent, reinterpret_cast<const unsigned char*>(&x) + 8, sizeof signAndExponent);
    fields.biasedExponent = signAndExponent & kExtendedMaxExponent;
    fields.negative = (signAndExponent & 0x8000) != 0;
    return fields;
  }
  fields.negative = x < 0;
  if (x == 0) return fields;
  if (fields.negative) x = -x;
  int exponent = 0;
  for (; x >= 2; x /= 2) ++exponent;
  for (; x < 1; x *= 2) --exponent;
  for (int i = 0; i < 63; ++i) x *= 2;
  fields.significand = static_cast<std::uint64_t>(x);
  fields.biasedExponent = exponent + kExtendedBias;
  return fields;
}

// The inverse of FieldsOf for finite values.
constexpr long double FromFields(ExtendedFields fields) {
  if (!std::is_constant_evaluated()) {
    long double x = 0;
    const auto signAndExponent =
        static_cast<std::uint16_t>((fields.negative ? 0x8000 : 0) | (fields.biasedExponent & kExtendedMaxExponent));
    std::memcpy(&x, &fields.significand, sizeof fields.significand);
    std::memcpy(reinterpret_cast<unsigned char*>(&x) + 8, &signAndExponent, sizeof signAndExponent);
    return x;
  }
  auto x = static_cast<long double>(fields.significand);
  for (int e = fields.biasedExponent - kExtendedBias - 63; e != 0; e += e > 0 ? -1 : 1) x = e > 0 ? x * 2 : x / 2;
  return fields.negative ? -x : x;
}

}  // namespace spulino::numeric
