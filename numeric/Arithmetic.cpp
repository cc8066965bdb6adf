#include "numeric/Arithmetic.h"

#include <cmath>

#include "numeric/Failure.h"
#include "numeric/Real48.h"

namespace spulino::numeric {

long double Store(long double x) {
  const auto stored = Real48::Round(x);
  if (!stored) throw FailureError(OverflowFailure());
  return stored->Value();
}

long double Divide(long double dividend, long double divisor) {
  if (divisor == 0) {
    throw FailureError(dividend == 0 || std::isnan(dividend) ? InvalidOperationFailure() : DivisionByZeroFailure());
  }
  return dividend / divisor;
}

long double SquareRoot(long double x) {
  if (x < 0) throw FailureError(InvalidOperationFailure());
  return std::sqrt(x);
}

}  // namespace spulino::numeric
