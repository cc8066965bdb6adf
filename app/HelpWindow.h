#pragma once

// Spulino's help viewer: a window of the program that shows the help file
// spulino.html from its top, or says where it looked when it is missing.

#include <QStringList>
#include <QWidget>

class QTextBrowser;

namespace spulino::app {

// The folders the help file is looked up in, in order: beside the executable
// (a build tree), then the installed data folder <prefix>/share/spulino. Never
// the current directory.
QStringList DefaultHelpFolders();

// FindHelpFile({"/opt/a", "/opt/b"}) → "/opt/b/spulino.html" if only b has it;
// "" if none has it.
QString FindHelpFile(const QStringList& folders);

class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  explicit HelpWindow(QStringList folders, QWidget* parent = nullptr);

  // Shows the help's contents (the file's top) in front; a missing file gets
  // the viewer's message in place of the help.
  void ShowContents();

 private:
  QStringList folders_;
  QTextBrowser* browser_;
};

}  // namespace spulino::app
