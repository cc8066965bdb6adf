// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/OutputLabel.h"

#include <QAccessible>

#include "ui/ControlBuilder.h"
#include "ui/Translation.h"

namespace spulino::ui {

OutputLabel::OutputLabel(const QString& caption, Tells tells, QWidget* parent)
    : QLabel(caption, parent), tells_(tells) {}

QString OutputLabel::Reading() const { return tells_ == Tells::Color ? colorName_ : text().trimmed(); }

void OutputLabel::ShowText(const QString& text) {
  const QString before = Reading();
  setText(text);
  Announce(before);
}

void OutputLabel::ShowColor(catalogs::Color color) {
  PaintBackground(this, color);
  if (tells_ != Tells::Color) return;
  const QString before = Reading();
  colorName_ = Translate(kColorContext, catalogs::GermanColorName(color));
  Announce(before);
}

void OutputLabel::Announce(const QString& before) {
  const QString now = Reading();
  if (now == before) return;
  QAccessibleTextUpdateEvent event(this, 0, before, now);
  QAccessible::updateAccessibility(&event);
}

}  // namespace spulino::ui
