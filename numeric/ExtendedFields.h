// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The fields of the 80-bit extended format (x87 layout): what every
// implementation of the extended type reads and writes bit for bit.

#include <cstdint>

namespace spulino::numeric {

inline constexpr int kExtendedBias = 16383;
inline constexpr int kExtendedMaxExponent = 0x7FFF;  // infinities and NaN

// value = significand · 2^(biasedExponent − 16383 − 63), where the denormals'
// biased exponent 0 counts as 1 (as the x87 reads them); the significand's
// top bit is the explicit integer bit, set for every normal value.
struct ExtendedFields {
  std::uint64_t significand = 0;
  int biasedExponent = 0;
  bool negative = false;
  friend constexpr bool operator==(const ExtendedFields&, const ExtendedFields&) = default;
};

}  // namespace spulino::numeric
