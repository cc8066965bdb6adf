// SPDX-License-Identifier: GPL-3.0-or-later
// Hostile text pasted into the real window: long, control characters,
// right-to-left marks and foreign digits, emoji, blanks only. Each must give
// one clear conversion message quoting the whole text, and leave every other
// page as it was.

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <map>
#include <memory>

#include "app/MainWindow.h"
#include "ui/Binding.h"

namespace spulino {
namespace {

// Answers every message box with OK as soon as it shows, noting its title and text.
class MessageBoxAnswerer : public QObject {
 public:
  MessageBoxAnswerer() { QApplication::instance()->installEventFilter(this); }

  QStringList seen;  // "title: text"

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      if (auto* box = qobject_cast<QMessageBox*>(watched); box != nullptr) {
        seen << box->windowTitle() + QStringLiteral(": ") + box->text();
        QMetaObject::invokeMethod(box->button(QMessageBox::Ok), &QAbstractButton::click, Qt::QueuedConnection);
      }
    }
    return false;
  }
};

// What a control shows: text or selection, enabled state, face colour, hint.
QString Look(const QWidget* widget) {
  QString look;
  if (const auto* label = qobject_cast<const QLabel*>(widget)) look = label->text();
  if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) look = edit->text();
  if (const auto* list = qobject_cast<const QComboBox*>(widget)) look = QString::number(list->currentIndex());
  return look + u'|' + QString::number(widget->isEnabled()) + u'|' + widget->palette().color(QPalette::Window).name() +
         u'|' + widget->toolTip();
}

// Every named control of every page but `skipped`, by name.
std::map<QString, QString> LooksOfOtherPages(const QTabWidget& notebook, int skipped) {
  std::map<QString, QString> looks;
  for (int page = 0; page < notebook.count(); ++page) {
    if (page == skipped) continue;
    for (const QWidget* control : notebook.widget(page)->findChildren<QWidget*>()) {
      if (!control->objectName().isEmpty()) looks[control->objectName()] = Look(control);
    }
  }
  return looks;
}

}  // namespace

class HostileInputTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void pastedTextGivesOneConversionMessage_data();
  void pastedTextGivesOneConversionMessage();

 private:
  QTemporaryDir emptyFolder_;
};

void HostileInputTest::initTestCase() {
  QApplication::setApplicationName(QString::fromUtf8(ui::kApplicationTitle));
  QVERIFY(emptyFolder_.isValid());
}

void HostileInputTest::pastedTextGivesOneConversionMessage_data() {
  QTest::addColumn<QString>("edit");
  QTest::addColumn<QString>("text");
  // Each text goes to another page, so that every page meets several of them.
  QTest::newRow("300 characters") << "Edit1" << QStringLiteral("12,5 µH T50-2; ").repeated(20);
  QTest::newRow("tab, escape, delete") << "Edit17" << QStringLiteral("1\t2\x1b[2J\x7f");
  QTest::newRow("a NUL inside") << "Edit11" << QString::fromUtf16(u"12\u00003", 4);
  QTest::newRow("right-to-left mark, Arabic-Indic digits") << "Edit4" << QStringLiteral("\u200F١٢٫٥");
  QTest::newRow("right-to-left override") << "Edit8" << QStringLiteral("\u202E12,5");
  QTest::newRow("Devanagari digits") << "Edit14" << QStringLiteral("१२३");
  QTest::newRow("full-width digits") << "Edit1" << QStringLiteral("１２,５");
  QTest::newRow("emoji after a number") << "Edit17" << QStringLiteral("12👍");
  QTest::newRow("keycap emoji") << "Edit11" << QStringLiteral("1️⃣");
  QTest::newRow("family emoji") << "Edit4" << QStringLiteral("👨‍👩‍👧");
  QTest::newRow("blanks only") << "Edit8" << QStringLiteral("     ");
  QTest::newRow("no-break and em spaces only") << "Edit14" << QStringLiteral("\u00A0\u2003\u00A0");
}

void HostileInputTest::pastedTextGivesOneConversionMessage() {
  QFETCH(QString, edit);
  QFETCH(QString, text);
  app::MainWindow window(app::WindowSettings{{U','}, {emptyFolder_.path()}});
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  MessageBoxAnswerer boxes;
  auto* notebook = window.findChild<QTabWidget*>(QStringLiteral("TabbedNotebook1"));
  for (int index = 0; index < notebook->count(); ++index) window.Page(index);  // pages not shown yet too

  // Every page holds numbers and choices before the paste.
  for (auto* list : window.findChildren<QComboBox*>(QRegularExpression(QStringLiteral("^ComboBox\\d+$"))))
    list->setCurrentIndex(1);
  for (auto* field : window.findChildren<QLineEdit*>(QRegularExpression(QStringLiteral("^Edit\\d+$"))))
    field->setText(QStringLiteral("2"));
  QCOMPARE(boxes.seen, QStringList());

  auto* target = window.findChild<QLineEdit*>(edit);
  QVERIFY(target != nullptr);
  int page = 0;
  while (!notebook->widget(page)->isAncestorOf(target)) ++page;
  notebook->setCurrentIndex(page);
  const std::map<QString, QString> before = LooksOfOtherPages(*notebook, page);

  QGuiApplication::clipboard()->setText(text);
  target->selectAll();
  QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
  QTRY_COMPARE(boxes.seen.size(), 1);

  QCOMPARE(target->text(), text);
  QCOMPARE(boxes.seen.front(),
           QStringLiteral("Spulino: '") + text + QStringLiteral("' ist kein gültiger Gleitkommawert."));
  QVERIFY(before == LooksOfOtherPages(*notebook, page));
}

}  // namespace spulino

QTEST_MAIN(spulino::HostileInputTest)
#include "HostileInputTest.moc"
