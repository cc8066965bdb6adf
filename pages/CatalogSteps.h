// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The steps the three catalog pages share. Their formulas differ only where
// the turns for the wanted inductance are found; from the turns on, each page
// writes the same products (a product of two factors is the same in either
// order) into its own labels.

#include <string_view>

#include "pages/Recalculation.h"

namespace spulino::pages {

struct CoreDimensions {
  Extended outer, inner, height;  // mm, as stored; 0 without a core
};

// The labels of outer diameter, inner diameter and height.
struct DimensionLabels {
  std::string_view outer, inner, height;
};

// Each dimension as FormatFixed(value, 4, 2): 12.7 → "12.70", 0 → "0.00".
void ShowDimensions(Recalculator& out, const DimensionLabels& labels, const CoreDimensions& core);

// The two states of the iron-powder and ferrite pages' message field and
// wanted-inductance edit: not made → "Dieser Typ wird nicht gefertigt!" on
// clFuchsia, hint shown, edit disabled; made → empty on clSilver, no hint,
// edit enabled.
void ShowPairState(Recalculator& out, std::string_view messageLabel, std::string_view inductanceEdit, bool made);

// The labels written once the turns are known, in the order they are written.
struct WindingLabels {
  std::string_view turns, wireDiameter, wireLength, reactance, givenInductance, givenReactance;
};

// What the turns n of the wanted inductance l (µH) give on the core, then the
// working frequency (kHz) and the typed turns read from their edits: n, the
// largest wire diameter of a single layer (πID / n, mm; 0 for no turns), the
// wire length (n·((OD − ID) + 2H) / 10, cm), the reactance 2πf·l / 1000 (Ω),
// and inductance AL·n² / 1000 (µH) and reactance of the typed turns. Each
// result is stored. A text that is no number or a result too large to store
// ends the page there.
void ShowWinding(Recalculator& out, const WindingLabels& labels, const CoreDimensions& core, Extended al, Extended l,
                 Extended n, std::string_view frequencyText, std::string_view turnsText);

}  // namespace spulino::pages
