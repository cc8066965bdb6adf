// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CurvePlot.h"

#include <QAccessible>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>

#include "catalogs/Color.h"

namespace spulino::ui {
namespace {

// The span of the frequency axis in decades of MHz (1 to 1000 MHz), and how
// many decades of Ω the other axis shows below its top.
constexpr double kFirstDecade = 0, kLastDecade = 3;
constexpr int kOhmDecades = 5;
// Room for the tick labels: left and below.
constexpr int kLeft = 30, kRight = 6, kTop = 6, kBottom = 14;

QColor Named(catalogs::Color color) {
  const catalogs::Rgb rgb = catalogs::ColorRgb(color);
  return {rgb.red, rgb.green, rgb.blue};
}

// "1", "10", "100", "1k", "10k", "100k", "1M" for 10^decade.
QString DecadeText(int decade) {
  static const char* const kUnits[] = {"", "k", "M", "G"};
  if (decade < 0) return QString::number(std::pow(10.0, decade), 'g', 3);
  const int group = std::min(decade / 3, 3);
  return QString::number(static_cast<int>(std::pow(10.0, decade - 3 * group))) + QString::fromLatin1(kUnits[group]);
}

}  // namespace

CurvePlot::CurvePlot(QWidget* parent) : QWidget(parent) {}

namespace {

// The numbers of one blank-separated field, split at its commas:
// "7.1000,2929.0" → {7.1, 2929}; a part that is no number ends the list.
QVector<double> Numbers(std::string_view field) {
  QVector<double> numbers;
  for (std::size_t start = 0; start <= field.size();) {
    const std::size_t end = std::min(field.find(',', start), field.size());
    double value = 0;
    const auto [next, error] = std::from_chars(field.data() + start, field.data() + end, value);
    if (error != std::errc() || next != field.data() + end) break;
    numbers.push_back(value);
    start = end + 1;
  }
  return numbers;
}

}  // namespace

void CurvePlot::ShowCurve(std::string_view text) {
  points_.clear();
  hasMarker_ = false;
  threshold_ = 0;
  // from_chars, not QString::toDouble: the locale-aware parse of some 400
  // numbers would take most of a keystroke's time.
  std::size_t field = 0;
  for (std::size_t start = 0; start < text.size(); ++field) {
    const std::size_t end = std::min(text.find(' ', start), text.size());
    const QVector<double> numbers = Numbers(text.substr(start, end - start));
    if (field == 0 && numbers.size() == 1) threshold_ = numbers[0];
    if (field == 1 && numbers.size() == 2) {
      hasMarker_ = true;
      markerF_ = numbers[0];
      markerZ_ = numbers[1];
    }
    if (field >= 2 && numbers.size() == 4) points_.push_back({numbers[0], numbers[1], numbers[2], numbers[3]});
    start = end + 1;
  }
  update();
}

void CurvePlot::ShowSummary(const QString& summary) {
  if (summary == accessibleDescription()) return;
  setAccessibleDescription(summary);
  QAccessibleEvent event(this, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&event);
}

void CurvePlot::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setFont(font());
  const QRectF area(kLeft, kTop, width() - kLeft - kRight, height() - kTop - kBottom);

  double highest = threshold_ > 0 ? threshold_ : 1;
  for (const Point& point : points_) highest = std::max({highest, point.z, point.r, std::abs(point.x)});
  const int topDecade = static_cast<int>(std::ceil(std::log10(highest)));
  const int bottomDecade = topDecade - kOhmDecades;
  const auto xOf = [&](double f) {
    return area.left() + (std::log10(f) - kFirstDecade) / (kLastDecade - kFirstDecade) * area.width();
  };
  const auto yOf = [&](double ohms) {
    return area.bottom() - (std::log10(ohms) - bottomDecade) / kOhmDecades * area.height();
  };

  // Decade grid and tick labels.
  painter.setPen(QPen(Named(catalogs::Color::clSilver), 1));
  painter.drawRect(area);
  const QColor ink = Named(catalogs::Color::clBlack);
  for (int decade = 0; decade <= 3; ++decade) {
    const double x = xOf(std::pow(10.0, decade));
    painter.setPen(QPen(Named(catalogs::Color::clSilver), 1));
    painter.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
    painter.setPen(ink);
    painter.drawText(QRectF(x - 20, area.bottom() + 1, 40, kBottom), Qt::AlignHCenter | Qt::AlignTop,
                     DecadeText(decade));
  }
  for (int decade = bottomDecade; decade <= topDecade; ++decade) {
    const double y = yOf(std::pow(10.0, decade));
    painter.setPen(QPen(Named(catalogs::Color::clSilver), 1));
    painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
    painter.setPen(ink);
    painter.drawText(QRectF(0, y - 8, kLeft - 3, 16), Qt::AlignRight | Qt::AlignVCenter, DecadeText(decade));
  }

  painter.setClipRect(area);
  // One curve, broken where its value is not positive (a log axis has no place for it).
  const auto drawCurve = [&](const std::function<double(const Point&)>& value, const QColor& color, double penWidth) {
    QPainterPath path;
    bool drawing = false;
    for (const Point& point : points_) {
      const double v = value(point);
      if (v <= 0) {
        drawing = false;
        continue;
      }
      const QPointF at(xOf(point.f), yOf(v));
      drawing ? path.lineTo(at) : path.moveTo(at);
      drawing = true;
    }
    painter.setPen(QPen(color, penWidth));
    painter.drawPath(path);
  };
  drawCurve([](const Point& p) { return p.r; }, Named(catalogs::Color::clRed), 1.5);
  drawCurve([](const Point& p) { return p.x; }, Named(catalogs::Color::clBlue), 1.5);
  drawCurve([](const Point& p) { return p.z; }, ink, 2);
  if (threshold_ > 0 && !points_.isEmpty()) {
    painter.setPen(QPen(Named(catalogs::Color::clGray), 1, Qt::DashLine));
    painter.drawLine(QPointF(area.left(), yOf(threshold_)), QPointF(area.right(), yOf(threshold_)));
  }
  if (hasMarker_ && markerF_ > 0 && markerZ_ > 0) {
    const QPointF at(xOf(markerF_), yOf(markerZ_));
    painter.setPen(QPen(Named(catalogs::Color::clFuchsia), 1));
    painter.drawLine(QPointF(at.x(), area.top()), QPointF(at.x(), area.bottom()));
    painter.setBrush(Named(catalogs::Color::clFuchsia));
    painter.drawEllipse(at, 3.5, 3.5);
  }
}

}  // namespace spulino::ui
