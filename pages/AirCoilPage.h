// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Page "Luftspulen": single-layer air coils by Wheeler's approximation
// L = 0.0218 · N² · D² / (D + 2.2 · l), L in µH, D and l in cm (typed in mm).

#include <string_view>

#include "numeric/InputLocale.h"
#include "pages/Recalculation.h"

namespace spulino::pages {

struct AirCoilInductanceInputs {
  std::string_view turns;     // Edit8
  std::string_view diameter;  // Edit9, mm, mean coil diameter
  std::string_view length;    // Edit10, mm
};

struct AirCoilTurnsInputs {
  std::string_view inductance;  // Edit14, µH
  std::string_view diameter;    // Edit15, mm
  std::string_view length;      // Edit16, mm
};

// The caption of Label57: "10", "10", "20" → "  0.4"; a zero diameter or
// length → "xxx". Fails on a text that is no number, a denominator of exactly
// 0 (a negative diameter; division by zero, or invalid when N is 0 too) and a
// result too large to store, without writing anything.
Recalculation Edit8Change(const AirCoilInductanceInputs& inputs, numeric::InputLocale locale);

// The caption of Label104: "6", "25", "30" → " 20.0"; a zero diameter or
// length → "xxx". Fails on a text that is no number, a negative radicand and a
// result too large to store, without writing anything.
Recalculation Edit14Change(const AirCoilTurnsInputs& inputs, numeric::InputLocale locale);

}  // namespace spulino::pages
