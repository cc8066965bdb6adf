// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Page "Eisenpulver T..-..": windings on the iron-powder toroids.

#include <string_view>

#include "numeric/InputLocale.h"
#include "pages/Recalculation.h"

namespace spulino::pages {

struct IronPowderInputs {
  int coreIndex = -1;           // ComboBox2, −1 = nothing selected
  int materialIndex = -1;       // ComboBox1
  std::string_view inductance;  // Edit1, µH
  std::string_view frequency;   // Edit3, kHz
  std::string_view turns;       // Edit2
};

// Recomputes every output of the page. For "T50", "2", "10", "7000", "20":
// Label9 "12.70", Label2 " 4.90", Label33 "" on clSilver, Label36 "45.2",
// Label29 "0.54", Label21 " 66", Label24 " 440", Label38 "  2.0",
// Label40 "  86", swatch clRed/clRed, Label6 "1...30".
// A pair that is not made (or an incomplete selection) shows
// "Dieser Typ wird nicht gefertigt!" on clFuchsia with its hint and disables
// Edit1. A failing step (a text that is no number, the root of a negative
// inductance, a result too large to store) ends the list there.
Recalculation ComboBox1Change(const IronPowderInputs& inputs, numeric::InputLocale locale);

}  // namespace spulino::pages
