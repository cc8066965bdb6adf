#pragma once

// A notebook page built from its control table and wired to its handlers in
// the core. Each page class hands its own table to this base. The controls
// are built when the page is first shown (or Build is called), so that a
// window starts with only the page it shows.

#include <QPointer>
#include <QWidget>
#include <span>
#include <string_view>
#include <vector>

#include "numeric/InputLocale.h"
#include "ui/ControlBuilder.h"

namespace spulino::ui {

// What the window gives every page: the locale's separator, read once at
// start-up, and the one key filter of all numeric edits.
struct PageContext {
  numeric::InputLocale locale;
  QObject* editKeyFilter;
};

// The page's tables, kept by the page until it is built: static storage.
struct PageLayout {
  std::span<const ControlRow> controls;
  std::span<const std::string_view> tabOrder;  // the focusable controls, in order
  std::span<const std::string_view> handlers;  // names of the core's recalculations
};

// The client area of a notebook page, in which the tables place their rows.
inline constexpr Place kPageArea{0, 0, 559, 290};

class CalculatorPage : public QWidget {
  Q_OBJECT

 public:
  // Only the empty face of the page, at its designed size; no controls yet.
  CalculatorPage(const PageLayout& layout, const PageContext& context, QWidget* parent);

  // Builds the controls, their tab order and their wiring the first time;
  // later calls do nothing. Controls built on a visible page are shown.
  void Build();

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  // Disabling the control that has the keyboard focus (the inductance edit
  // as the user types into it) leaves the focus on the page, not on the next
  // input: the keys that follow are dropped, as on any disabled field. Tab
  // and Backtab then move on from the disabled control as from any other.
  bool focusNextPrevChild(bool next) override;

 private:
  bool MoveFocusFrom(QWidget* from, bool next);
  void KeepAtBottom();

  PageLayout layout_;
  PageContext context_;
  Controls controls_;
  bool built_ = false;
  std::vector<QWidget*> atBottom_;        // aligned to the page's bottom edge, across its width
  QPointer<QWidget> disabledUnderFocus_;  // the control the page holds the focus for
};

}  // namespace spulino::ui
