// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Pictures.h"

#include <QIconEngine>
#include <QPaintDevice>
#include <QPainter>
#include <QResource>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <utility>

namespace spulino::ui {
namespace {

// Every mode and state shows the same drawing: the icon only marks windows.
class TwoDrawingIconEngine final : public QIconEngine {
 public:
  TwoDrawingIconEngine(QString drawing, QString smallDrawing, QString rendered)
      : drawing_(std::move(drawing)), smallDrawing_(std::move(smallDrawing)), rendered_(std::move(rendered)) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
    const qreal ratio = painter->device()->devicePixelRatioF();
    QSvgRenderer renderer(DrawingFor((QSizeF(rect.size()) * ratio).toSize()));
    renderer.render(painter, rect);
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
    QPixmap& kept = pixmaps_[{size.width(), size.height()}];
    if (kept.isNull()) kept = Rendered(size);
    if (kept.isNull()) kept = RenderSvg(DrawingFor(size), size, 1.0);
    return kept;
  }

  QList<QSize> availableSizes(QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
    QList<QSize> sizes;
    for (const int side : kIconSides) sizes.append({side, side});
    return sizes;
  }

  QIconEngine* clone() const override { return new TwoDrawingIconEngine(*this); }

 private:
  const QString& DrawingFor(QSize devicePixels) const {
    return std::min(devicePixels.width(), devicePixels.height()) < kSmallDrawingBelow ? smallDrawing_ : drawing_;
  }

  QPixmap Rendered(QSize size) const {
    if (size.width() != size.height() || std::ranges::find(kIconSides, size.width()) == kIconSides.end()) return {};
    const QByteArray pixels =
        QResource(QStringLiteral("%1/%2.argb").arg(rendered_).arg(size.width())).uncompressedData();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (pixels.size() != image.sizeInBytes()) return {};
    std::memcpy(image.bits(), pixels.constData(), static_cast<std::size_t>(pixels.size()));
    return QPixmap::fromImage(std::move(image));
  }

  QString drawing_;
  QString smallDrawing_;
  QString rendered_;
  std::map<std::pair<int, int>, QPixmap> pixmaps_;  // by width and height in device pixels
};

}  // namespace

QImage RenderSvgImage(const QString& path, QSize devicePixels) {
  QImage image(devicePixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QSvgRenderer renderer(path);
  if (renderer.isValid()) {
    QPainter painter(&image);
    renderer.render(&painter);
  }
  return image;
}

QPixmap RenderSvg(const QString& path, QSize size, qreal devicePixelRatio) {
  const QSize device(static_cast<int>(std::lround(size.width() * devicePixelRatio)),
                     static_cast<int>(std::lround(size.height() * devicePixelRatio)));
  QPixmap pixmap = QPixmap::fromImage(RenderSvgImage(path, device));
  pixmap.setDevicePixelRatio(devicePixelRatio);
  return pixmap;
}

QIcon SvgIcon(const QString& drawing, const QString& smallDrawing, const QString& rendered) {
  return QIcon(new TwoDrawingIconEngine(drawing, smallDrawing, rendered));
}

}  // namespace spulino::ui
