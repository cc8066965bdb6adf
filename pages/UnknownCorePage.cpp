#include "pages/UnknownCorePage.h"

#include "numeric/Arithmetic.h"
#include "numeric/EditValue.h"
#include "numeric/FormatFixed.h"

namespace spulino::pages {

using namespace numeric;

Recalculation Edit4Change(const UnknownCoreInputs& in, InputLocale locale) {
  return AssignmentList::Run([&](AssignmentList& out) {
    const long double woundTurns = ReadEditValue(in.woundTurns, locale);
    const long double measured = ReadEditValue(in.measuredInductance, locale);
    long double al = 0;
    if (woundTurns == 0) {
      out.Caption("Label43", "xxx");
    } else {
      al = Store(Divide(measured, woundTurns * woundTurns) * 1000);
      out.Caption("Label43", FormatFixed(al, 5, 2));
    }

    const long double wanted = ReadEditValue(in.wantedInductance, locale);
    if (al == 0) {
      out.Caption("Label49", "xxx");
    } else {
      const long double turns = Store(SquareRoot(Divide(wanted * 1000, al)));
      out.Caption("Label49", FormatFixed(turns, 3, 0));
    }

    const long double given = ReadEditValue(in.givenTurns, locale);
    const long double inductance = Store(((al * given) * given) / 1000);
    out.Caption("Label50", FormatFixed(inductance, 5, 2));
  });
}

}  // namespace spulino::pages
