// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The about box: built at the first "&Info", which shows it; every "&Info"
// brings it to the front, OK or closing it only hides it again.

#include <QDialog>

#include "ui/ControlBuilder.h"

namespace spulino::app {

class AboutBox : public QDialog {
  Q_OBJECT

 public:
  explicit AboutBox(QWidget* parent = nullptr);

  // Makes the box visible and puts it in front; the main window stays usable.
  void ShowInFront();

 private:
  ui::Controls controls_;
};

}  // namespace spulino::app
