#include "ui/Pictures.h"

#include <QIconEngine>
#include <QPaintDevice>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace spulino::ui {
namespace {

constexpr int kSmallDrawingBelow = 32;  // pixels a side
constexpr int kIconSides[] = {16, 22, 24, 32, 48, 64, 128, 256};

// Every mode and state shows the same drawing: the icon only marks windows.
class TwoDrawingIconEngine final : public QIconEngine {
 public:
  TwoDrawingIconEngine(QString drawing, QString smallDrawing)
      : drawing_(std::move(drawing)), smallDrawing_(std::move(smallDrawing)) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
    const qreal ratio = painter->device()->devicePixelRatioF();
    QSvgRenderer renderer(DrawingFor((QSizeF(rect.size()) * ratio).toSize()));
    renderer.render(painter, rect);
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
    QPixmap& kept = pixmaps_[{size.width(), size.height()}];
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

  QString drawing_;
  QString smallDrawing_;
  std::map<std::pair<int, int>, QPixmap> pixmaps_;  // by width and height in device pixels
};

}  // namespace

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
  return QIcon(new TwoDrawingIconEngine(drawing, smallDrawing));
}

}  // namespace spulino::ui
