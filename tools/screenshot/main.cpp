// SPDX-License-Identifier: GPL-3.0-or-later
// Takes a picture of each of the five pages of the real main window, filled with the page's worked example,
// and one of the about box: page1.png ... page5.png and about.png in the folder given as the first argument;
// with a language as the second ("en"), the window in that language, the files named en-page1.png and so on.
// Meant for the offscreen platform. Exits 1, naming the control, when an example's control or list item is
// missing, and when a recalculation fails with a message box, so that a picture never silently shows the
// wrong state.

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/Language.h"
#include "app/MainWindow.h"
#include "ui/Binding.h"

namespace {

// One input of an example: a list gets the item with this text picked, an edit gets the text typed key by
// key (a "." passes the key filter and becomes the decimal separator).
struct Input {
  const char* control;
  const char* value;
};

struct PageExample {
  const char* file;
  std::vector<Input> inputs;  // the lists come first: an incomplete selection disables the inductance edit
};

const std::vector<PageExample> kExamples = {
    {"page1.png", {{"ComboBox2", "T50"}, {"ComboBox1", "2"}, {"Edit1", "10"}, {"Edit3", "7000"}, {"Edit2", "20"}}},
    {"page2.png",
     {{"ComboBox5", "FT37"}, {"ComboBox6", "43"}, {"Edit17", "100"}, {"Edit18", "1000"}, {"Edit19", "10"}}},
    {"page3.png",
     {{"ComboBox3", "R10"}, {"ComboBox4", "N30"}, {"Edit11", "100"}, {"Edit12", "1000"}, {"Edit13", "10"}}},
    {"page4.png", {{"Edit4", "10"}, {"Edit5", "4"}, {"Edit6", "10"}, {"Edit7", "20"}}},
    {"page5.png",
     {{"Edit8", "20"}, {"Edit9", "25"}, {"Edit10", "30"}, {"Edit14", "0.4"}, {"Edit15", "10"}, {"Edit16", "20"}}},
};

[[noreturn]] void Fail(const QString& what) {
  std::fprintf(stderr, "spulino_screenshot: %s\n", qPrintable(what));
  std::exit(1);
}

void Fill(QWidget& window, const Input& input) {
  const QString name = QString::fromLatin1(input.control);
  const QString value = QString::fromUtf8(input.value);
  if (auto* list = window.findChild<QComboBox*>(name)) {
    const int index = list->findText(value);
    if (index < 0) Fail(QStringLiteral("%1 has no item \"%2\"").arg(name, value));
    list->setCurrentIndex(index);
  } else if (auto* edit = window.findChild<QLineEdit*>(name)) {
    if (!edit->isEnabled()) Fail(QStringLiteral("%1 is disabled").arg(name));
    edit->setFocus();
    QTest::keyClicks(edit, value);
  } else {
    Fail(QStringLiteral("no list or edit named %1").arg(name));
  }
}

void Save(QWidget& widget, const QDir& folder, const QString& file) {
  QApplication::processEvents();
  const QString path = folder.filePath(file);
  if (!widget.grab().save(path)) Fail(QStringLiteral("cannot write %1").arg(path));
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  if (argc != 2 && argc != 3) Fail(QStringLiteral("usage: spulino_screenshot <output folder> [language]"));
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  const QString language = argc == 3 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("de");
  const QString prefix = language == u"de" ? QString() : language + u'-';
  spulino::app::InstallLanguage(application, language);
  if (!folder.exists()) Fail(QStringLiteral("no folder %1").arg(folder.path()));
  QApplication::setApplicationName(QString::fromUtf8(spulino::ui::kApplicationTitle));

  // A failing recalculation opens a modal box from inside the key press; report it instead of waiting.
  QTimer modalWatch;
  QObject::connect(&modalWatch, &QTimer::timeout, [] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      Fail(QStringLiteral("a recalculation failed: %1").arg(box->text()));
    }
  });
  modalWatch.start(50);

  // German settings, as the program's users have them: "," is the separator and a typed "." becomes it;
  // an English window with English numbers.
  const spulino::app::WindowSettings settings{{language == u"de" ? U',' : U'.'}, {}};
  spulino::app::MainWindow window(settings);
  window.show();
  auto* notebook = window.findChild<QTabWidget*>(QStringLiteral("TabbedNotebook1"));
  if (notebook == nullptr) Fail(QStringLiteral("no notebook TabbedNotebook1"));
  if (notebook->count() != static_cast<int>(kExamples.size())) Fail(QStringLiteral("the notebook has not five pages"));

  for (int page = 0; page < notebook->count(); ++page) {
    notebook->setCurrentIndex(page);
    QApplication::processEvents();
    for (const Input& input : kExamples[static_cast<size_t>(page)].inputs) Fill(window, input);
    if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();  // no text cursor in the picture
    Save(window, folder, prefix + QString::fromLatin1(kExamples[static_cast<size_t>(page)].file));
  }

  window.ShowAbout();
  QWidget* about = window.findChild<QWidget*>(QStringLiteral("AboutBox"));
  if (about == nullptr) Fail(QStringLiteral("no about box AboutBox"));
  Save(*about, folder, prefix + QStringLiteral("about.png"));
  return 0;
}
