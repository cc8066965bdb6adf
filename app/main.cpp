// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>

#include "app/ApplicationIdentity.h"
#include "app/HelpWindow.h"
#include "app/Language.h"
#include "app/MainWindow.h"

// Sets identity and translation before making the window, whose constructor already translates its
// captions, then runs the event loop until the program quits.
int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  spulino::app::SetApplicationIdentity();
  spulino::app::InstallSystemLanguage(application);
  spulino::app::MainWindow window({spulino::app::SystemInputLocale(), spulino::app::DefaultHelpFolders()});
  window.show();
  return QApplication::exec();
}
