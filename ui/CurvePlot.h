// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The choke page's plot: |Z|, R and X over frequency on log–log axes from the
// points the core sampled (the Curve text of pages/ChokePage.h), the threshold
// as a dashed line and a marker at the working frequency. It draws only what
// the core computed. A screen reader gets the summary the core wrote (the
// values at the marker and the band), not the picture.

#include <QString>
#include <QVector>
#include <QWidget>
#include <string_view>

namespace spulino::ui {

class CurvePlot final : public QWidget {
  Q_OBJECT

 public:
  explicit CurvePlot(QWidget* parent);

  // "1000.0 7.3100,2977.5 1.0000,65.3,776.9,779.7 …": threshold, marker (or
  // "-"), points f,R,X,|Z|. An empty text clears the curves; a field that is
  // no number is left out.
  void ShowCurve(std::string_view text);
  // What the plot says to assistive technology; raises a description update.
  void ShowSummary(const QString& summary);

  struct Point {
    double f, r, x, z;
  };
  const QVector<Point>& Points() const { return points_; }
  bool HasMarker() const { return hasMarker_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QVector<Point> points_;
  double threshold_ = 0;
  bool hasMarker_ = false;
  double markerF_ = 0, markerZ_ = 0;
};

}  // namespace spulino::ui
