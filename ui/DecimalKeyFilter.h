// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The key filter of every numeric edit (the form designer's Edit1KeyPress to
// Edit19KeyPress): a typed "." reaches the edit as the locale's decimal
// separator, every other key unchanged. One instance serves all edits.

#include <QObject>

#include "numeric/InputLocale.h"

namespace spulino::ui {

class DecimalKeyFilter : public QObject {
  Q_OBJECT

 public:
  // locale: read once at start-up, e.g. {U','} turns a typed "2.5" into "2,5".
  explicit DecimalKeyFilter(numeric::InputLocale locale, QObject* parent = nullptr);

  numeric::InputLocale locale() const { return locale_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  numeric::InputLocale locale_;
};

}  // namespace spulino::ui
