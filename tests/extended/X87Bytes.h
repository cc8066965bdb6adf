// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The x87 long double read and written byte by byte, for tests that hold the
// extended types against the hardware without going through either of them.
// Only where long double is the x87 format.

#include <cstdint>
#include <cstring>

#include "numeric/ExtendedFields.h"

namespace spulino::numeric::testing {

// LongDoubleOf({0x8000000000000000, 16383, false}) is 1.0L.
inline long double LongDoubleOf(const ExtendedFields& fields) {
  long double x = 0;
  const auto signAndExponent =
      static_cast<std::uint16_t>((fields.negative ? 0x8000 : 0) | (fields.biasedExponent & kExtendedMaxExponent));
  std::memcpy(&x, &fields.significand, sizeof fields.significand);
  std::memcpy(reinterpret_cast<unsigned char*>(&x) + 8, &signAndExponent, sizeof signAndExponent);
  return x;
}

// FieldsOf(-2.0L) is {0x8000000000000000, 16384, true}.
inline ExtendedFields FieldsOf(long double x) {
  ExtendedFields fields;
  std::uint16_t signAndExponent = 0;
  std::memcpy(&fields.significand, &x, sizeof fields.significand);
  std::memcpy(&signAndExponent, reinterpret_cast<const unsigned char*>(&x) + 8, sizeof signAndExponent);
  fields.biasedExponent = signAndExponent & kExtendedMaxExponent;
  fields.negative = (signAndExponent & 0x8000) != 0;
  return fields;
}

}  // namespace spulino::numeric::testing
