#include "pages/FerritePage.h"

#include <string>

#include "catalogs/FerriteCatalog.h"
#include "numeric/Arithmetic.h"
#include "numeric/EditValue.h"
#include "numeric/FormatFixed.h"
#include "pages/PairState.h"

namespace spulino::pages {

using catalogs::FerriteCatalog;
using namespace numeric;

Recalculation ComboBox5Change(const FerriteInputs& in, InputLocale locale) {
  return AssignmentList::Run([&](AssignmentList& out) {
    const int t = in.coreIndex;
    const int m = in.materialIndex;

    if (m == -1) {
      out.Caption("Label111", "");
      out.Caption("Label112", "");
      out.Caption("Label113", "");
    } else {
      out.Caption("Label111", std::string(FerriteCatalog::ResonanceRange(m)));
      out.Caption("Label112", std::string(FerriteCatalog::BroadbandRange(m)));
      out.Caption("Label113", std::string(FerriteCatalog::ChokeRange(m)));
    }

    long double outer = 0, inner = 0, height = 0;
    if (t != -1) {
      outer = FerriteCatalog::OuterDiameter(t);
      inner = FerriteCatalog::InnerDiameter(t);
      height = FerriteCatalog::Height(t);
    }
    out.Caption("Label118", FormatFixed(outer, 4, 2));
    out.Caption("Label119", FormatFixed(inner, 4, 2));
    out.Caption("Label120", FormatFixed(height, 4, 2));

    const long double al = t == -1 || m == -1 ? 0 : FerriteCatalog::ALValue(t, m);
    out.Caption("Label121", FormatFixed(al, 5, 2));

    long double l = ReadEditValue(in.inductance, locale);
    long double n = 0;
    if (al == 0) {
      l = 0;  // the typed inductance counts as 0, the edit keeps its text
      ShowPairState(out, "Label122", "Edit17", false);
    }
    if (al > 0) {
      n = Store(SquareRoot(Divide(l, al * 1000)) * 1000);
      ShowPairState(out, "Label122", "Edit17", true);
    }
    out.Caption("Label123", FormatFixed(n, 3, 1));

    const long double wire = n == 0 ? 0 : Store(Divide(inner * kPi, n));
    const long double length = Store((n * ((outer - inner) + height * 2)) / 10);
    out.Caption("Label136", FormatFixed(wire, 3, 2));
    out.Caption("Label135", FormatFixed(length, 3, 0));

    const long double f = ReadEditValue(in.frequency, locale);
    const long double x = Store((l * (f * kTwoPi)) / 1000);
    out.Caption("Label141", FormatFixed(x, 4, 0));

    const long double turns = ReadEditValue(in.turns, locale);
    const long double ln = Store(((al * turns) * turns) / 1000);
    out.Caption("Label147", FormatFixed(ln, 5, 1));
    const long double xn = Store((ln * (f * kTwoPi)) / 1000);
    out.Caption("Label148", FormatFixed(xn, 4, 0));
  });
}

}  // namespace spulino::pages
