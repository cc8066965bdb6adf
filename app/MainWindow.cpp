#include "app/MainWindow.h"

#include <QGuiApplication>
#include <QLocale>
#include <QMenuBar>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>

#include "app/AboutBox.h"
#include "app/ApplicationLook.h"
#include "app/HelpWindow.h"
#include "ui/Accessibility.h"
#include "ui/Pages.h"

namespace spulino::app {
namespace {

// The notebook's place in the client area, and the client area itself: the
// designed outer size of 594 × 384 less the frame, caption and menu it had.
constexpr QRect kNotebookPlace{8, 8, 569, 321};
constexpr QSize kClientSize{586, 340};

}  // namespace

numeric::InputLocale SystemInputLocale() {
  const QList<uint> separator = QLocale::system().decimalPoint().toUcs4();
  return {separator.isEmpty() ? U'.' : static_cast<char32_t>(separator.front())};
}

MainWindow::MainWindow(const WindowSettings& settings, QWidget* parent)
    : QMainWindow(parent), keyFilter_(settings.locale), helpFolders_(settings.helpFolders) {
  ApplyApplicationLook();
  ui::InstallAccessibleInterfaces();
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Spulino Version 1.0a"));
  setFont(ui::MakeFont(ui::kSystem));
  AddMenu();

  auto* client = new QWidget;
  notebook_ = MakeNotebook();
  notebook_->setParent(client);
  const QSize notebookSize = kNotebookPlace.size().expandedTo(notebook_->minimumSizeHint());
  notebook_->setGeometry({kNotebookPlace.topLeft(), notebookSize});
  client->setMinimumSize(kClientSize.expandedTo(notebookSize + QSize(kNotebookPlace.x() * 2, kNotebookPlace.y() * 2)));
  setCentralWidget(client);
  resize(client->minimumSize() + QSize(0, menuBar()->sizeHint().height()));
  if (const QScreen* screen = QGuiApplication::primaryScreen(); screen != nullptr) {
    move(screen->availableGeometry().center() - rect().center());
  }
  Page(0);  // the page shown at start
}

MainWindow::~MainWindow() = default;

void MainWindow::AddMenu() {
  QMenuBar* menu = menuBar();
  menu->setObjectName(QStringLiteral("MainMenu1"));
  QAction* info = menu->addAction(QStringLiteral("&Info"));
  info->setObjectName(QStringLiteral("Info1"));
  connect(info, &QAction::triggered, this, &MainWindow::ShowAbout);
  QAction* help = menu->addAction(QStringLiteral("&Help"));
  help->setObjectName(QStringLiteral("Help1"));
  connect(help, &QAction::triggered, this, &MainWindow::ShowHelp);
}

QTabWidget* MainWindow::MakeNotebook() {
  auto* notebook = new QTabWidget;
  notebook->setObjectName(QStringLiteral("TabbedNotebook1"));
  notebook->tabBar()->setFont(ui::MakeFont(ui::kSansSerif));
  notebook->setUsesScrollButtons(false);
  const ui::PageContext context{keyFilter_.locale(), &keyFilter_};
  notebook->addTab(new ui::IronPowderPage(context), QStringLiteral("Eisenpulver T..-.."));
  notebook->addTab(new ui::FerritePage(context), QStringLiteral("Ferrit FT..-.."));
  notebook->addTab(new ui::SiferritPage(context), QStringLiteral("SIFERRIT"));
  notebook->addTab(new ui::UnknownCorePage(context), QStringLiteral("unbekannte Kerne"));
  notebook->addTab(new ui::AirCoilPage(context), QStringLiteral("Luftspulen"));
  notebook->setCurrentIndex(0);
  ui::AnnounceTabChanges(notebook->tabBar());
  return notebook;
}

ui::CalculatorPage* MainWindow::Page(int index) {
  auto* page = qobject_cast<ui::CalculatorPage*>(notebook_->widget(index));
  if (page != nullptr) page->Build();
  return page;
}

void MainWindow::ShowAbout() {
  if (about_ == nullptr) about_ = new AboutBox(this);
  about_->ShowInFront();
}

void MainWindow::ShowHelp() {
  if (help_ == nullptr) help_ = new HelpWindow(helpFolders_, this);
  help_->ShowContents();
}

}  // namespace spulino::app
