#pragma once

// The ferrite toroids of AMIDON Associates Inc.: 10 core types and 8
// materials. Row order is the order of the page's lists, so a selection
// index is a row index.

#include <array>
#include <string_view>

#include "numeric/Real48.h"

namespace spulino::catalogs {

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
      {"FT23",     5.8L,  3.05L, 1.52L},
      {"FT37",     9.5L,  4.75L, 3.18L},
      {"FT50",    12.7L,  7.14L,  4.8L},
      {"FT50-A",  12.7L,  7.14L, 6.35L},
      {"FT50-B",  12.7L,  7.14L, 12.7L},
      {"FT82",    21.0L,  13.1L, 6.35L},
      {"FT114",   29.0L, 19.05L,  7.5L},
      {"FT114-A", 29.0L, 19.05L, 8.13L},
      {"FT140",   35.6L,  22.7L, 12.7L},
      {"FT240",   61.0L,  35.6L, 12.7L},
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
      {{ 188.0L,  24.8L,  7.9L,  7.9L,  4.0L,  396.0L,  995.0L,  396.0L}},  // FT23
      {{ 420.0L,  55.3L, 19.7L, 19.7L,  8.8L,  884.0L, 2220.0L,  884.0L}},  // FT37
      {{ 523.0L,  68.8L, 22.0L, 22.0L, 11.0L, 1100.0L, 2740.0L, 1100.0L}},  // FT50
      {{ 570.0L,  75.0L, 24.0L, 24.0L, 12.0L, 1200.0L, 2990.0L, 1200.0L}},  // FT50-A
      {{1140.0L, 150.0L, 48.0L, 48.0L,  0.0L, 2400.0L,    0.0L, 2400.0L}},  // FT50-B
      {{ 557.0L,  73.0L, 22.4L, 22.4L, 11.7L, 1172.0L, 2940.0L, 1172.0L}},  // FT82
      {{ 603.0L,  79.3L, 25.4L, 25.4L, 12.7L, 1270.0L, 3170.0L, 1270.0L}},  // FT114
      {{   0.0L, 146.0L,  0.0L,  0.0L,  0.0L,    0.0L,    0.0L,    0.0L}},  // FT114-A
      {{ 952.0L, 140.0L,  0.0L, 45.0L,  0.0L, 2240.0L,    0.0L, 2240.0L}},  // FT140
      {{1239.0L, 171.0L,  0.0L, 53.0L,  0.0L, 3133.0L,    0.0L,    0.0L}},  // FT240
  }};
  // clang-format on

  static constexpr int CoreCount() { return static_cast<int>(kCoreTypes.size()); }
  static constexpr int MaterialCount() { return static_cast<int>(kMaterials.size()); }
  static constexpr std::string_view CoreName(int core) { return kCoreTypes[Index(core)].name; }
  static constexpr std::string_view MaterialName(int material) { return kMaterials[Index(material)].name; }

  // Dimensions of a core type in mm, as stored. OuterDiameter(1) ("FT37") → 9.5.
  static constexpr long double OuterDiameter(int core) { return kCoreTypes[Index(core)].outerDiameter.Value(); }
  static constexpr long double InnerDiameter(int core) { return kCoreTypes[Index(core)].innerDiameter.Value(); }
  static constexpr long double Height(int core) { return kCoreTypes[Index(core)].height.Value(); }

  // ALValue(1, 0) ("FT37", "43") → 420 mH per 1000 turns; 0 = not made.
  static constexpr long double ALValue(int core, int material) {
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

}  // namespace spulino::catalogs
