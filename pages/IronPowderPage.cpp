#include "pages/IronPowderPage.h"

#include "catalogs/IronPowderCatalog.h"
#include "numeric/Arithmetic.h"
#include "pages/PairState.h"

namespace spulino::pages {

using catalogs::IronPowderCatalog;
using namespace numeric;

Recalculation ComboBox1Change(const IronPowderInputs& in, InputLocale locale) {
  Recalculator out(locale);
  const int core = in.coreIndex;
  const int material = in.materialIndex;

  long double od = 0, id = 0, h = 0;
  if (core != -1) {
    od = IronPowderCatalog::OuterDiameter(core);
    id = IronPowderCatalog::InnerDiameter(core);
    h = IronPowderCatalog::Height(core);
  }
  out.Caption("Label9", Fixed{od, 4, 2});
  out.Caption("Label12", Fixed{id, 4, 2});
  out.Caption("Label15", Fixed{h, 4, 2});

  long double al = 0;
  if (core != -1 && material != -1) al = IronPowderCatalog::HeldAl(core, material);
  al = out.Store(al / 10);  // from here on in nH per turn²
  out.Caption("Label2", Fixed{al, 5, 2});

  long double l = out.Read(in.inductance);
  long double n = 0;
  if (al == 0) {
    l = 0;  // the typed inductance counts as 0, the edit keeps its text
    ShowPairState(out, "Label33", "Edit1", false);
  } else {
    n = out.Store(out.SquareRoot(out.Divide(l * 1000, al)));
    ShowPairState(out, "Label33", "Edit1", true);
  }
  out.Caption("Label36", Fixed{n, 3, 1});

  const long double d = n == 0 ? 0 : out.Store(out.Divide(id * kPi, n));
  const long double w = out.Store((n * ((od - id) + h * 2)) / 10);
  out.Caption("Label29", Fixed{d, 3, 2});
  out.Caption("Label21", Fixed{w, 3, 0});

  const long double f = out.Read(in.frequency);
  const long double xl = out.Store((l * (f * kTwoPi)) / 1000);
  out.Caption("Label24", Fixed{xl, 4, 0});

  const long double nw = out.Read(in.turns);
  const long double lw = out.Store(((nw * al) * nw) / 1000);
  out.Caption("Label38", Fixed{lw, 5, 1});
  const long double xlw = out.Store((lw * (f * kTwoPi)) / 1000);
  out.Caption("Label40", Fixed{xlw, 4, 0});

  // Last, so that a failing edit keeps the colour code and range unchanged.
  if (material != -1) {
    out.Color("Label27", IronPowderCatalog::UpperColor(material));
    out.Color("Label32", IronPowderCatalog::LowerColor(material));
    out.Caption("Label6", IronPowderCatalog::FrequencyRange(material));
  }
  return std::move(out).Finish();
}

}  // namespace spulino::pages
