// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// C99 hexadecimal floating literals of extended values, read and written on the format's fields in
// integer arithmetic, so that every processor (whatever its long double) gives the same answer.

#include <optional>
#include <string>
#include <string_view>

#include "numeric/ExtendedFields.h"

namespace spulino::pagecalc {

// The extended value of a literal, rounded to nearest even where it has more than 64 significant
// bits: "0x1.8p+1" → 3, "-0X1p-2" → -0.25, "0x.8" → 0.5, "0x1p-16445" → the smallest denormal;
// "inf" and "infinity" → ∞, "nan" and "nan(chars)" → the default NaN, in any case and with an
// optional sign. nullopt for anything else, including a finite value without "0x", a
// leading blank, a half-read exponent ("0x1p") and a value that overflows or underflows
// (rounds into the denormals or to zero inexactly): "0x1p16384", "0x3p-16447".
std::optional<numeric::ExtendedFields> ReadHexLiteral(std::string_view literal);

// The literal of a zero or normal value, its first digit the top four bits of the significand:
// 1000 → "0xf.ap+6", -0.25 → "-0x8p-5", 0 → "0x0p+0".
std::string WriteHexLiteral(const numeric::ExtendedFields& fields);

}  // namespace spulino::pagecalc
