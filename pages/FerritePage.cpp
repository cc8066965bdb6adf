#include "pages/FerritePage.h"

#include "catalogs/FerriteCatalog.h"
#include "numeric/Arithmetic.h"
#include "pages/PairState.h"

namespace spulino::pages {

using catalogs::FerriteCatalog;
using namespace numeric;

Recalculation ComboBox5Change(const FerriteInputs& in, InputLocale locale) {
  Recalculator out(locale);
  const int t = in.coreIndex;
  const int m = in.materialIndex;

  if (m == -1) {
    out.Caption("Label111", "");
    out.Caption("Label112", "");
    out.Caption("Label113", "");
  } else {
    out.Caption("Label111", FerriteCatalog::ResonanceRange(m));
    out.Caption("Label112", FerriteCatalog::BroadbandRange(m));
    out.Caption("Label113", FerriteCatalog::ChokeRange(m));
  }

  long double outer = 0, inner = 0, height = 0;
  if (t != -1) {
    outer = FerriteCatalog::OuterDiameter(t);
    inner = FerriteCatalog::InnerDiameter(t);
    height = FerriteCatalog::Height(t);
  }
  out.Caption("Label118", Fixed{outer, 4, 2});
  out.Caption("Label119", Fixed{inner, 4, 2});
  out.Caption("Label120", Fixed{height, 4, 2});

  const long double al = t == -1 || m == -1 ? 0 : FerriteCatalog::ALValue(t, m);
  out.Caption("Label121", Fixed{al, 5, 2});

  long double l = out.Read(in.inductance);
  long double n = 0;
  if (al == 0) {
    l = 0;  // the typed inductance counts as 0, the edit keeps its text
    ShowPairState(out, "Label122", "Edit17", false);
  }
  if (al > 0) {
    n = out.Store(out.SquareRoot(out.Divide(l, al * 1000)) * 1000);
    ShowPairState(out, "Label122", "Edit17", true);
  }
  out.Caption("Label123", Fixed{n, 3, 1});

  const long double wire = n == 0 ? 0 : out.Store(out.Divide(inner * kPi, n));
  const long double length = out.Store((n * ((outer - inner) + height * 2)) / 10);
  out.Caption("Label136", Fixed{wire, 3, 2});
  out.Caption("Label135", Fixed{length, 3, 0});

  const long double f = out.Read(in.frequency);
  const long double x = out.Store((l * (f * kTwoPi)) / 1000);
  out.Caption("Label141", Fixed{x, 4, 0});

  const long double turns = out.Read(in.turns);
  const long double ln = out.Store(((al * turns) * turns) / 1000);
  out.Caption("Label147", Fixed{ln, 5, 1});
  const long double xn = out.Store((ln * (f * kTwoPi)) / 1000);
  out.Caption("Label148", Fixed{xn, 4, 0});
  return std::move(out).Finish();
}

}  // namespace spulino::pages
