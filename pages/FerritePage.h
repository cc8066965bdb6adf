// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Page "Ferrit FT..-..": windings on the ferrite toroids.

#include <string_view>

#include "numeric/InputLocale.h"
#include "pages/Recalculation.h"

namespace spulino::pages {

struct FerriteInputs {
  int coreIndex = -1;           // ComboBox5, −1 = nothing selected
  int materialIndex = -1;       // ComboBox6
  std::string_view inductance;  // Edit17, µH
  std::string_view frequency;   // Edit18, kHz
  std::string_view turns;       // Edit19
};

// Recomputes every output of the page. For "FT37", "43", "100", "1000", "10":
// ranges "0,01...1", "1...50", "30...600", Label118 "9.50", Label121 "420.00",
// Label122 "" on clSilver, Label123 "15.4", Label136 "0.97", Label135 " 17",
// Label141 " 628", Label147 " 42.0", Label148 " 264".
// A pair that is not made (or an incomplete selection) shows
// "Dieser Typ wird nicht gefertigt!" on clFuchsia with its hint and disables
// Edit17. A failing step ends the list there.
Recalculation ComboBox5Change(const FerriteInputs& inputs, numeric::InputLocale locale);

}  // namespace spulino::pages
