#pragma once

// Pictures drawn as SVG and rendered to the sizes the window needs.

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace spulino::ui {

// RenderSvg(":/spulino/about.svg", {97, 65}, 2.0) → a 194 × 130 pixmap shown
// at 97 × 65, the drawing stretched to it. A missing or broken file gives a
// transparent pixmap of that size.
QPixmap RenderSvg(const QString& path, QSize size, qreal devicePixelRatio);

// The application icon, each size drawn only when first asked for and kept
// from then on: below 32 px from smallDrawing (fewer, bolder strokes), else
// from drawing; SvgIcon(big, small).pixmap(16) is RenderSvg(small, {16, 16}, 1).
// Offers the sizes window managers and task bars ask for, 16 to 256 px.
QIcon SvgIcon(const QString& drawing, const QString& smallDrawing);

}  // namespace spulino::ui
