#include "pages/AirCoilPage.h"

#include <string>

#include "numeric/Arithmetic.h"
#include "numeric/EditValue.h"
#include "numeric/FormatFixed.h"

namespace spulino::pages {

using namespace numeric;

namespace {

// Wheeler's constants for lengths in cm, nearest extended values.
constexpr long double kWheelerFactor = 0.0218L;
constexpr long double kLengthFactor = 2.2L;

// A length typed in mm, in cm: only the quotient is stored.
long double ReadCentimetres(std::string_view millimetres, InputLocale locale) {
  return Store(ConvertEditText(millimetres, locale) / 10);
}

}  // namespace

Recalculation Edit8Change(const AirCoilInductanceInputs& in, InputLocale locale) {
  return AssignmentList::Run([&](AssignmentList& out) {
    const long double n = ReadEditValue(in.turns, locale);
    const long double d = ReadCentimetres(in.diameter, locale);
    const long double len = ReadCentimetres(in.length, locale);
    std::string text = "xxx";
    if (d != 0 && len != 0) {
      const long double numerator = (((kWheelerFactor * n) * n) * d) * d;
      const long double denominator = (kLengthFactor * len) + d;
      text = FormatFixed(Store(Divide(numerator, denominator)), 5, 1);
    }
    out.Caption("Label57", std::move(text));
  });
}

Recalculation Edit14Change(const AirCoilTurnsInputs& in, InputLocale locale) {
  return AssignmentList::Run([&](AssignmentList& out) {
    const long double l = ReadEditValue(in.inductance, locale);
    const long double d = ReadCentimetres(in.diameter, locale);
    const long double len = ReadCentimetres(in.length, locale);
    std::string text = "xxx";
    if (d != 0 && len != 0) {
      const long double numerator = l * ((kLengthFactor * len) + d);
      const long double denominator = (kWheelerFactor * d) * d;
      text = FormatFixed(Store(SquareRoot(Divide(numerator, denominator))), 5, 1);
    }
    out.Caption("Label104", std::move(text));
  });
}

}  // namespace spulino::pages
