#include "pages/AirCoilPage.h"

namespace spulino::pages {

namespace {

// Wheeler's constants for lengths in cm, nearest extended values.
constexpr long double kWheelerFactor = 0.0218L;
constexpr long double kLengthFactor = 2.2L;

// A length typed in mm, in cm: only the quotient is stored.
long double ReadCentimetres(Recalculator& out, std::string_view millimetres) {
  return out.Store(out.Convert(millimetres) / 10);
}

}  // namespace

Recalculation Edit8Change(const AirCoilInductanceInputs& in, numeric::InputLocale locale) {
  Recalculator out(locale);
  const long double n = out.Read(in.turns);
  const long double d = ReadCentimetres(out, in.diameter);
  const long double len = ReadCentimetres(out, in.length);
  if (d == 0 || len == 0) {
    out.Caption("Label57", "xxx");
  } else {
    const long double numerator = (((kWheelerFactor * n) * n) * d) * d;
    const long double denominator = (kLengthFactor * len) + d;
    out.Caption("Label57", Fixed{out.Store(out.Divide(numerator, denominator)), 5, 1});
  }
  return std::move(out).Finish();
}

Recalculation Edit14Change(const AirCoilTurnsInputs& in, numeric::InputLocale locale) {
  Recalculator out(locale);
  const long double l = out.Read(in.inductance);
  const long double d = ReadCentimetres(out, in.diameter);
  const long double len = ReadCentimetres(out, in.length);
  if (d == 0 || len == 0) {
    out.Caption("Label104", "xxx");
  } else {
    const long double numerator = l * ((kLengthFactor * len) + d);
    const long double denominator = (kWheelerFactor * d) * d;
    out.Caption("Label104", Fixed{out.Store(out.SquareRoot(out.Divide(numerator, denominator))), 5, 1});
  }
  return std::move(out).Finish();
}

}  // namespace spulino::pages
