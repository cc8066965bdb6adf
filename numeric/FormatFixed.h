#pragma once

// Fixed-point text of a number for an output label; "." is always the point.

#include <string>

namespace spulino::numeric {

// Largest number of decimals FormatFixed takes.
inline constexpr int kMaxDecimals = 18;

// The text of x with exactly `decimals` digits after the point, left-padded
// with blanks to at least `width` characters and never cut. |x| is first put
// into 18 significant decimal digits (correctly rounded); that digit string is
// then rounded half away from zero at the last decimal kept. A negative sign
// is written even when every digit is 0.
//   FormatFixed(3.14159, 4, 2) → "3.14"     FormatFixed(0.5, 5, 1)    → "  0.5"
//   FormatFixed(12.5, 3, 0)    → " 13"      FormatFixed(1234.5, 4, 2) → "1234.50"
//   FormatFixed(0.06, 4, 1)    → " 0.1"     FormatFixed(-0.004, 5, 2) → "-0.00"
// NaN gives "NAN", infinities "INF" and "-INF"; |x| ≥ 1e36 gives the
// 18 digits in exponent form, "1.00000000000000000E+36" (both padded too).
// Requires 0 ≤ decimals ≤ 18 and width ≥ 0.
std::string FormatFixed(long double x, int width, int decimals);

}  // namespace spulino::numeric
