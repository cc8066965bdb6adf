// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Pictures drawn as SVG and rendered to the sizes the window needs.

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <array>

namespace spulino::ui {

// The sizes of the application icon that window managers and task bars ask
// for, in pixels a side; below kSmallDrawingBelow it is drawn from its small
// drawing (fewer, bolder strokes).
inline constexpr std::array<int, 8> kIconSides{16, 22, 24, 32, 48, 64, 128, 256};
inline constexpr int kSmallDrawingBelow = 32;

// RenderSvgImage(":/spulino/icons/spulino.svg", {48, 48}) → a 48 × 48
// premultiplied ARGB image, the drawing stretched to it, transparent where it
// draws nothing; a missing or broken file gives a transparent image. Every
// picture of the program is drawn by it, also the icons rendered at build
// time, so both give the same pixels. Needs no application object.
QImage RenderSvgImage(const QString& path, QSize devicePixels);

// RenderSvg(":/spulino/about.svg", {97, 65}, 2.0) → a 194 × 130 pixmap shown
// at 97 × 65, the drawing stretched to it. A missing or broken file gives a
// transparent pixmap of that size.
QPixmap RenderSvg(const QString& path, QSize size, qreal devicePixelRatio);

// The application icon, each size drawn only when first asked for and kept
// from then on: below 32 px from smallDrawing, else from drawing;
// SvgIcon(big, small, folder).pixmap(16) is RenderSvg(small, {16, 16}, 1).
// Offers kIconSides. A size of them that the resource folder `rendered`
// holds as "<side>.argb" (RenderSvgImage's pixels, premultiplied ARGB32 rows
// as they lie in memory, made at build time from the same drawings) is read
// from there instead of being drawn: the window manager wants all of them as
// a window is created.
QIcon SvgIcon(const QString& drawing, const QString& smallDrawing, const QString& rendered);

}  // namespace spulino::ui
