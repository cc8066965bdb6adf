// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/CatalogSteps.h"

#include "numeric/Arithmetic.h"
#include "pages/ShownTexts.h"

namespace spulino::pages {

using numeric::kPi;
using numeric::kTwoPi;

void ShowDimensions(Recalculator& out, const DimensionLabels& labels, const CoreDimensions& core) {
  out.Caption(labels.outer, Fixed{core.outer, 4, 2});
  out.Caption(labels.inner, Fixed{core.inner, 4, 2});
  out.Caption(labels.height, Fixed{core.height, 4, 2});
}

// Every property is set in both states, so nothing from an earlier call with the other state
// lingers.
void ShowPairState(Recalculator& out, std::string_view messageLabel, std::string_view inductanceEdit, bool made) {
  out.Caption(messageLabel, made ? "" : kNotMadeText);
  out.Color(messageLabel, made ? catalogs::Color::clSilver : catalogs::Color::clFuchsia);
  out.ShowHint(messageLabel, !made);
  out.Enabled(inductanceEdit, made);
}

void ShowWinding(Recalculator& out, const WindingLabels& labels, const CoreDimensions& core, Extended al, Extended l,
                 Extended n, std::string_view frequencyText, std::string_view turnsText) {
  out.Caption(labels.turns, Fixed{n, 3, 1});

  // Zero turns skip the division and show a diameter of 0.
  const Extended wire = n == 0 ? 0 : out.Store(out.Divide(core.inner * kPi, n));
  // One turn runs twice across the ring's width, (OD − ID) / 2, and twice along its height; / 10
  // turns mm into cm. 10 turns on 12.7 × 7.7 × 4.8 mm take 10 · 14.6 / 10 = 14.6 cm.
  const Extended length = out.Store((n * ((core.outer - core.inner) + core.height * 2)) / 10);
  out.Caption(labels.wireDiameter, Fixed{wire, 3, 2});
  out.Caption(labels.wireLength, Fixed{length, 3, 0});

  const Extended f = out.Read(frequencyText);
  // kHz times µH is a thousandth of an ohm, hence / 1000: 10 µH at 1000 kHz give about 62.8 Ω.
  const Extended reactance = out.Store((l * (f * kTwoPi)) / 1000);
  out.Caption(labels.reactance, Fixed{reactance, 4, 0});

  const Extended turns = out.Read(turnsText);
  const Extended inductance = out.Store(((turns * al) * turns) / 1000);
  out.Caption(labels.givenInductance, Fixed{inductance, 5, 1});
  // Starts from the stored inductance, not the unrounded product, and reuses the frequency read
  // above.
  const Extended givenReactance = out.Store((inductance * (f * kTwoPi)) / 1000);
  out.Caption(labels.givenReactance, Fixed{givenReactance, 4, 0});
}

}  // namespace spulino::pages
