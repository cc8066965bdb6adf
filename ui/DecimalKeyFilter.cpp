// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/DecimalKeyFilter.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include "numeric/DecimalCommaFilter.h"

namespace spulino::ui {

DecimalKeyFilter::DecimalKeyFilter(numeric::InputLocale locale, QObject* parent) : QObject(parent), locale_(locale) {}

bool DecimalKeyFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  const QList<uint> typed = key->text().toUcs4();
  if (typed.size() != 1) return false;
  const char32_t filtered = numeric::DecimalCommaFilter(typed.front(), locale_);
  if (filtered == typed.front()) return false;
  // Hand the edit the replaced character as if it had been typed; ASCII key
  // codes equal their characters, others have none.
  const int code = filtered < 0x80 ? static_cast<int>(filtered) : Qt::Key_unknown;
  QKeyEvent replaced(QEvent::KeyPress, code, key->modifiers(), QString::fromUcs4(&filtered, 1), key->isAutoRepeat(),
                     static_cast<quint16>(key->count()));
  QCoreApplication::sendEvent(watched, &replaced);
  return true;
}

}  // namespace spulino::ui
