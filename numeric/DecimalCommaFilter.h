// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "numeric/InputLocale.h"

namespace spulino::numeric {

// The key filter of every numeric edit: a typed "." becomes the locale's
// decimal separator, so a point on the numeric keypad works everywhere; every
// other key passes unchanged.
//   DecimalCommaFilter(U'.', {U','}) → U','    DecimalCommaFilter(U'.', {U'.'}) → U'.'
//   DecimalCommaFilter(U'7', {U','}) → U'7'
constexpr char32_t DecimalCommaFilter(char32_t key, InputLocale locale) {
  return key == U'.' ? locale.decimalSeparator : key;
}

}  // namespace spulino::numeric
