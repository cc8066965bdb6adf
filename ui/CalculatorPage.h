#pragma once

// A notebook page built from its control table and wired to its handlers in
// the core. Each page class hands its own table to this base.

#include <QWidget>
#include <span>
#include <string_view>

#include "numeric/InputLocale.h"
#include "ui/ControlBuilder.h"

namespace spulino::ui {

// What the window gives every page: the locale's separator, read once at
// start-up, and the one key filter of all numeric edits.
struct PageContext {
  numeric::InputLocale locale;
  QObject* editKeyFilter;
};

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
  CalculatorPage(const PageLayout& layout, const PageContext& context, QWidget* parent);

 private:
  Controls controls_;
};

}  // namespace spulino::ui
