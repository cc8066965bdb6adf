#include "ui/CalculatorPage.h"

#include <QtGlobal>

#include "pages/Handlers.h"
#include "ui/Binding.h"

namespace spulino::ui {

CalculatorPage::CalculatorPage(const PageLayout& layout, const PageContext& context, QWidget* parent)
    : QWidget(parent) {
  // The form's font, set before the controls are built so that captions
  // measure their text in it.
  setFont(MakeFont(kSystem));
  setMinimumSize(kPageArea.width, kPageArea.height);
  PaintFace(this, kButtonFaceColor);
  controls_ = BuildControls(this, layout.controls, context.editKeyFilter);
  QWidget* previous = nullptr;
  for (const std::string_view name : layout.tabOrder) {
    QWidget* next = controls_.Widget(name);
    if (previous != nullptr && next != nullptr) QWidget::setTabOrder(previous, next);
    previous = next;
  }
  for (const std::string_view name : layout.handlers) {
    const pages::Handler* handler = pages::FindHandler(name);
    if (handler == nullptr) qFatal("no recalculation %.*s", static_cast<int>(name.size()), name.data());
    ConnectHandler(this, controls_, *handler, context.locale);
  }
}

}  // namespace spulino::ui
