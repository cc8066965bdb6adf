// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Page "unbekannte Kerne": the AL value of a core from a test winding, used
// both ways.

#include <string_view>

#include "numeric/InputLocale.h"
#include "pages/Recalculation.h"

namespace spulino::pages {

struct UnknownCoreInputs {
  std::string_view woundTurns;          // Edit4
  std::string_view measuredInductance;  // Edit5, µH
  std::string_view wantedInductance;    // Edit6, µH
  std::string_view givenTurns;          // Edit7
};

// Captions of Label43 (AL), Label49 (turns) and Label50 (inductance), in this
// order. "10", "4", "10", "20" → "40.00", " 16", "16.00". No turns wound →
// Label43 "xxx"; AL 0 → Label49 "xxx". A text that is no number, the root of
// a negative ratio or a result too large to store ends the list there.
Recalculation Edit4Change(const UnknownCoreInputs& inputs, numeric::InputLocale locale);

}  // namespace spulino::pages
