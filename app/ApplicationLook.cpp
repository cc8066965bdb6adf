#include "app/ApplicationLook.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>

namespace spulino::app {
namespace {

class HintDelayStyle : public QProxyStyle {
  Q_OBJECT

 public:
  HintDelayStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_ToolTip_WakeUpDelay) return kHintDelayMs;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

}  // namespace

void ApplyApplicationLook() {
  if (qobject_cast<HintDelayStyle*>(QApplication::style()) != nullptr) return;
  auto* style = new HintDelayStyle;
  QApplication::setStyle(style);
  QApplication::setPalette(style->standardPalette());
}

}  // namespace spulino::app

#include "ApplicationLook.moc"
