// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the application icon at build time, so that the window does not
// draw it while it starts: every size of kIconSides from its drawing, with
// the program's own renderer, as <output folder>/<side>.argb, the image's
// premultiplied ARGB32 pixels as they lie in memory, row after row.
// Raw, because decoding eight PNGs costs most of what drawing them does.
//
//   spulino_iconrender <drawing.svg> <small drawing.svg> <output folder>
//
// Exits 1, naming the file, when a drawing cannot be read or a picture
// cannot be written.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSvgRenderer>
#include <cstdio>

#include "ui/Pictures.h"

int main(int argc, char* argv[]) {
  // The SVG reader wants an application object, not a window system.
  const QCoreApplication application(argc, argv);
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s <drawing.svg> <small drawing.svg> <output folder>\n", argv[0]);
    return 2;
  }
  const QString drawing = QString::fromLocal8Bit(argv[1]);
  const QString smallDrawing = QString::fromLocal8Bit(argv[2]);
  for (const QString& file : {drawing, smallDrawing}) {
    if (!QSvgRenderer(file).isValid()) {
      std::fprintf(stderr, "spulino_iconrender: cannot read the drawing %s\n", qPrintable(file));
      return 1;
    }
  }
  const QDir folder(QString::fromLocal8Bit(argv[3]));
  if (!folder.mkpath(QStringLiteral("."))) {
    std::fprintf(stderr, "spulino_iconrender: cannot make the folder %s\n", qPrintable(folder.path()));
    return 1;
  }
  for (const int side : spulino::ui::kIconSides) {
    const QString& source = side < spulino::ui::kSmallDrawingBelow ? smallDrawing : drawing;
    const QString target = folder.filePath(QStringLiteral("%1.argb").arg(side));
    const QImage image = spulino::ui::RenderSvgImage(source, {side, side});
    QFile file(target);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()) != image.sizeInBytes()) {
      std::fprintf(stderr, "spulino_iconrender: cannot write %s\n", qPrintable(target));
      return 1;
    }
  }
  return 0;
}
