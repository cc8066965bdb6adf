#include "ui/Pictures.h"

#include <QPainter>
#include <QSvgRenderer>
#include <cmath>

namespace spulino::ui {

QPixmap RenderSvg(const QString& path, QSize size, qreal devicePixelRatio) {
  const QSize device(static_cast<int>(std::lround(size.width() * devicePixelRatio)),
                     static_cast<int>(std::lround(size.height() * devicePixelRatio)));
  QPixmap pixmap(device);
  pixmap.fill(Qt::transparent);
  QSvgRenderer renderer(path);
  if (renderer.isValid()) {
    QPainter painter(&pixmap);
    renderer.render(&painter);
  }
  pixmap.setDevicePixelRatio(devicePixelRatio);
  return pixmap;
}

QIcon SvgIcon(const QString& drawing, const QString& smallDrawing) {
  QIcon icon;
  for (const int side : {16, 22, 24, 32, 48, 64, 128, 256}) {
    icon.addPixmap(RenderSvg(side < 32 ? smallDrawing : drawing, {side, side}, 1.0));
  }
  return icon;
}

}  // namespace spulino::ui
