/*
 * Performs the store, division and square root on long double, testing operands first and
 * returning value 0 with a failure kind.
 */
#include "numeric/Arithmetic.h"

#include <cmath>

#include "numeric/Failure.h"
#include "numeric/Real48.h"

namespace spulino::numeric {

Checked Store(long double x) {
  const auto stored = Real48::RoundFields(FieldsOf(x));
  if (!stored) return {0, FailureKind::Overflow};
  return {stored->significand == 0 ? 0.0L : FromFields(*stored), std::nullopt};
}

Checked Divide(long double dividend, long double divisor) {
  if (divisor == 0) {
    // NaN / 0 counts as invalid, like 0/0; a divisor of −0 also lands here, since it equals 0.
    return {0, dividend == 0 || std::isnan(dividend) ? FailureKind::InvalidOperation : FailureKind::DivisionByZero};
  }
  return {dividend / divisor, std::nullopt};
}

Checked SquareRoot(long double x) {
  if (x < 0) return {0, FailureKind::InvalidOperation};
  return {std::sqrt(x), std::nullopt};
}

}  // namespace spulino::numeric
