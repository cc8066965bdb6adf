#include "app/ApplicationLook.h"

#include <qdrawutil.h>

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionGroupBox>

namespace spulino::app {
namespace {

// Fusion, with the group boxes of the forms' time: the caption sits on the
// frame's top line, a little in from the left, so the designed places of the
// controls inside stay clear of the frame.
class SpulinoStyle : public QProxyStyle {
  Q_OBJECT

 public:
  SpulinoStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_ToolTip_WakeUpDelay) return kHintDelayMs;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }

  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                       const QWidget* widget) const override {
    QRect rect = QProxyStyle::subControlRect(control, option, part, widget);
    if (control != CC_GroupBox) return rect;
    const int captionHeight = option->fontMetrics.height();
    if (part == SC_GroupBoxFrame) return option->rect.adjusted(0, captionHeight / 2, 0, 0);
    if (part == SC_GroupBoxLabel) rect.moveTopLeft({option->rect.left() + kCaptionIndent, option->rect.top()});
    return rect;
  }

  // An etched line, as group boxes had then.
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    if (element == PE_FrameGroupBox) {
      qDrawShadeRect(painter, option->rect, option->palette, true, 1, 0);
      return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
  }

  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget) const override {
    const auto* group = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (control != CC_GroupBox || group == nullptr) {
      QProxyStyle::drawComplexControl(control, option, painter, widget);
      return;
    }
    // The frame with a gap where the caption stands, then the caption.
    QStyleOptionGroupBox frame(*group);
    frame.subControls = group->subControls & SC_GroupBoxFrame;
    QRegion outsideCaption(option->rect);
    if (!group->text.isEmpty()) {
      outsideCaption -= subControlRect(control, option, SC_GroupBoxLabel, widget).adjusted(-2, 0, 2, 0);
    }
    painter->save();
    painter->setClipRegion(outsideCaption);
    QProxyStyle::drawComplexControl(control, &frame, painter, widget);
    painter->restore();
    QStyleOptionGroupBox caption(*group);
    caption.subControls = group->subControls & ~SC_GroupBoxFrame;
    QProxyStyle::drawComplexControl(control, &caption, painter, widget);
  }

 private:
  static constexpr int kCaptionIndent = 8;
};

}  // namespace

void ApplyApplicationLook() {
  if (qobject_cast<SpulinoStyle*>(QApplication::style()) != nullptr) return;
  auto* style = new SpulinoStyle;
  QApplication::setStyle(style);
  QApplication::setPalette(style->standardPalette());
}

}  // namespace spulino::app

#include "ApplicationLook.moc"
