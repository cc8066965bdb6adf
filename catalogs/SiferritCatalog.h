// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The SIFERRIT ring cores of SIEMENS MATSUSHITA Comp. (Epcos): 19 core types
// and 8 materials, with the pieces of the maker's type designation. Row order
// is the order of the page's lists, so a selection index is a row index.

#include <array>
#include <string_view>

#include "numeric/Real48.h"

namespace spulino::catalogs {

using numeric::literals::operator""_r;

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
      {"R2,5",     "P35",    2.50_r,   1.50_r,  1.00_r},
      {"R4",       "K36",    4.50_r,   1.90_r,  2.10_r},
      {"R6,3",     "K37",    7.25_r,   2.85_r,  3.40_r},
      {"R10",      "K38",   11.00_r,   5.05_r,  4.95_r},
      {"R12,5",    "K44",   13.60_r,   6.50_r,  5.95_r},
      {"R16",      "K45",   17.20_r,   8.50_r,  7.30_r},
      {"R20/7",    "K632",  21.20_r,   8.70_r,  8.20_r},
      {"R22",      "K638",  23.30_r,  12.60_r,  7.40_r},
      {"R25/10",   "K618",  26.80_r,  13.50_r, 11.00_r},
      {"R34/10",   "K58",   35.50_r,  19.20_r, 11.10_r},
      {"R34/12,5", "K48",   35.50_r,  19.20_r, 13.60_r},
      {"R36",      "K674",  37.50_r,  21.70_r, 16.20_r},
      {"R40",      "K659",  41.80_r,  22.50_r, 17.20_r},
      {"R42",      "K22",   43.60_r,  24.80_r, 13.60_r},
      {"R50",      "K82",   51.80_r,  28.50_r, 21.30_r},
      {"R58",      "L40",   60.10_r,  39.20_r, 18.80_r},
      {"R100",     "A84",  104.80_r,  63.70_r, 16.30_r},
      {"R140",     "A705", 140.00_r, 103.00_r, 25.00_r},
      {"R200",     "A711", 202.00_r, 153.00_r, 25.00_r},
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
      {{   0.0_r,  440.0_r,    0.0_r, 1020.0_r,  0.0_r,   0.0_r,   0.0_r,    0.0_r}},  // R2,5
      {{   0.0_r,  700.0_r,    0.0_r, 1630.0_r, 13.0_r, 123.0_r,   0.0_r,    0.0_r}},  // R4
      {{   0.0_r, 1090.0_r,    0.0_r, 2530.0_r, 20.0_r, 190.0_r, 330.0_r,    0.0_r}},  // R6,3
      {{   0.0_r, 1760.0_r,    0.0_r, 4090.0_r, 33.0_r, 308.0_r, 530.0_r,    0.0_r}},  // R10
      {{1020.0_r, 2200.0_r, 3060.0_r, 5110.0_r,  0.0_r,   0.0_r, 660.0_r, 1070.0_r}},  // R12,5
      {{1290.0_r, 2770.0_r, 3870.0_r, 6440.0_r,  0.0_r,   0.0_r, 840.0_r, 1350.0_r}},  // R16
      {{1930.0_r, 4160.0_r, 5000.0_r, 8500.0_r,  0.0_r,   0.0_r,   0.0_r, 2030.0_r}},  // R20/7
      {{1210.0_r, 2610.0_r, 3200.0_r, 5400.0_r,  0.0_r,   0.0_r,   0.0_r, 1270.0_r}},  // R22
      {{2150.0_r, 4620.0_r,    0.0_r,    0.0_r,  0.0_r,   0.0_r,   0.0_r, 2260.0_r}},  // R25/10
      {{   0.0_r, 4360.0_r,    0.0_r,    0.0_r,  0.0_r,   0.0_r,   0.0_r,    0.0_r}},  // R34/10
      {{   0.0_r, 5460.0_r,    0.0_r,    0.0_r,  0.0_r,   0.0_r,   0.0_r,    0.0_r}},  // R34/12,5
      {{2670.0_r, 5750.0_r,    0.0_r,    0.0_r,  0.0_r,   0.0_r,   0.0_r, 2810.0_r}},  // R36
      {{   0.0_r, 7000.0_r,    0.0_r,    0.0_r,  0.0_r,   0.0_r,   0.0_r,    0.0_r}},  // R40
      {{   0.0_r, 5000.0_r,    0.0_r,    0.0_r,  0.0_r,   0.0_r,   0.0_r,    0.0_r}},  // R42
      {{   0.0_r, 8700.0_r,    0.0_r,    0.0_r,  0.0_r,   0.0_r,   0.0_r,    0.0_r}},  // R50
      {{   0.0_r, 5400.0_r,    0.0_r,    0.0_r,  0.0_r,   0.0_r,   0.0_r,    0.0_r}},  // R58
      {{   0.0_r, 5500.0_r,    0.0_r,    0.0_r,  0.0_r,   0.0_r,   0.0_r,    0.0_r}},  // R100
      {{   0.0_r, 6200.0_r,    0.0_r,    0.0_r,  0.0_r,   0.0_r,   0.0_r,    0.0_r}},  // R140
      {{   0.0_r, 5500.0_r,    0.0_r,    0.0_r,  0.0_r,   0.0_r,   0.0_r,    0.0_r}},  // R200
  }};
  // clang-format on

  static constexpr int CoreCount() { return static_cast<int>(kCores.size()); }
  static constexpr int MaterialCount() { return static_cast<int>(kMaterials.size()); }
  static constexpr std::string_view CoreName(int core) { return kCores[Index(core)].name; }
  static constexpr std::string_view MaterialName(int material) { return kMaterials[Index(material)].name; }
  static constexpr std::string_view CoreCode(int core) { return kCores[Index(core)].code; }
  static constexpr std::string_view MaterialCode(int material) { return kMaterials[Index(material)].code; }

  // Dimensions of a core type in mm, as stored. OuterDiameter(3) ("R10") → 11.
  static constexpr numeric::Extended OuterDiameter(int core) { return kCores[Index(core)].outerDiameter.Value(); }
  static constexpr numeric::Extended InnerDiameter(int core) { return kCores[Index(core)].innerDiameter.Value(); }
  static constexpr numeric::Extended Height(int core) { return kCores[Index(core)].height.Value(); }

  // Al(3, 1) ("R10", "N30") → 1760 nH per turn²; 0 = not made.
  static constexpr numeric::Extended Al(int core, int material) { return kAl[Index(core)][Index(material)].Value(); }

  static constexpr std::string_view Application(int material) { return kMaterials[Index(material)].application; }
  static constexpr std::string_view Frequency(int material) { return kMaterials[Index(material)].frequency; }

 private:
  static constexpr std::size_t Index(int i) { return static_cast<std::size_t>(i); }
};

// Every row is filled: a short initializer list would leave empty rows.
static_assert(SiferritCatalog::kCores.back().name == "R200");
static_assert(SiferritCatalog::kMaterials.back().name == "N67");
// The 6-byte patterns of a few constants, pinned: the decimal is rounded to
// extended first, then stored, on every target alike.
static_assert(SiferritCatalog::kCores[16].outerDiameter.Bits() == 0x519999999A87);  // R100, 104.80
static_assert(SiferritCatalog::kCores[16].innerDiameter.Bits() == 0x7ECCCCCCCD86);  // R100, 63.70
static_assert(SiferritCatalog::kAl[3][1].Bits() == 0x5C000000008B);                 // R10 in N30, 1760

}  // namespace spulino::catalogs
