// SPDX-License-Identifier: GPL-3.0-or-later
// The choke page against hand-worked figures: the formula at the data's own
// points on FT240-43, between points, at the ends of the data, a resonance
// with Cs, the band search and the failures.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "catalogs/PermeabilityCatalog.h"
#include "pages/ChokePage.h"

namespace spulino::pages {
namespace {

constexpr int kFt240 = 9;
constexpr int k43 = 0, k67 = 2;

struct Inputs {
  int core = kFt240, material = k43;
  std::string turns{}, frequency{}, capacitance{}, threshold = "1000";
};

Recalculation Recalculate(const Inputs& in) {
  return ComboBox7Change({in.core, in.material, in.turns, in.frequency, in.capacitance, in.threshold}, {});
}

// The last text each control got, by "Control.Property".
std::map<std::string, std::string> Texts(const Recalculation& r) {
  std::map<std::string, std::string> texts;
  for (const Assignment& a : r.assignments) {
    if (const auto* text = std::get_if<std::string>(&a.value)) {
      texts[std::string(a.control) + "." + std::string(PropertyName(a.property))] = *text;
    }
  }
  return texts;
}

// A table value as a double, on either extended type.
double ToDouble(const numeric::Real48& stored) {
  const numeric::ExtendedFields fields = stored.Value().Fields();
  if (fields.significand == 0) return 0;
  const double magnitude =
      std::ldexp(static_cast<double>(fields.significand), fields.biasedExponent - numeric::kExtendedBias - 63);
  return fields.negative ? -magnitude : magnitude;
}

// |Z| by hand, in double: L0 = N²·h·ln(OD/ID)/5000 µH on FT240, µ of 43
// interpolated in ln f, Cs in parallel.
double HandImpedance(double f, double turns, double picofarads) {
  const auto points = catalogs::PermeabilityCatalog::Points(k43);
  std::size_t i = 0;
  while (i + 2 < points.size() && ToDouble(points[i + 1].frequency) <= f) ++i;
  const auto value = ToDouble;
  const double w =
      std::log(f / value(points[i].frequency)) / std::log(value(points[i + 1].frequency) / value(points[i].frequency));
  const double real = value(points[i].real) + w * (value(points[i + 1].real) - value(points[i].real));
  const double imaginary =
      value(points[i].imaginary) + w * (value(points[i + 1].imaginary) - value(points[i].imaginary));
  const double l0 = turns * turns * 12.7 * std::log(61 / 35.6) / 5000;
  const double omega = 2 * std::numbers::pi * f;
  const double r = omega * l0 * imaginary, x = omega * l0 * real, b = omega * picofarads * 1e-6;
  return std::hypot(r, x) / std::hypot(1 - b * x, b * r);
}

TEST(ChokePage, AtTheDataPointsAsWorkedByHand) {
  struct Row {
    const char *turns, *frequency;
    std::vector<std::string> expected;  // µ', µ'', R, X, |Z|, Ls
  };
  const std::vector<Row> rows = {
      {"1", "1.84", {" 608.7", " 155.2", "    2.5", "    9.6", "    9.9", "   0.83"}},
      {"1", "7.31", {" 318.9", " 227.4", "   14.3", "   20.0", "   24.6", "   0.44"}},
      {"1", "28.9", {"  94.9", " 153.5", "   38.1", "   23.6", "   44.8", "   0.13"}},
      {"11", "1.84", {" 608.7", " 155.2", "  297.0", " 1164.7", " 1202.0", " 100.75"}},
      {"11", "7.31", {" 318.9", " 227.4", " 1728.7", " 2424.3", " 2977.5", "  52.78"}},
      {"11", "28.9", {"  94.9", " 153.5", " 4613.3", " 2852.1", " 5423.8", "  15.71"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.turns) + " turns at " + row.frequency + " MHz");
    const Recalculation r = Recalculate({.turns = row.turns, .frequency = row.frequency});
    ASSERT_FALSE(r.failure);
    ASSERT_GE(r.assignments.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(std::get<std::string>(r.assignments[i].value), row.expected[i]);
  }
}

TEST(ChokePage, InterpolatesInLogFrequencyBetweenPoints) {
  // 7.9 MHz lies between 7.31 and 8.51: weight ln(7.9/7.31)/ln(8.51/7.31) = 0.5107.
  const auto texts = Texts(Recalculate({.turns = "11", .frequency = "7.9"}));
  EXPECT_EQ(texts.at("Label165.Caption"), " 304.0");
  EXPECT_EQ(texts.at("Label166.Caption"), " 225.4");
  EXPECT_EQ(texts.at("Label169.Caption"), " 3109.4");
}

TEST(ChokePage, EndsOfTheDataAndBeyond) {
  EXPECT_EQ(Texts(Recalculate({.turns = "11", .frequency = "0.01"})).at("Label165.Caption"), " 791.5");
  const auto last = Texts(Recalculate({.turns = "11", .frequency = "1800"}));
  EXPECT_EQ(last.at("Label165.Caption"), "  -2.4");  // the file's own value past the resonance
  EXPECT_EQ(last.at("Label166.Caption"), "   6.2");
  for (const char* outside : {"0.0099", "1801", "-7"}) {
    SCOPED_TRACE(outside);
    const auto texts = Texts(Recalculate({.turns = "11", .frequency = outside}));
    for (const char* label : {"Label165", "Label166", "Label167", "Label168", "Label169", "Label170"}) {
      EXPECT_EQ(texts.at(std::string(label) + ".Caption"), "—");
    }
    EXPECT_EQ(texts.at("Plot1.Curve").substr(0, 9), "1000.0 - ");  // no marker
    EXPECT_EQ(texts.at("Plot1.Caption").rfind("Frequenz außerhalb der Messdaten; wirksam von", 0), 0u);
  }
}

// |Z| of each plotted point, by frequency.
std::vector<std::pair<double, double>> CurveImpedances(const std::string& curve) {
  std::vector<std::pair<double, double>> points;
  std::size_t at = curve.find(' ', curve.find(' ') + 1);
  while (at != std::string::npos) {
    double f = 0, r = 0, x = 0, z = 0;
    if (std::sscanf(curve.c_str() + at + 1, "%lf,%lf,%lf,%lf", &f, &r, &x, &z) == 4) points.emplace_back(f, z);
    at = curve.find(' ', at + 1);
  }
  return points;
}

TEST(ChokePage, PeaksAtTheResonanceWithCs) {
  // 67 is nearly flat (µ' 35.7 to 35.9 from 5 to 15 MHz): 20 turns on FT240 are 19.56 µH, with 10 pF
  // resonant at 1/(2π√(LC)) = 11.38 MHz.
  Inputs in{.material = k67, .turns = "20", .capacitance = "10"};
  const auto magnitude = [&](const char* frequency) {
    in.frequency = frequency;
    return std::stod(Texts(Recalculate(in)).at("Label169.Caption"));
  };
  const double atResonance = magnitude("11.38");
  EXPECT_GT(atResonance, 50 * magnitude("8"));
  EXPECT_GT(atResonance, 50 * magnitude("16"));
  in.frequency = "11.38";
  const auto points = CurveImpedances(Texts(Recalculate(in)).at("Plot1.Curve"));
  ASSERT_FALSE(points.empty());
  const auto peak =
      *std::max_element(points.begin(), points.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
  EXPECT_NEAR(peak.first, 11.38, 0.05 * 11.38);
}

TEST(ChokePage, BandEdgesWhereTheImpedanceMeetsTheThreshold) {
  // 11 turns of FT240-43 with 3 pF: |Z| rises over 1000 Ω at about 1.4 MHz and falls below it past the
  // resonance; at each edge the hand formula gives the threshold.
  const auto texts = Texts(Recalculate({.turns = "11", .frequency = "7.1", .capacitance = "3"}));
  double from = 0, to = 0;
  ASSERT_EQ(std::sscanf(texts.at("Label171.Caption").c_str(), "wirksam von %lf bis %lf MHz", &from, &to), 2);
  EXPECT_NEAR(HandImpedance(from, 11, 3), 1000, 10);
  EXPECT_NEAR(HandImpedance(to, 11, 3), 1000, 10);
  EXPECT_GT(HandImpedance(std::sqrt(from * to), 11, 3), 1000);

  EXPECT_EQ(Texts(Recalculate({.turns = "11", .frequency = "7.1", .threshold = "1e9"})).at("Label171.Caption"),
            "|Z| erreicht die Schwelle nirgends");
  // No threshold: the whole data; without Cs |Z| keeps rising to the data's end.
  EXPECT_EQ(Texts(Recalculate({.turns = "11", .frequency = "7.1", .threshold = ""})).at("Label171.Caption"),
            "wirksam von 0.01 bis 1800.00 MHz");
}

TEST(ChokePage, CurveCarriesThresholdMarkerAndThePlottedSpan) {
  const auto texts = Texts(Recalculate({.turns = "11", .frequency = "7.31"}));
  const std::string& curve = texts.at("Plot1.Curve");
  EXPECT_EQ(curve.rfind("1000.0 7.3100,2977.5 1.0000,", 0), 0u) << curve.substr(0, 60);
  const auto points = CurveImpedances(curve);
  ASSERT_FALSE(points.empty());
  EXPECT_EQ(points.front().first, 1.0);
  EXPECT_LE(points.back().first, 1000.0);
  EXPECT_EQ(texts.at("Plot1.Caption"), "Bei 7.310 MHz |Z| = 2977.5 Ω; wirksam von 1.43 bis 1800.00 MHz");
}

TEST(ChokePage, IncompleteSelectionAndFailures) {
  const Recalculation none = Recalculate({.core = -1, .turns = "11", .frequency = "7.1"});
  const auto texts = Texts(none);
  EXPECT_EQ(texts.at("Label165.Caption"), "");
  EXPECT_EQ(texts.at("Label171.Caption"), "Kern nicht vollständig ausgewählt (gelbe Felder)");
  EXPECT_EQ(texts.at("Plot1.Curve"), "");

  // Every edit is read before anything is shown: a text that is no number leaves the page as it was.
  for (int edit = 0; edit < 4; ++edit) {
    Inputs in{.turns = "11", .frequency = "7.1", .capacitance = "3"};
    std::string* texts4[] = {&in.turns, &in.frequency, &in.capacitance, &in.threshold};
    *texts4[edit] = "1.5x";
    const Recalculation r = Recalculate(in);
    SCOPED_TRACE(edit);
    EXPECT_TRUE(r.assignments.empty());
    ASSERT_TRUE(r.failure);
    EXPECT_EQ(r.failure->message, "'1.5x' ist kein gültiger Gleitkommawert");
  }
  const Recalculation overflow = Recalculate({.turns = "1e19", .frequency = "7.1"});
  ASSERT_TRUE(overflow.failure);
  EXPECT_EQ(overflow.failure->message, "Überlauf bei Gleitkomma-Operation");
}

}  // namespace
}  // namespace spulino::pages
