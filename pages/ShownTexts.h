// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The words the recalculations write into labels, beside formatted numbers,
// catalog texts and designations. The front ends translate them where they
// show them (tools/textlist lists them for the translators).

#include <string_view>

namespace spulino::pages {

// The message field of the iron-powder and ferrite pages for a pair that is not made.
inline constexpr std::string_view kNotMadeText = "Dieser Typ wird nicht gefertigt!";
// The SIFERRIT page's type designation for a pair that is not made.
inline constexpr std::string_view kNotAvailableText = "nicht verfügbar!";
// The unknown-core and air-coil pages' result where a zero input would be a divisor.
inline constexpr std::string_view kNoResultText = "xxx";

}  // namespace spulino::pages
