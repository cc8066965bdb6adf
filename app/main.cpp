#include <QApplication>

#include "app/HelpWindow.h"
#include "app/MainWindow.h"
#include "ui/Binding.h"
#include "ui/Pictures.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QString::fromUtf8(spulino::ui::kApplicationTitle));
  QApplication::setDesktopFileName(QStringLiteral("spulino"));
  QApplication::setWindowIcon(spulino::ui::SvgIcon(QStringLiteral(":/spulino/icons/spulino.svg"),
                                                   QStringLiteral(":/spulino/icons/spulino-small.svg")));

  spulino::app::MainWindow window({spulino::app::SystemInputLocale(), spulino::app::DefaultHelpFolders()});
  window.show();
  return QApplication::exec();
}
