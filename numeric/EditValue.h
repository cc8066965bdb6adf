// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Reading the text of a numeric edit (UTF-8) as a number.

#include <string_view>

#include "numeric/Failure.h"
#include "numeric/InputLocale.h"

namespace spulino::numeric {

// Characters of a text that take part in the conversion; the rest is ignored.
inline constexpr int kConvertedCharacters = 63;

// Converts an edit's text to an extended value, not yet stored. Of the first
// 63 characters: leading blanks, an optional sign, digits with at most one
// locale decimal separator (a lone separator reads 0), an optional exponent
// ("e" or "E", optional sign, digits; no digits means 0), trailing blanks.
// An empty text reads as "0". Only " " counts as a blank.
//   ConvertEditText("12,5", {U','}) → 12.5     ConvertEditText(" 7 ", {}) → 7
//   ConvertEditText("1e", {})        → 1        ConvertEditText(",", {U','}) → 0
// Anything else fails as a conversion (whose message quotes the whole text):
// "-", "  ", "1.5" where the separator is ",", "inf", "0x10", "1e5000".
Checked ConvertEditText(std::string_view text, InputLocale locale);

// ConvertEditText, then stored as a 6-byte real: what a page works on.
// ReadEditValue("", {}) → 0; ReadEditValue("1e40", {}) fails with overflow.
Checked ReadEditValue(std::string_view text, InputLocale locale);

}  // namespace spulino::numeric
