// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/FerritePage.h"

#include "catalogs/FerriteCatalog.h"
#include "pages/CatalogSteps.h"

namespace spulino::pages {

using catalogs::FerriteCatalog;

Recalculation ComboBox5Change(const FerriteInputs& in, numeric::InputLocale locale) {
  Recalculator out(locale);
  const int t = in.coreIndex;
  const int m = in.materialIndex;

  out.Caption("Label111", m == -1 ? "" : FerriteCatalog::ResonanceRange(m));
  out.Caption("Label112", m == -1 ? "" : FerriteCatalog::BroadbandRange(m));
  out.Caption("Label113", m == -1 ? "" : FerriteCatalog::ChokeRange(m));

  CoreDimensions dimensions;
  if (t != -1) {
    dimensions = {FerriteCatalog::OuterDiameter(t), FerriteCatalog::InnerDiameter(t), FerriteCatalog::Height(t)};
  }
  ShowDimensions(out, {"Label118", "Label119", "Label120"}, dimensions);

  const Extended al = t == -1 || m == -1 ? 0 : FerriteCatalog::ALValue(t, m);
  out.Caption("Label121", Fixed{al, 5, 2});

  Extended l = out.Read(in.inductance);
  Extended n = 0;
  if (al == 0) {
    l = 0;  // the typed inductance counts as 0, the edit keeps its text
    ShowPairState(out, "Label122", "Edit17", false);
  }
  if (al > 0) {
    n = out.Store(out.SquareRoot(out.Divide(l, al * 1000)) * 1000);
    ShowPairState(out, "Label122", "Edit17", true);
  }
  ShowWinding(out, {"Label123", "Label136", "Label135", "Label141", "Label147", "Label148"}, dimensions, al, l, n,
              in.frequency, in.turns);
  return std::move(out).Finish();
}

}  // namespace spulino::pages
