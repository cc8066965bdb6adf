// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Spulino's help viewer: a window of the program that shows the help file
// spulino.html (a translation names its own, spulino.en.html) from its top,
// or says where it looked when it is missing.

#include <QRect>
#include <QStringList>
#include <QWidget>

class QTextBrowser;

namespace spulino::app {

// The folders the help file is looked up in, in order: beside the executable
// (a build tree), then the installed data folder <prefix>/share/spulino. Never
// the current directory.
QStringList DefaultHelpFolders();

// FindHelpFile({"/opt/a", "/opt/b"}) → "/opt/b/spulino.html" if only b has it
// (the file of the window's language); "" if none has it.
QString FindHelpFile(const QStringList& folders);

// Where a window of outer size `size` opens beside `owner` (its outer frame):
// to its right where `screen` (the free area of the owner's screen) has room,
// else to its left, else centred on it; moved into the screen where it would
// stand out. Owner {100, 100, 600, 400} on a 1920 × 1080 screen, size
// 640 × 520 → {700, 100, 640, 520}; on a 1280 × 1024 screen nothing fits
// beside it → centred on it and kept inside, {80, 40, 640, 520}.
QRect PlaceBeside(const QRect& owner, const QSize& size, const QRect& screen);

class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  explicit HelpWindow(QStringList folders, QWidget* parent = nullptr);

  // Shows the help's contents (the file's top) in front; a missing file gets
  // the viewer's message in place of the help. The first time it opens beside
  // the window that owns it, on that window's screen; later where the user
  // left it. Escape closes it.
  void ShowContents();

 private:
  void PlaceBesideOwner();

  QStringList folders_;
  QTextBrowser* browser_;
  bool placed_ = false;
};

}  // namespace spulino::app
