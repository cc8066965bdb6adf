#include "pages/SiferritPage.h"

#include <string>

#include "catalogs/SiferritCatalog.h"
#include "numeric/Arithmetic.h"

namespace spulino::pages {

using catalogs::SiferritCatalog;
using namespace numeric;

Recalculation ComboBox3Change(const SiferritInputs& in, InputLocale locale) {
  Recalculator out(locale);
  const int i = in.coreIndex;
  const int j = in.materialIndex;

  long double od = 0, id = 0, h = 0;
  if (i != -1) {
    od = SiferritCatalog::OuterDiameter(i);
    id = SiferritCatalog::InnerDiameter(i);
    h = SiferritCatalog::Height(i);
  }
  out.Caption("Label77", Fixed{od, 4, 2});
  out.Caption("Label78", Fixed{id, 4, 2});
  out.Caption("Label79", Fixed{h, 4, 2});

  const long double al = i == -1 || j == -1 ? 0 : SiferritCatalog::Al(i, j);
  out.Caption("Label65", Fixed{al, 4, 0});

  if (al == 0) {
    out.Caption("Label67", "nicht verfügbar!");
    out.Caption("Label154", "");
    out.Caption("Label155", "");
  } else {
    std::string designation = "B64290-";
    designation.append(SiferritCatalog::CoreCode(i)).append("-X").append(SiferritCatalog::MaterialCode(j));
    out.Caption("Label67", std::move(designation));
    out.Caption("Label154", SiferritCatalog::Application(j));
    out.Caption("Label155", SiferritCatalog::Frequency(j));
  }

  long double l = out.Read(in.inductance);
  long double n = 0;
  if (al == 0) {
    l = 0;
    out.Enabled("Edit11", false);
  } else {
    n = out.Store(out.SquareRoot(out.Divide(l * 1000, al)));
    out.Enabled("Edit11", true);
  }
  out.Caption("Label66", Fixed{n, 3, 1});

  const long double wire = n == 0 ? 0 : out.Store(out.Divide(id * kPi, n));
  const long double length = out.Store((((od - id) + h * 2) * n) / 10);
  out.Caption("Label80", Fixed{wire, 3, 2});
  out.Caption("Label81", Fixed{length, 3, 0});

  const long double f = out.Read(in.frequency);
  const long double xl = out.Store(((f * kTwoPi) * l) / 1000);
  out.Caption("Label92", Fixed{xl, 4, 0});

  const long double n2 = out.Read(in.turns);
  const long double l2 = out.Store(((al * n2) * n2) / 1000);
  out.Caption("Label98", Fixed{l2, 5, 1});
  const long double xl2 = out.Store(((f * kTwoPi) * l2) / 1000);
  out.Caption("Label100", Fixed{xl2, 4, 0});
  return std::move(out).Finish();
}

}  // namespace spulino::pages
