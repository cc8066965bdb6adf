#include "pages/IronPowderPage.h"

#include "catalogs/IronPowderCatalog.h"
#include "numeric/Arithmetic.h"
#include "numeric/EditValue.h"
#include "numeric/FormatFixed.h"
#include "pages/PairState.h"

namespace spulino::pages {

using catalogs::IronPowderCatalog;
using namespace numeric;

Recalculation ComboBox1Change(const IronPowderInputs& in, InputLocale locale) {
  return AssignmentList::Run([&](AssignmentList& out) {
    const int core = in.coreIndex;
    const int material = in.materialIndex;

    long double od = 0, id = 0, h = 0;
    if (core != -1) {
      od = IronPowderCatalog::OuterDiameter(core);
      id = IronPowderCatalog::InnerDiameter(core);
      h = IronPowderCatalog::Height(core);
    }
    out.Caption("Label9", FormatFixed(od, 4, 2));
    out.Caption("Label12", FormatFixed(id, 4, 2));
    out.Caption("Label15", FormatFixed(h, 4, 2));

    long double al = 0;
    if (core != -1 && material != -1) al = IronPowderCatalog::HeldAl(core, material);
    al = Store(al / 10);  // from here on in nH per turn²
    out.Caption("Label2", FormatFixed(al, 5, 2));

    long double l = ReadEditValue(in.inductance, locale);
    long double n = 0;
    if (al == 0) {
      l = 0;  // the typed inductance counts as 0, the edit keeps its text
      ShowPairState(out, "Label33", "Edit1", false);
    } else {
      n = Store(SquareRoot(Divide(l * 1000, al)));
      ShowPairState(out, "Label33", "Edit1", true);
    }
    out.Caption("Label36", FormatFixed(n, 3, 1));

    const long double d = n == 0 ? 0 : Store(Divide(id * kPi, n));
    const long double w = Store((n * ((od - id) + h * 2)) / 10);
    out.Caption("Label29", FormatFixed(d, 3, 2));
    out.Caption("Label21", FormatFixed(w, 3, 0));

    const long double f = ReadEditValue(in.frequency, locale);
    const long double xl = Store((l * (f * kTwoPi)) / 1000);
    out.Caption("Label24", FormatFixed(xl, 4, 0));

    const long double nw = ReadEditValue(in.turns, locale);
    const long double lw = Store(((nw * al) * nw) / 1000);
    out.Caption("Label38", FormatFixed(lw, 5, 1));
    const long double xlw = Store((lw * (f * kTwoPi)) / 1000);
    out.Caption("Label40", FormatFixed(xlw, 4, 0));

    // Last, so that a failing edit keeps the colour code and range unchanged.
    if (material != -1) {
      out.Color("Label27", IronPowderCatalog::UpperColor(material));
      out.Color("Label32", IronPowderCatalog::LowerColor(material));
      out.Caption("Label6", std::string(IronPowderCatalog::FrequencyRange(material)));
    }
  });
}

}  // namespace spulino::pages
