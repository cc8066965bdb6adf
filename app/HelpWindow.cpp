#include "app/HelpWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QScrollBar>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace spulino::app {
namespace {

const QString kHelpFileName = QStringLiteral("spulino.html");

QString MissingHelpText(const QStringList& folders) {
  QString text = QStringLiteral(
                     "<h2>Hilfe nicht gefunden</h2><p>Die Hilfedatei „%1“ wurde in keinem dieser Ordner "
                     "gefunden:</p><ul>")
                     .arg(kHelpFileName);
  for (const QString& folder : folders)
    text += QStringLiteral("<li>%1</li>").arg(QDir::toNativeSeparators(folder).toHtmlEscaped());
  return text + QStringLiteral("</ul>");
}

}  // namespace

QStringList DefaultHelpFolders() {
  const QString executableFolder = QCoreApplication::applicationDirPath();
  return {executableFolder, QDir::cleanPath(executableFolder + QStringLiteral("/../share/spulino"))};
}

QString FindHelpFile(const QStringList& folders) {
  for (const QString& folder : folders) {
    const QFileInfo file(QDir(folder), kHelpFileName);
    if (file.isFile() && file.isReadable()) return file.absoluteFilePath();
  }
  return {};
}

HelpWindow::HelpWindow(QStringList folders, QWidget* parent)
    : QWidget(parent, Qt::Window), folders_(std::move(folders)), browser_(new QTextBrowser) {
  setObjectName(QStringLiteral("HelpWindow"));
  setWindowTitle(QStringLiteral("Spulino – Hilfe"));
  browser_->setObjectName(QStringLiteral("HelpBrowser"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(browser_);
  resize(640, 520);
}

void HelpWindow::ShowContents() {
  const QString file = FindHelpFile(folders_);
  if (file.isEmpty()) {
    browser_->setHtml(MissingHelpText(folders_));
  } else {
    browser_->setSource(QUrl::fromLocalFile(file));
  }
  browser_->verticalScrollBar()->setValue(0);
  show();
  raise();
  activateWindow();
}

}  // namespace spulino::app
