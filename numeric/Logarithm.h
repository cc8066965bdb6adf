// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The natural logarithm in the extended type, from + − × ÷ alone, in one fixed
// order of operations, so that the x87, the software type and WebAssembly give
// the same bits (the C libraries' logl differ from each other in the last bits).

#include <cstdint>

#include "numeric/Extended.h"
#include "numeric/ExtendedFields.h"

namespace spulino::numeric {

// ln(x) for a positive, finite, normal x, within 3 units in the last place
// (2.7 the worst seen, just below x = 1/√2 where ln 2 and ln m nearly cancel):
// NaturalLog(1) is 0 exactly, NaturalLog(2) is ln 2 to 64 bits, NaturalLog(0.5)
// is its negative. Zero, negative, infinite, NaN and denormal x are outside the
// contract (the pages never pass one: their arguments are ratios of stored
// positive values).
//
// The steps, each rounded to extended in this order:
//  1. x = m · 2^k exactly, with m in [1/√2, √2] (the significand, halved when
//     it exceeds √2, and k adjusted);
//  2. s = (m − 1) / (m + 1), then s2 = s · s;
//  3. p = 1/27; for j = 12 down to 0: p = 1/(2j + 1) + s2 · p, each 1/(2j + 1)
//     a correctly rounded quotient (the series of atanh, |s| ≤ 0.1716, whose
//     next term lies below 2^−71 of the sum);
//  4. ln m = (s · p) · 2;
//  5. ln x = k · ln2hi + (k · ln2lo + ln m), where ln2hi is ln 2 cut to 48 bits
//     (so that k · ln2hi is exact) and ln2lo the rest of ln 2 rounded to extended.
template <typename E>
constexpr E NaturalLogOf(E x) {
  constexpr std::uint64_t kSqrtTwoSignificand = 0xB504F333F9DE6484;  // ⌊√2 · 2^63⌋
  const E kLn2High = E::FromFields({0xB17217F7D1CF0000, kExtendedBias - 1, false});
  const E kLn2Low = E::FromFields({0xF35793C7673007E6, kExtendedBias - 50, false});

  ExtendedFields fields = x.Fields();
  int k = fields.biasedExponent - kExtendedBias;
  fields.biasedExponent = kExtendedBias;
  if (fields.significand > kSqrtTwoSignificand) {
    fields.biasedExponent = kExtendedBias - 1;
    ++k;
  }
  const E m = E::FromFields(fields);

  const E s = (m - 1) / (m + 1);
  const E s2 = s * s;
  E p = E(1) / E(27);
  for (int j = 12; j >= 0; --j) p = E(1) / E(2 * j + 1) + s2 * p;
  const E lnM = (s * p) * 2;
  return E(k) * kLn2High + (E(k) * kLn2Low + lnM);
}

inline Extended NaturalLog(Extended x) { return NaturalLogOf(x); }

}  // namespace spulino::numeric
