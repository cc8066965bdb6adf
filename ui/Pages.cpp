// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Pages.h"

namespace spulino::ui {

IronPowderPage::IronPowderPage(const PageContext& context, QWidget* parent)
    : CalculatorPage(forms::IronPowderForm(), context, parent) {}

FerritePage::FerritePage(const PageContext& context, QWidget* parent)
    : CalculatorPage(forms::FerriteForm(), context, parent) {}

SiferritPage::SiferritPage(const PageContext& context, QWidget* parent)
    : CalculatorPage(forms::SiferritForm(), context, parent) {}

UnknownCorePage::UnknownCorePage(const PageContext& context, QWidget* parent)
    : CalculatorPage(forms::UnknownCoreForm(), context, parent) {}

AirCoilPage::AirCoilPage(const PageContext& context, QWidget* parent)
    : CalculatorPage(forms::AirCoilForm(), context, parent) {}

ChokePage::ChokePage(const PageContext& context, QWidget* parent)
    : CalculatorPage(forms::ChokeForm(), context, parent) {}

}  // namespace spulino::ui
