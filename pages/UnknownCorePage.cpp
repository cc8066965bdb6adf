// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/UnknownCorePage.h"

#include "pages/ShownTexts.h"

namespace spulino::pages {

Recalculation Edit4Change(const UnknownCoreInputs& in, numeric::InputLocale locale) {
  Recalculator out(locale);
  const Extended woundTurns = out.Read(in.woundTurns);
  const Extended measured = out.Read(in.measuredInductance);
  Extended al = 0;
  if (woundTurns == 0) {
    out.Caption("Label43", kNoResultText);
  } else {
    al = out.Store(out.Divide(measured, woundTurns * woundTurns) * 1000);
    out.Caption("Label43", Fixed{al, 5, 2});
  }

  const Extended wanted = out.Read(in.wantedInductance);
  if (al == 0) {
    out.Caption("Label49", kNoResultText);
  } else {
    const Extended turns = out.Store(out.SquareRoot(out.Divide(wanted * 1000, al)));
    out.Caption("Label49", Fixed{turns, 3, 0});
  }

  const Extended given = out.Read(in.givenTurns);
  const Extended inductance = out.Store(((al * given) * given) / 1000);
  out.Caption("Label50", Fixed{inductance, 5, 2});
  return std::move(out).Finish();
}

}  // namespace spulino::pages
