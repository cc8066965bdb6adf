#include "pages/SiferritPage.h"

#include <string>

#include "catalogs/SiferritCatalog.h"
#include "numeric/Arithmetic.h"
#include "numeric/EditValue.h"
#include "numeric/FormatFixed.h"

namespace spulino::pages {

using catalogs::SiferritCatalog;
using namespace numeric;

Recalculation ComboBox3Change(const SiferritInputs& in, InputLocale locale) {
  return AssignmentList::Run([&](AssignmentList& out) {
    const int i = in.coreIndex;
    const int j = in.materialIndex;

    long double od = 0, id = 0, h = 0;
    if (i != -1) {
      od = SiferritCatalog::OuterDiameter(i);
      id = SiferritCatalog::InnerDiameter(i);
      h = SiferritCatalog::Height(i);
    }
    out.Caption("Label77", FormatFixed(od, 4, 2));
    out.Caption("Label78", FormatFixed(id, 4, 2));
    out.Caption("Label79", FormatFixed(h, 4, 2));

    const long double al = i == -1 || j == -1 ? 0 : SiferritCatalog::Al(i, j);
    out.Caption("Label65", FormatFixed(al, 4, 0));

    if (al == 0) {
      out.Caption("Label67", "nicht verfügbar!");
      out.Caption("Label154", "");
      out.Caption("Label155", "");
    } else {
      std::string designation = "B64290-";
      designation.append(SiferritCatalog::CoreCode(i)).append("-X").append(SiferritCatalog::MaterialCode(j));
      out.Caption("Label67", std::move(designation));
      out.Caption("Label154", std::string(SiferritCatalog::Application(j)));
      out.Caption("Label155", std::string(SiferritCatalog::Frequency(j)));
    }

    long double l = ReadEditValue(in.inductance, locale);
    long double n = 0;
    if (al == 0) {
      l = 0;
      out.Enabled("Edit11", false);
    } else {
      n = Store(SquareRoot(Divide(l * 1000, al)));
      out.Enabled("Edit11", true);
    }
    out.Caption("Label66", FormatFixed(n, 3, 1));

    const long double wire = n == 0 ? 0 : Store(Divide(id * kPi, n));
    const long double length = Store((((od - id) + h * 2) * n) / 10);
    out.Caption("Label80", FormatFixed(wire, 3, 2));
    out.Caption("Label81", FormatFixed(length, 3, 0));

    const long double f = ReadEditValue(in.frequency, locale);
    const long double xl = Store(((f * kTwoPi) * l) / 1000);
    out.Caption("Label92", FormatFixed(xl, 4, 0));

    const long double n2 = ReadEditValue(in.turns, locale);
    const long double l2 = Store(((al * n2) * n2) / 1000);
    out.Caption("Label98", FormatFixed(l2, 5, 1));
    const long double xl2 = Store(((f * kTwoPi) * l2) / 1000);
    out.Caption("Label100", FormatFixed(xl2, 4, 0));
  });
}

}  // namespace spulino::pages
