// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/HelpWindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

namespace spulino::app {
namespace {

// The help in the window's language: a translation names its own file.
QString HelpFileName() { return QCoreApplication::translate("HelpWindow", "spulino.html"); }

// Builds the page shown in place of the help: a heading, a sentence with the file name, then one
// list entry per folder searched. Paths are escaped because the text is read as HTML, where a
// folder called a&b would otherwise be taken for markup.
QString MissingHelpText(const QStringList& folders) {
  QString text =
      QStringLiteral("<h2>%1</h2><p>%2</p><ul>")
          .arg(QCoreApplication::translate("HelpWindow", "Hilfe nicht gefunden"),
               QCoreApplication::translate("HelpWindow", "Die Hilfedatei „%1“ wurde in keinem dieser Ordner gefunden:")
                   .arg(HelpFileName()));
  for (const QString& folder : folders)
    text += QStringLiteral("<li>%1</li>").arg(QDir::toNativeSeparators(folder).toHtmlEscaped());
  return text + QStringLiteral("</ul>");
}

}  // namespace

QStringList DefaultHelpFolders() {
  const QString executableFolder = QCoreApplication::applicationDirPath();
  // cleanPath resolves the ".." in the text alone: /usr/bin gives /usr/share/spulino.
  return {executableFolder, QDir::cleanPath(executableFolder + QStringLiteral("/../share/spulino"))};
}

QString FindHelpFile(const QStringList& folders) {
  for (const QString& folder : folders) {
    const QFileInfo file(QDir(folder), HelpFileName());
    // A directory of that name or an unreadable file is passed over, and the search goes on with
    // the next folder.
    if (file.isFile() && file.isReadable()) return file.absoluteFilePath();
  }
  return {};
}

QRect PlaceBeside(const QRect& owner, const QSize& size, const QRect& screen) {
  QRect place({0, 0}, size);
  // QRect::right() is left + width - 1, the last column inside. An owner at 100 with width 600
  // ends at 699; 699 + 640 = 1339 fits a screen ending at 1919, so the window starts at 700.
  if (owner.right() + size.width() <= screen.right()) {
    place.moveTopLeft({owner.right() + 1, owner.top()});
  } else if (owner.left() - size.width() >= screen.left()) {
    place.moveTopLeft({owner.left() - size.width(), owner.top()});
  } else {
    place.moveCenter(owner.center());
  }
  // The inner max keeps clamp's upper bound from falling below its lower one when the window is
  // larger than the screen: 1400 wide on 1280 gives max(0, -120) = 0, so the left edge stays
  // visible.
  place.moveLeft(std::clamp(place.left(), screen.left(), std::max(screen.left(), screen.right() + 1 - size.width())));
  place.moveTop(std::clamp(place.top(), screen.top(), std::max(screen.top(), screen.bottom() + 1 - size.height())));
  return place;
}

HelpWindow::HelpWindow(QStringList folders, QWidget* parent)
    : QWidget(parent, Qt::Window), folders_(std::move(folders)), browser_(new QTextBrowser) {
  setObjectName(QStringLiteral("HelpWindow"));
  setWindowTitle(QCoreApplication::translate("HelpWindow", "Spulino – Hilfe"));
  browser_->setObjectName(QStringLiteral("HelpBrowser"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(browser_);
  resize(640, 520);
  auto* close = new QAction(this);
  close->setShortcut(Qt::Key_Escape);
  connect(close, &QAction::triggered, this, &QWidget::close);
  addAction(close);
}

void HelpWindow::PlaceBesideOwner() {
  const QWidget* owner = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
  if (owner == nullptr || owner->screen() == nullptr) return;
  // Not yet shown, the window has no frame; the window manager gives it the
  // owner's kind.
  const QSize frame = owner->frameGeometry().size() - owner->geometry().size();
  // move() sets the corner of the outer frame, so the size is passed with the frame added.
  move(PlaceBeside(owner->frameGeometry(), size() + frame, owner->screen()->availableGeometry()).topLeft());
}

void HelpWindow::ShowContents() {
  const QString file = FindHelpFile(folders_);
  if (file.isEmpty()) {
    browser_->setHtml(MissingHelpText(folders_));
  } else {
    browser_->setSource(QUrl::fromLocalFile(file));
  }
  // Opened again, the browser may still be scrolled down from the last reading.
  browser_->verticalScrollBar()->setValue(0);
  // Placed before show(), so the window first appears where it belongs. The flag is set even if no
  // owner was found, so placing is tried once.
  if (!placed_) PlaceBesideOwner();
  placed_ = true;
  show();
  raise();
  activateWindow();
}

}  // namespace spulino::app
