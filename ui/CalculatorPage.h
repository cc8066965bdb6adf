#pragma once

// A notebook page built from its form (forms/Forms.h) and wired to its
// handlers in the core. Each page class hands its own form to this base. The controls
// are built when the page is first shown (or Build is called), so that a
// window starts with only the page it shows.

#include <QWidget>

#include "forms/Forms.h"
#include "numeric/InputLocale.h"
#include "ui/ControlBuilder.h"

namespace spulino::ui {

// What the window gives every page: the locale's separator, read once at
// start-up, and the one key filter of all numeric edits.
struct PageContext {
  numeric::InputLocale locale;
  QObject* editKeyFilter;
};

class CalculatorPage : public QWidget {
  Q_OBJECT

 public:
  // Only the empty face of the page, at its designed size; no controls yet.
  CalculatorPage(const forms::Form& form, const PageContext& context, QWidget* parent);

  // Builds the controls, their tab order and their wiring the first time;
  // later calls do nothing. Controls built on a visible page are shown.
  void Build();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  const forms::Form& form_;
  PageContext context_;
  Controls controls_;
  bool built_ = false;
};

}  // namespace spulino::ui
