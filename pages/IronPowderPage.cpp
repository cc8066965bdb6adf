// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/IronPowderPage.h"

#include "catalogs/IronPowderCatalog.h"
#include "pages/CatalogSteps.h"

namespace spulino::pages {

using catalogs::IronPowderCatalog;

Recalculation ComboBox1Change(const IronPowderInputs& in, numeric::InputLocale locale) {
  Recalculator out(locale);
  const int core = in.coreIndex;
  const int material = in.materialIndex;

  CoreDimensions dimensions;
  if (core != -1) {
    dimensions = {IronPowderCatalog::OuterDiameter(core), IronPowderCatalog::InnerDiameter(core),
                  IronPowderCatalog::Height(core)};
  }
  ShowDimensions(out, {"Label9", "Label12", "Label15"}, dimensions);

  Extended al = 0;
  if (core != -1 && material != -1) al = IronPowderCatalog::HeldAl(core, material);
  al = out.Store(al / 10);  // from here on in nH per turn²
  out.Caption("Label2", Fixed{al, 5, 2});

  Extended l = out.Read(in.inductance);
  Extended n = 0;
  if (al == 0) {
    l = 0;  // the typed inductance counts as 0, the edit keeps its text
    ShowPairState(out, "Label33", "Edit1", false);
  } else {
    n = out.Store(out.SquareRoot(out.Divide(l * 1000, al)));
    ShowPairState(out, "Label33", "Edit1", true);
  }
  ShowWinding(out, {"Label36", "Label29", "Label21", "Label24", "Label38", "Label40"}, dimensions, al, l, n,
              in.frequency, in.turns);

  // Last, so that a failing edit keeps the colour code and range unchanged.
  if (material != -1) {
    out.Color("Label27", IronPowderCatalog::UpperColor(material));
    out.Color("Label32", IronPowderCatalog::LowerColor(material));
    out.Caption("Label6", IronPowderCatalog::FrequencyRange(material));
  }
  return std::move(out).Finish();
}

}  // namespace spulino::pages
