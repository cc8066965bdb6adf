// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ApplicationIdentity.h"

#include <QApplication>

#include "ui/Binding.h"
#include "ui/Pictures.h"

namespace spulino::app {

// Gives QApplication its name, desktop file name and window icon through static setters; the
// icon's two drawings and its folder of rendered pictures are paths into the Qt resources.
void SetApplicationIdentity() {
  QApplication::setApplicationName(QString::fromUtf8(ui::kApplicationTitle));
  QApplication::setDesktopFileName(QStringLiteral("spulino"));
  QApplication::setWindowIcon(ui::SvgIcon(QStringLiteral(":/spulino/icons/spulino.svg"),
                                          QStringLiteral(":/spulino/icons/spulino-small.svg"),
                                          QStringLiteral(":/spulino/icons/rendered")));
}

}  // namespace spulino::app
