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

// The application icon in the sizes window managers and task bars ask for:
// below 32 px from smallDrawing (fewer, bolder strokes), else from drawing.
QIcon SvgIcon(const QString& drawing, const QString& smallDrawing);

}  // namespace spulino::ui
