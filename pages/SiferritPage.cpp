// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/SiferritPage.h"

#include <string>

#include "catalogs/SiferritCatalog.h"
#include "pages/CatalogSteps.h"
#include "pages/ShownTexts.h"

namespace spulino::pages {

using catalogs::SiferritCatalog;

Recalculation ComboBox3Change(const SiferritInputs& in, numeric::InputLocale locale) {
  Recalculator out(locale);
  const int i = in.coreIndex;
  const int j = in.materialIndex;

  CoreDimensions dimensions;
  if (i != -1) {
    dimensions = {SiferritCatalog::OuterDiameter(i), SiferritCatalog::InnerDiameter(i), SiferritCatalog::Height(i)};
  }
  ShowDimensions(out, {"Label77", "Label78", "Label79"}, dimensions);

  const Extended al = i == -1 || j == -1 ? 0 : SiferritCatalog::Al(i, j);
  out.Caption("Label65", Fixed{al, 4, 0});

  if (al == 0) {
    out.Caption("Label67", kNotAvailableText);
    out.Caption("Label154", "");
    out.Caption("Label155", "");
  } else {
    std::string designation = "B64290-";
    designation.append(SiferritCatalog::CoreCode(i)).append("-X").append(SiferritCatalog::MaterialCode(j));
    out.Caption("Label67", designation);
    out.Caption("Label154", SiferritCatalog::Application(j));
    out.Caption("Label155", SiferritCatalog::Frequency(j));
  }

  Extended l = out.Read(in.inductance);
  Extended n = 0;
  if (al == 0) {
    l = 0;  // the typed inductance counts as 0, the edit keeps its text
    out.Enabled("Edit11", false);
  } else {
    n = out.Store(out.SquareRoot(out.Divide(l * 1000, al)));
    out.Enabled("Edit11", true);
  }
  ShowWinding(out, {"Label66", "Label80", "Label81", "Label92", "Label98", "Label100"}, dimensions, al, l, n,
              in.frequency, in.turns);
  return std::move(out).Finish();
}

}  // namespace spulino::pages
