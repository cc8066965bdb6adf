// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Page "Drosseln": the impedance of a winding on a ferrite toroid over
// frequency, from the material's complex permeability µ' − jµ''
// (catalogs/PermeabilityCatalog.h) and the core's dimensions
// (catalogs/FerriteCatalog.h), with an optional self-capacitance Cs across it.
//
// L0 = µ0·N²·h·ln(OD/ID)/(2π), the winding's inductance without the core
// (µ0 = 4π·10⁻⁷ H/m, so L0 = N²·h·ln(OD/ID)/5000 µH with h in mm);
// Z_L = jω·L0·(µ' − jµ''), so R = ω·L0·µ'' and X = ω·L0·µ'; with Cs,
// Z = Z_L ∥ 1/(jω·Cs) = Z_L / (1 + jω·Cs·Z_L).

#include <string_view>

#include "numeric/InputLocale.h"
#include "pages/Recalculation.h"

namespace spulino::pages {

struct ChokeInputs {
  int coreIndex = -1;            // ComboBox7, a core of the ferrite catalog, −1 = nothing selected
  int materialIndex = -1;        // ComboBox8, a material of the permeability catalog
  std::string_view turns;        // Edit20
  std::string_view frequency;    // Edit21, MHz
  std::string_view capacitance;  // Edit22, pF, empty = none
  std::string_view threshold;    // Edit23, Ω
};

// Recomputes every output of the page, in this order. The four edits are read
// first (N, f, Cs, threshold; a text that is no number ends the page there).
// Then, at f: µ' and µ'' (Label165, Label166: FormatFixed(…, 6, 1)), R, X and
// |Z| in Ω (Label167 to Label169: 7, 1), the equivalent series inductance X/ω
// in µH (Label170: 7, 2); "—" in each when f lies outside the material's data.
// Between two data points µ' and µ'' are interpolated linearly in ln f; at a
// data point they are the table's values; nothing is extrapolated.
// Label171: the band around the largest |Z| within which |Z| ≥ the threshold,
// "wirksam von 1.23 bis 45.67 MHz" (an edge at the end of the data stands
// there), or "|Z| erreicht die Schwelle nirgends".
// Plot1: Caption, what a screen reader says of the plot ("Bei 7.100 MHz |Z| =
// 4263.9 Ω; wirksam von …"); Curve, the sampled points (below).
// Without a core or a material every output is empty and Label171 says so.
//
// The samples are the data points and the geometric middle of each pair of
// neighbours (where ln f lies halfway, µ is the mean); a band edge is found by
// halving the step between the samples on either side of it twelve times.
// The Curve text is "threshold marker point point …", separated by blanks:
// threshold FormatFixed(…, 0, 1); marker "f,|Z|" at the working frequency or
// "-" outside the data; each point "f,R,X,|Z|" for the samples from 1 MHz to
// 1000 MHz, f FormatFixed(…, 0, 4), the others (…, 0, 1). Every value is
// stored as a 6-byte real at the end of its formula, as on the other pages.
//
// Example: FT240, 43, 11 turns, 7.31 MHz, no Cs, threshold 1000: µ' " 318.9",
// µ'' " 227.4", R " 1728.7", X " 2424.3", |Z| " 2977.5", "  52.78" µH,
// "wirksam von 1.43 bis 1800.00 MHz".
Recalculation ComboBox7Change(const ChokeInputs& inputs, numeric::InputLocale locale);

}  // namespace spulino::pages
