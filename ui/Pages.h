// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The six pages of the notebook, in tab order. Each builds its controls from
// its own table when first shown or built (CalculatorPage::Build).

#include "ui/CalculatorPage.h"

namespace spulino::ui {

// "Eisenpulver T..-..": iron-powder toroids, recalculated by ComboBox1Change.
class IronPowderPage : public CalculatorPage {
  Q_OBJECT

 public:
  explicit IronPowderPage(const PageContext& context, QWidget* parent = nullptr);
};

// "Ferrit FT..-..": ferrite toroids, recalculated by ComboBox5Change.
class FerritePage : public CalculatorPage {
  Q_OBJECT

 public:
  explicit FerritePage(const PageContext& context, QWidget* parent = nullptr);
};

// "SIFERRIT": SIFERRIT ring cores, recalculated by ComboBox3Change.
class SiferritPage : public CalculatorPage {
  Q_OBJECT

 public:
  explicit SiferritPage(const PageContext& context, QWidget* parent = nullptr);
};

// "unbekannte Kerne": the AL value of a test winding, recalculated by Edit4Change.
class UnknownCorePage : public CalculatorPage {
  Q_OBJECT

 public:
  explicit UnknownCorePage(const PageContext& context, QWidget* parent = nullptr);
};

// "Luftspulen": single-layer air coils, recalculated by Edit8Change and Edit14Change.
class AirCoilPage : public CalculatorPage {
  Q_OBJECT

 public:
  explicit AirCoilPage(const PageContext& context, QWidget* parent = nullptr);
};

// "Drosseln": the impedance of a ferrite choke over frequency, recalculated by ComboBox7Change.
class ChokePage : public CalculatorPage {
  Q_OBJECT

 public:
  explicit ChokePage(const PageContext& context, QWidget* parent = nullptr);
};

}  // namespace spulino::ui
