// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Page "SIFERRIT": windings on the SIFERRIT ring cores, with the maker's type
// designation.

#include <string_view>

#include "numeric/InputLocale.h"
#include "pages/Recalculation.h"

namespace spulino::pages {

struct SiferritInputs {
  int coreIndex = -1;           // ComboBox3, −1 = nothing selected
  int materialIndex = -1;       // ComboBox4
  std::string_view inductance;  // Edit11, µH
  std::string_view frequency;   // Edit12, kHz
  std::string_view turns;       // Edit13
};

// Recomputes every output of the page. For "R10", "N30", "100", "1000", "10":
// Label65 "1760", Label67 "B64290-K38-X830", Label154 "Breitbandübertrager",
// Label155 "keine f-Angabe", Label66 "7.5", Label80 "2.10", Label81 " 12",
// Label92 " 628", Label98 "176.0", Label100 "1106".
// A pair that is not made (or an incomplete selection) shows
// "nicht verfügbar!" and disables Edit11. A failing step ends the list there.
Recalculation ComboBox3Change(const SiferritInputs& inputs, numeric::InputLocale locale);

}  // namespace spulino::pages
