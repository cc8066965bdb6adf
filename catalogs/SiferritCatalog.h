#pragma once

// The SIFERRIT ring cores of SIEMENS MATSUSHITA Comp. (Epcos): 19 core types
// and 8 materials, with the pieces of the maker's type designation. Row order
// is the order of the page's lists, so a selection index is a row index.

#include <array>
#include <string_view>

#include "numeric/Real48.h"

namespace spulino::catalogs {

struct SiferritCore {
  std::string_view name;
  std::string_view code;                                 // follows "B64290-" in the type designation
  numeric::Real48 outerDiameter, innerDiameter, height;  // mm
};

struct SiferritMaterial {
  std::string_view name;
  std::string_view code;  // follows "-X" in the type designation
  std::string_view application;
  std::string_view frequency;
};

struct SiferritCatalog {
  // name, core code, outer Ø, inner Ø, height in mm
  // clang-format off
  static constexpr std::array<SiferritCore, 19> kCores{{
      {"R2,5",     "P35",    2.50L,   1.50L,  1.00L},
      {"R4",       "K36",    4.50L,   1.90L,  2.10L},
      {"R6,3",     "K37",    7.25L,   2.85L,  3.40L},
      {"R10",      "K38",   11.00L,   5.05L,  4.95L},
      {"R12,5",    "K44",   13.60L,   6.50L,  5.95L},
      {"R16",      "K45",   17.20L,   8.50L,  7.30L},
      {"R20/7",    "K632",  21.20L,   8.70L,  8.20L},
      {"R22",      "K638",  23.30L,  12.60L,  7.40L},
      {"R25/10",   "K618",  26.80L,  13.50L, 11.00L},
      {"R34/10",   "K58",   35.50L,  19.20L, 11.10L},
      {"R34/12,5", "K48",   35.50L,  19.20L, 13.60L},
      {"R36",      "K674",  37.50L,  21.70L, 16.20L},
      {"R40",      "K659",  41.80L,  22.50L, 17.20L},
      {"R42",      "K22",   43.60L,  24.80L, 13.60L},
      {"R50",      "K82",   51.80L,  28.50L, 21.30L},
      {"R58",      "L40",   60.10L,  39.20L, 18.80L},
      {"R100",     "A84",  104.80L,  63.70L, 16.30L},
      {"R140",     "A705", 140.00L, 103.00L, 25.00L},
      {"R200",     "A711", 202.00L, 153.00L, 25.00L},
  }};
  // clang-format on

  // name, material code, application, frequency range
  // clang-format off
  static constexpr std::array<SiferritMaterial, 8> kMaterials{{
      {"N27", "27",  "Leistungsübertrager", "0...150 kHz"},
      {"N30", "830", "Breitbandübertrager", "keine f-Angabe"},
      {"T35", "35",  "Breitbandübertrager", "keine f-Angabe"},
      {"T38", "38",  "Breitbandübertrager", "keine f-Angabe"},
      {"K1",  "1",   "Resonanzkreise",      "1,5...12 MHz"},
      {"M33", "33",  "Resonanzkreise",      "0,2...1 MHz"},
      {"N49", "49",  "Leistungsübertrager", "300...1000 kHz"},
      {"N67", "67",  "Leistungsübertrager", "0...300 kHz"},
  }};
  // clang-format on

  // AL in nH per turn², whole numbers shown unscaled; 0 = not made.
  // Columns: materials N27, N30, T35, T38, K1, M33, N49, N67.
  // clang-format off
  static constexpr std::array<std::array<numeric::Real48, 8>, 19> kAl{{
      {{   0.0L,  440.0L,    0.0L, 1020.0L,  0.0L,   0.0L,   0.0L,    0.0L}},  // R2,5
      {{   0.0L,  700.0L,    0.0L, 1630.0L, 13.0L, 123.0L,   0.0L,    0.0L}},  // R4
      {{   0.0L, 1090.0L,    0.0L, 2530.0L, 20.0L, 190.0L, 330.0L,    0.0L}},  // R6,3
      {{   0.0L, 1760.0L,    0.0L, 4090.0L, 33.0L, 308.0L, 530.0L,    0.0L}},  // R10
      {{1020.0L, 2200.0L, 3060.0L, 5110.0L,  0.0L,   0.0L, 660.0L, 1070.0L}},  // R12,5
      {{1290.0L, 2770.0L, 3870.0L, 6440.0L,  0.0L,   0.0L, 840.0L, 1350.0L}},  // R16
      {{1930.0L, 4160.0L, 5000.0L, 8500.0L,  0.0L,   0.0L,   0.0L, 2030.0L}},  // R20/7
      {{1210.0L, 2610.0L, 3200.0L, 5400.0L,  0.0L,   0.0L,   0.0L, 1270.0L}},  // R22
      {{2150.0L, 4620.0L,    0.0L,    0.0L,  0.0L,   0.0L,   0.0L, 2260.0L}},  // R25/10
      {{   0.0L, 4360.0L,    0.0L,    0.0L,  0.0L,   0.0L,   0.0L,    0.0L}},  // R34/10
      {{   0.0L, 5460.0L,    0.0L,    0.0L,  0.0L,   0.0L,   0.0L,    0.0L}},  // R34/12,5
      {{2670.0L, 5750.0L,    0.0L,    0.0L,  0.0L,   0.0L,   0.0L, 2810.0L}},  // R36
      {{   0.0L, 7000.0L,    0.0L,    0.0L,  0.0L,   0.0L,   0.0L,    0.0L}},  // R40
      {{   0.0L, 5000.0L,    0.0L,    0.0L,  0.0L,   0.0L,   0.0L,    0.0L}},  // R42
      {{   0.0L, 8700.0L,    0.0L,    0.0L,  0.0L,   0.0L,   0.0L,    0.0L}},  // R50
      {{   0.0L, 5400.0L,    0.0L,    0.0L,  0.0L,   0.0L,   0.0L,    0.0L}},  // R58
      {{   0.0L, 5500.0L,    0.0L,    0.0L,  0.0L,   0.0L,   0.0L,    0.0L}},  // R100
      {{   0.0L, 6200.0L,    0.0L,    0.0L,  0.0L,   0.0L,   0.0L,    0.0L}},  // R140
      {{   0.0L, 5500.0L,    0.0L,    0.0L,  0.0L,   0.0L,   0.0L,    0.0L}},  // R200
  }};
  // clang-format on

  static constexpr int CoreCount() { return static_cast<int>(kCores.size()); }
  static constexpr int MaterialCount() { return static_cast<int>(kMaterials.size()); }
  static constexpr std::string_view CoreName(int core) { return kCores[Index(core)].name; }
  static constexpr std::string_view MaterialName(int material) { return kMaterials[Index(material)].name; }
  static constexpr std::string_view CoreCode(int core) { return kCores[Index(core)].code; }
  static constexpr std::string_view MaterialCode(int material) { return kMaterials[Index(material)].code; }

  // Dimensions of a core type in mm, as stored. OuterDiameter(3) ("R10") → 11.
  static constexpr long double OuterDiameter(int core) { return kCores[Index(core)].outerDiameter.Value(); }
  static constexpr long double InnerDiameter(int core) { return kCores[Index(core)].innerDiameter.Value(); }
  static constexpr long double Height(int core) { return kCores[Index(core)].height.Value(); }

  // Al(3, 1) ("R10", "N30") → 1760 nH per turn²; 0 = not made.
  static constexpr long double Al(int core, int material) { return kAl[Index(core)][Index(material)].Value(); }

  static constexpr std::string_view Application(int material) { return kMaterials[Index(material)].application; }
  static constexpr std::string_view Frequency(int material) { return kMaterials[Index(material)].frequency; }

 private:
  static constexpr std::size_t Index(int i) { return static_cast<std::size_t>(i); }
};

// Every row is filled: a short initializer list would leave empty rows.
static_assert(SiferritCatalog::kCores.back().name == "R200");
static_assert(SiferritCatalog::kMaterials.back().name == "N67");

}  // namespace spulino::catalogs
