#pragma once

// The main window Form1: the five-page notebook, the menu with "&Info" and
// "&Help", the about box and the help window.

#include <QMainWindow>
#include <QStringList>

#include "numeric/InputLocale.h"
#include "ui/DecimalKeyFilter.h"

class QTabWidget;

namespace spulino::app {

class AboutBox;
class HelpWindow;

struct WindowSettings {
  numeric::InputLocale locale;  // the decimal separator the user types, read once at start-up
  QStringList helpFolders;      // where the help file is looked up, see DefaultHelpFolders
};

// The system's decimal separator now: {U','} under a German locale.
numeric::InputLocale SystemInputLocale();

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit MainWindow(const WindowSettings& settings, QWidget* parent = nullptr);
  ~MainWindow() override;

  void ShowAbout();  // "&Info"
  void ShowHelp();   // "&Help"

 private:
  void AddMenu();
  QTabWidget* MakeNotebook();

  ui::DecimalKeyFilter keyFilter_;
  QStringList helpFolders_;
  AboutBox* about_;
  HelpWindow* help_ = nullptr;
};

}  // namespace spulino::app
