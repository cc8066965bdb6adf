// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AboutBox.h"

#include <QPushButton>

#include "forms/Forms.h"
#include "ui/Translation.h"

namespace spulino::app {

// Builds the whole dialog from the about form's table: name, caption, font, fixed size and colour
// first, then the controls, which stay in controls_. Showing it later changes only visibility and
// stacking.
AboutBox::AboutBox(QWidget* parent) : QDialog(parent, ui::kFixedDialogFlags) {
  const forms::Form& form = forms::AboutForm();
  setObjectName(ui::ToQString(form.name));
  setWindowTitle(ui::Translate(form.name, form.caption));
  setFont(ui::MakeFont(form.font));
  setFixedSize(form.area.width, form.area.height);
  ui::PaintFace(this, forms::kButtonFaceColor);
  setModal(false);
  controls_ = ui::BuildControls(this, form, nullptr);
  // Looked up by name among the controls just built, so this must follow BuildControls.
  auto* ok = qobject_cast<QPushButton*>(controls_.Widget(forms::kAboutDefaultButton));
  ok->setDefault(true);
  ok->setFocus();
  connect(ok, &QPushButton::clicked, this, &QWidget::hide);
}

void AboutBox::ShowInFront() {
  show();
  raise();
  activateWindow();
}

}  // namespace spulino::app
