#include "ui/CalculatorPage.h"

#include <QtGlobal>

#include "pages/Handlers.h"
#include "ui/Binding.h"

namespace spulino::ui {

CalculatorPage::CalculatorPage(const forms::Form& form, const PageContext& context, QWidget* parent)
    : QWidget(parent), form_(form), context_(context) {
  // The form's font, set before the controls are built so that captions
  // measure their text in it.
  setFont(MakeFont(form_.font));
  setMinimumSize(form_.area.width, form_.area.height);
  PaintFace(this, forms::kButtonFaceColor);
}

void CalculatorPage::Build() {
  if (built_) return;
  built_ = true;
  controls_ = BuildControls(this, form_.controls, context_.editKeyFilter);
  QWidget* previous = nullptr;
  for (const std::string_view name : form_.tabOrder) {
    QWidget* next = controls_.Widget(name);
    if (previous != nullptr && next != nullptr) QWidget::setTabOrder(previous, next);
    previous = next;
  }
  for (const std::string_view name : form_.handlers) {
    const pages::Handler* handler = pages::FindHandler(name);
    if (handler == nullptr) qFatal("no recalculation %.*s", static_cast<int>(name.size()), name.data());
    ConnectHandler(this, controls_, *handler, context_.locale);
  }
  // Children added to a shown widget stay hidden until shown themselves.
  if (isVisible()) {
    for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) control->show();
  }
}

// Showing the page (its tab clicked, or the window shown on it) builds it,
// before the notebook moves the focus onto it.
void CalculatorPage::showEvent(QShowEvent* event) {
  Build();
  QWidget::showEvent(event);
}

}  // namespace spulino::ui
