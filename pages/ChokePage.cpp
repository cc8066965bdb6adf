// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/ChokePage.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "catalogs/FerriteCatalog.h"
#include "catalogs/PermeabilityCatalog.h"
#include "numeric/Arithmetic.h"
#include "numeric/Logarithm.h"
#include "pages/ShownTexts.h"

namespace spulino::pages {
namespace {

using catalogs::FerriteCatalog;
using catalogs::PermeabilityCatalog;
using catalogs::PermeabilityPoint;
using numeric::kTwoPi;
using numeric::NaturalLog;

// Computes the impedance of a wound toroid, with an optional capacitance across it, at one working
// frequency and along the material's data. ComboBox7Change reads the inputs, derives L0 and gives
// both to a ChokeModel; Samples runs the model over the data and Band searches those samples for
// the stretch that meets the threshold. The model and the page share one Recalculator, so a failed
// step anywhere turns later stored results to 0 and drops later assignments. Interval search,
// sampling and band search all rely on data points in ascending frequency.
constexpr std::string_view kOutside = "—";
constexpr int kEdgeSteps = 12;
// The plot's span in MHz.
constexpr int kPlotLow = 1;
constexpr int kPlotHigh = 1000;

// A place on the material's data: between point `interval` (weight 0) and the
// next (weight 1), at the stored frequency f (MHz).
struct Place {
  std::size_t interval;
  Extended weight;
  // At takes µ from weight and ω from f, so both must describe the same point: weight is the
  // fraction of the interval in ln f, not in f.
  Extended f;
};

struct Impedance {
  // MHz times 2π gives Mrad/s, and Mrad/s times µH gives Ω, so no powers of ten appear in R and X.
  Extended r, x, z, omega;  // Ω, Ω, Ω, Mrad/s
};

// Keeps a reference to the Recalculator and a view of the points, so both must outlive the model.
// L0 is in µH and Cs in pF.
class ChokeModel {
 public:
  ChokeModel(Recalculator& out, std::span<const PermeabilityPoint> points, Extended l0, Extended cs)
      : out_(out), points_(points), l0_(l0), cs_(cs) {}

  // µ' or µ'' at weight w between a and b: a + w·(b − a), stored.
  Extended Interpolate(Extended a, Extended b, Extended w) { return out_.Store(a + w * (b - a)); }

  Impedance At(const Place& place, Extended& real, Extended& imaginary) {
    const PermeabilityPoint& a = points_[place.interval];
    // The last data point has no successor; it is paired with itself, so interpolation returns its
    // own values.
    const PermeabilityPoint& b = points_[place.interval + 1 < points_.size() ? place.interval + 1 : place.interval];
    real = Interpolate(a.real.Value(), b.real.Value(), place.weight);
    imaginary = Interpolate(a.imaginary.Value(), b.imaginary.Value(), place.weight);
    return Evaluate(place.f, real, imaginary);
  }
  Impedance At(const Place& place) {
    Extended real, imaginary;
    return At(place, real, imaginary);
  }

  // Z_L = jω·L0·(µ' − jµ''), in parallel with Cs: Z_L / (1 + jω·Cs·Z_L).
  Impedance Evaluate(Extended f, Extended real, Extended imaginary) {
    const Extended omega = out_.Store(f * kTwoPi);
    const Extended r = out_.Store((omega * l0_) * imaginary);
    const Extended x = out_.Store((omega * l0_) * real);
    const Extended b = out_.Store((omega * cs_) / 1000000);  // S, from pF and Mrad/s
    // With Z_L = r + jx, the divisor 1 + jb·Z_L has real part 1 − b·x and imaginary part b·r.
    // Without Cs, b is 0, the divisor is 1 and Z equals Z_L.
    const Extended dr = out_.Store(1 - b * x);
    const Extended di = out_.Store(b * r);
    const Extended denominator = out_.Store(dr * dr + di * di);
    // Division by a complex number: numerator and divisor are multiplied by the divisor's
    // conjugate dr − j·di, which leaves the real denominator dr² + di².
    const Extended zr = out_.Store(out_.Divide(r * dr + x * di, denominator));
    const Extended zi = out_.Store(out_.Divide(x * dr - r * di, denominator));
    return {zr, zi, out_.Store(out_.SquareRoot(zr * zr + zi * zi)), omega};
  }

  // The frequency between below (|Z| under the threshold) and above (at or
  // over it) where |Z| reaches the threshold, to 2^-12 of their step in ln f.
  Extended Edge(Place below, Place above, Extended threshold) {
    // Each pass keeps |Z| under the threshold at below and at or over it at above. The names refer
    // to |Z|, so below may be the end with the higher frequency.
    for (int step = 0; step < kEdgeSteps && !out_.Failed(); ++step) {
      // The mean weight belongs to the geometric mean frequency: ends at 2 and 8 MHz with weights
      // 0 and 1 give 4 MHz and 0.5. Both ends must lie in the same interval, because middle takes
      // over below's index.
      const Place middle{below.interval, (below.weight + above.weight) / 2, out_.Store(Sqrt(below.f * above.f))};
      (At(middle).z >= threshold ? above : below) = middle;
    }
    // The end that meets the threshold is returned, so the band shown does not reach past its
    // edge.
    return above.f;
  }

 private:
  Recalculator& out_;
  std::span<const PermeabilityPoint> points_;
  Extended l0_, cs_;
};

struct Sample {
  Place place;
  Impedance impedance;
};

// The data points and the geometric middle of each pair of neighbours.
std::vector<Sample> Samples(ChokeModel& model, Recalculator& out, std::span<const PermeabilityPoint> points) {
  std::vector<Sample> samples;
  // n points give 2n − 1 samples, such as 7 for 4 points.
  samples.reserve(2 * points.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Place point{i, 0, points[i].frequency.Value()};
    samples.push_back({point, model.At(point)});
    if (i + 1 == points.size()) break;
    const Place middle{i, Extended(1) / 2, out.Store(Sqrt(point.f * points[i + 1].frequency.Value()))};
    samples.push_back({middle, model.At(middle)});
  }
  return samples;
}

// The same sample as the end of the interval before it, so that an edge is
// sought within one interval.
Place AsEndOfPrevious(const Place& place) {
  // A middle already lies inside its interval, and the first data point has no interval before it.
  if (place.weight != 0 || place.interval == 0) return place;
  // Point 3 at weight 0 becomes interval 2 at weight 1: same frequency and same µ, but now a valid
  // partner for the middle of interval 2 in Edge.
  return {place.interval - 1, 1, place.f};
}

// Widens from the largest |Z| to both sides while the samples meet the threshold. With |Z| of 200,
// 1200, 3000, 800, 1100 and a threshold of 1000 the run is 1200 to 3000; the 1100 beyond the dip
// is left out. Samples must not be empty.
std::string Band(ChokeModel& model, const std::vector<Sample>& samples, Extended threshold) {
  std::size_t peak = 0;
  for (std::size_t i = 1; i < samples.size(); ++i) {
    if (samples[i].impedance.z > samples[peak].impedance.z) peak = i;
  }
  if (samples[peak].impedance.z < threshold) return std::string(kNoBandText);
  std::size_t low = peak, high = peak;
  while (low > 0 && samples[low - 1].impedance.z >= threshold) --low;
  while (high + 1 < samples.size() && samples[high + 1].impedance.z >= threshold) ++high;
  // A run that touches the first sample has no crossing to seek, so the data's own start is the
  // edge; the upper end works likewise.
  const Extended from = low == 0 ? samples[0].place.f
                                 : model.Edge(samples[low - 1].place, AsEndOfPrevious(samples[low].place), threshold);
  const Extended to = high + 1 == samples.size()
                          ? samples[high].place.f
                          : model.Edge(AsEndOfPrevious(samples[high + 1].place), samples[high].place, threshold);
  return FillTemplate(kBandText, {numeric::FormatFixed(from, 0, 2), numeric::FormatFixed(to, 0, 2)});
}

void AppendPoint(std::string& text, std::initializer_list<Fixed> values) {
  text += ' ';
  for (const Fixed& value : values) {
    // The first value is recognised by its address, which works only while the loop iterates by
    // reference.
    if (&value != values.begin()) text += ',';
    text += numeric::FormatFixed(value.x, value.width, value.decimals);
  }
}

constexpr std::array<std::string_view, 6> kValueLabels{"Label165", "Label166", "Label167",
                                                       "Label168", "Label169", "Label170"};

}  // namespace

Recalculation ComboBox7Change(const ChokeInputs& in, numeric::InputLocale locale) {
  Recalculator out(locale);
  // Only the first failure is kept, so the order of these reads decides which edit is reported.
  const Extended n = out.Read(in.turns);
  const Extended f = out.Read(in.frequency);
  const Extended cs = out.Read(in.capacitance);
  const Extended threshold = out.Read(in.threshold);
  if (out.Failed()) return std::move(out).Finish();  // nothing is shown: spare the sampling
  const int t = in.coreIndex;
  const int m = in.materialIndex;
  if (t == -1 || m == -1) {
    // Every output is assigned an empty value, so no result of an earlier selection stays on
    // display.
    for (const std::string_view label : kValueLabels) out.Caption(label, "");
    out.Caption("Label171", kIncompleteChoiceText);
    out.Caption("Plot1", "");
    out.Curve("Plot1", {});
    return std::move(out).Finish();
  }

  const std::span<const PermeabilityPoint> points = PermeabilityCatalog::Points(m);
  const Extended lnRatio = out.Store(NaturalLog(FerriteCatalog::OuterDiameter(t) / FerriteCatalog::InnerDiameter(t)));
  // For 10 turns, a height of 10 mm and OD/ID = 2 this is 100 · 10 · 0.6931 / 5000 = 0.1386 µH.
  const Extended l0 = out.Store((((n * n) * FerriteCatalog::Height(t)) * lnRatio) / 5000);  // µH
  ChokeModel model(out, points, l0, cs);

  const bool inside = f >= points.front().frequency.Value() && f <= points.back().frequency.Value();
  std::string marker = "-";
  std::string markerF, markerZ;  // the summary's f and |Z|, inside the data only
  if (inside) {
    // Finds the last point at or below f; inside guarantees that the first one qualifies. Points
    // at 1, 10 and 100 MHz with f = 30 give i = 1.
    std::size_t i = 0;
    while (i + 1 < points.size() && points[i + 1].frequency.Value() <= f) ++i;
    Extended real = points[i].real.Value(), imaginary = points[i].imaginary.Value();
    Impedance z{};
    // On a data point the table values are used unchanged. This also covers f at the last point,
    // where points[i + 1] below would not exist.
    if (points[i].frequency.Value() == f) {
      z = model.Evaluate(f, real, imaginary);
    } else {
      const Extended fa = points[i].frequency.Value(), fb = points[i + 1].frequency.Value();
      // For f = 30 between 10 and 100 MHz the weight is ln 3 / ln 10 = 0.477.
      const Extended w = out.Store(NaturalLog(f / fa) / NaturalLog(fb / fa));
      z = model.At({i, w, f}, real, imaginary);
    }
    out.Caption("Label165", Fixed{real, 6, 1});
    out.Caption("Label166", Fixed{imaginary, 6, 1});
    out.Caption("Label167", Fixed{z.r, 7, 1});
    out.Caption("Label168", Fixed{z.x, 7, 1});
    out.Caption("Label169", Fixed{z.z, 7, 1});
    // Ω over Mrad/s gives µH: at 7.31 MHz ω is 45.93, so 2424.3 Ω shows as 52.78.
    out.Caption("Label170", Fixed{out.Store(out.Divide(z.x, z.omega)), 7, 2});
    marker = numeric::FormatFixed(f, 0, 4) + ',' + numeric::FormatFixed(z.z, 0, 1);
    markerF = numeric::FormatFixed(f, 0, 3);
    markerZ = numeric::FormatFixed(z.z, 0, 1);
  } else {
    for (const std::string_view label : kValueLabels) out.Caption(label, kOutside);
  }

  // The band does not depend on f, so it is sought even when f lies outside the data. A failure
  // from here on leaves the six values above assigned but drops Label171 and Plot1.
  const std::vector<Sample> samples = Samples(model, out, points);
  const std::string band = Band(model, samples, threshold);
  out.Caption("Label171", band);
  out.Caption("Plot1",
              inside ? FillTemplate(kAtMarkerText, {markerF, markerZ, band}) : FillTemplate(kOutsideDataText, {band}));

  std::string curve = numeric::FormatFixed(threshold, 0, 1) + ' ' + marker;
  for (const Sample& sample : samples) {
    // This limit applies to the curve alone; Band has already used the samples beyond it.
    if (sample.place.f < kPlotLow || sample.place.f > kPlotHigh) continue;
    const Impedance& z = sample.impedance;
    AppendPoint(curve, {{sample.place.f, 0, 4}, {z.r, 0, 1}, {z.x, 0, 1}, {z.z, 0, 1}});
  }
  out.Curve("Plot1", std::move(curve));
  return std::move(out).Finish();
}

}  // namespace spulino::pages
