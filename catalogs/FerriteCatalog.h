// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The ferrite toroids of AMIDON Associates Inc.: 10 core types and 8
// materials. Row order is the order of the page's lists, so a selection
// index is a row index.

#include <array>
#include <string_view>

#include "numeric/Real48.h"

namespace spulino::catalogs {

using numeric::literals::operator""_r;

struct FerriteCore {
  std::string_view name;
  numeric::Real48 outerDiameter, innerDiameter, height;  // mm
};

struct FerriteMaterial {
  std::string_view name;
  std::string_view resonanceRange, broadbandRange, chokeRange;  // MHz, shown as they stand
};

struct FerriteCatalog {
  // name, outer Ø, inner Ø, height in mm
  // clang-format off
  static constexpr std::array<FerriteCore, 10> kCoreTypes{{
      {"FT23",     5.8_r,  3.05_r, 1.52_r},
      {"FT37",     9.5_r,  4.75_r, 3.18_r},
      {"FT50",    12.7_r,  7.14_r,  4.8_r},
      {"FT50-A",  12.7_r,  7.14_r, 6.35_r},
      {"FT50-B",  12.7_r,  7.14_r, 12.7_r},
      {"FT82",    21.0_r,  13.1_r, 6.35_r},
      {"FT114",   29.0_r, 19.05_r,  7.5_r},
      {"FT114-A", 29.0_r, 19.05_r, 8.13_r},
      {"FT140",   35.6_r,  22.7_r, 12.7_r},
      {"FT240",   61.0_r,  35.6_r, 12.7_r},
  }};
  // clang-format on

  // name, frequency ranges in MHz for resonant circuits, broadband transformers and chokes
  // clang-format off
  static constexpr std::array<FerriteMaterial, 8> kMaterials{{
      {"43", "0,01...1",  "1...50",     "30...600"},
      {"61", "0,2...10",  "10...200",   "200...1000"},
      {"63", "15...25",   "50...500",   "500...2000"},
      {"67", "10...80",   "25...200",   "350...1500"},
      {"68", "80...180",  "200...1000", "1000...5000"},
      {"72", "0,001...1", "0,5...20",   "10...50"},
      {"75", "0,001...1", "0,2...10",   "5...15"},
      {"77", "0,001...2", "0,5...30",   "10...50"},
  }};
  // clang-format on

  // AL in mH per 1000 turns (the same as nH per turn²), shown unscaled; 0 = not made.
  // FT50-B and FT82 in 43 as the maker lists them (1140 and 557): the table
  // these rows were first taken from had the two swapped.
  // Columns: materials 43, 61, 63, 67, 68, 72, 75, 77.
  // clang-format off
  static constexpr std::array<std::array<numeric::Real48, 8>, 10> kAlValue{{
      {{ 188.0_r,  24.8_r,  7.9_r,  7.9_r,  4.0_r,  396.0_r,  995.0_r,  396.0_r}},  // FT23
      {{ 420.0_r,  55.3_r, 19.7_r, 19.7_r,  8.8_r,  884.0_r, 2220.0_r,  884.0_r}},  // FT37
      {{ 523.0_r,  68.8_r, 22.0_r, 22.0_r, 11.0_r, 1100.0_r, 2740.0_r, 1100.0_r}},  // FT50
      {{ 570.0_r,  75.0_r, 24.0_r, 24.0_r, 12.0_r, 1200.0_r, 2990.0_r, 1200.0_r}},  // FT50-A
      {{1140.0_r, 150.0_r, 48.0_r, 48.0_r,  0.0_r, 2400.0_r,    0.0_r, 2400.0_r}},  // FT50-B
      {{ 557.0_r,  73.0_r, 22.4_r, 22.4_r, 11.7_r, 1172.0_r, 2940.0_r, 1172.0_r}},  // FT82
      {{ 603.0_r,  79.3_r, 25.4_r, 25.4_r, 12.7_r, 1270.0_r, 3170.0_r, 1270.0_r}},  // FT114
      {{   0.0_r, 146.0_r,  0.0_r,  0.0_r,  0.0_r,    0.0_r,    0.0_r,    0.0_r}},  // FT114-A
      {{ 952.0_r, 140.0_r,  0.0_r, 45.0_r,  0.0_r, 2240.0_r,    0.0_r, 2240.0_r}},  // FT140
      {{1239.0_r, 171.0_r,  0.0_r, 53.0_r,  0.0_r, 3133.0_r,    0.0_r,    0.0_r}},  // FT240
  }};
  // clang-format on

  static constexpr int CoreCount() { return static_cast<int>(kCoreTypes.size()); }
  static constexpr int MaterialCount() { return static_cast<int>(kMaterials.size()); }
  static constexpr std::string_view CoreName(int core) { return kCoreTypes[Index(core)].name; }
  static constexpr std::string_view MaterialName(int material) { return kMaterials[Index(material)].name; }

  // Dimensions of a core type in mm, as stored. OuterDiameter(1) ("FT37") → 9.5.
  static constexpr numeric::Extended OuterDiameter(int core) { return kCoreTypes[Index(core)].outerDiameter.Value(); }
  static constexpr numeric::Extended InnerDiameter(int core) { return kCoreTypes[Index(core)].innerDiameter.Value(); }
  static constexpr numeric::Extended Height(int core) { return kCoreTypes[Index(core)].height.Value(); }

  // ALValue(1, 0) ("FT37", "43") → 420 mH per 1000 turns; 0 = not made.
  static constexpr numeric::Extended ALValue(int core, int material) {
    return kAlValue[Index(core)][Index(material)].Value();
  }

  static constexpr std::string_view ResonanceRange(int material) { return kMaterials[Index(material)].resonanceRange; }
  static constexpr std::string_view BroadbandRange(int material) { return kMaterials[Index(material)].broadbandRange; }
  static constexpr std::string_view ChokeRange(int material) { return kMaterials[Index(material)].chokeRange; }

 private:
  static constexpr std::size_t Index(int i) { return static_cast<std::size_t>(i); }
};

// Every row is filled: a short initializer list would leave empty rows.
static_assert(FerriteCatalog::kCoreTypes.back().name == "FT240");
static_assert(FerriteCatalog::kMaterials.back().name == "77");
// The 6-byte patterns of a few constants, pinned: the decimal is rounded to
// extended first, then stored, on every target alike.
static_assert(FerriteCatalog::kCoreTypes[1].height.Bits() == 0x4B851EB85282);  // FT37, 3.18
static_assert(FerriteCatalog::kAlValue[0][1].Bits() == 0x466666666685);        // FT23 in 61, 24.8
static_assert(FerriteCatalog::kAlValue[0][2].Bits() == 0x7CCCCCCCCD83);        // FT23 in 63, 7.9

}  // namespace spulino::catalogs
