// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The iron-powder toroids of AMIDON Associates Inc.: 23 core sizes and 9
// powder materials. Row order is the order of the page's lists, so a
// selection index is a row index.

#include <array>
#include <string_view>

#include "catalogs/Color.h"
#include "numeric/Real48.h"

namespace spulino::catalogs {

using numeric::literals::operator""_r;

struct IronPowderCore {
  std::string_view name;
  numeric::Real48 outerDiameter, innerDiameter, height;  // mm
};

struct IronPowderMaterial {
  std::string_view name;
  std::string_view frequencyRange;  // MHz, shown as it stands
  Color upperColor, lowerColor;     // the two halves of the colour code
};

struct IronPowderCatalog {
  // name, outer Ø, inner Ø, height in mm
  // clang-format off
  static constexpr std::array<IronPowderCore, 23> kCores{{
      {"T12",     3.18_r,  1.57_r,  1.27_r},
      {"T16",     4.06_r,  1.98_r,  1.52_r},
      {"T20",     5.08_r,  2.24_r,  1.78_r},
      {"T25",     6.48_r,  3.05_r,  2.44_r},
      {"T30",     7.80_r,  3.84_r,  3.25_r},
      {"T37",     9.53_r,  5.21_r,  3.25_r},
      {"T44",    11.20_r,  5.82_r,  4.04_r},
      {"T50",    12.70_r,  7.70_r,  4.83_r},
      {"T68",    17.50_r,  9.40_r,  4.83_r},
      {"T80",    20.20_r, 12.60_r,  6.35_r},
      {"T94",    23.90_r, 14.20_r,  7.92_r},
      {"T106",   26.90_r, 14.50_r, 11.10_r},
      {"T130",   33.00_r, 19.80_r, 11.10_r},
      {"T157",   39.90_r, 24.10_r, 14.50_r},
      {"T184",   46.70_r, 24.10_r, 18.00_r},
      {"T200",   50.80_r, 31.80_r, 14.00_r},
      {"T200A",  50.80_r, 31.80_r, 25.40_r},
      {"T225",   57.20_r, 35.60_r, 14.00_r},
      {"T225A",  57.20_r, 35.60_r, 25.40_r},
      {"T300",   77.20_r, 49.00_r, 12.70_r},
      {"T300A",  77.20_r, 49.00_r, 25.40_r},
      {"T400",  102.00_r, 57.20_r, 16.50_r},
      {"T400A", 102.00_r, 57.20_r, 33.00_r},
  }};
  // clang-format on

  // name, frequency range in MHz, upper and lower colour of the code
  // clang-format off
  static constexpr std::array<IronPowderMaterial, 9> kMaterials{{
      {"0",  "50...300",   Color::clMaroon,  Color::clMaroon},
      {"1",  "0,5...5",    Color::clBlue,    Color::clBlue},
      {"2",  "1...30",     Color::clRed,     Color::clRed},
      {"3",  "0,05...0,5", Color::clGray,    Color::clGray},
      {"6",  "2...50",     Color::clYellow,  Color::clYellow},
      {"10", "10...100",   Color::clBlack,   Color::clBlack},
      {"12", "20...200",   Color::clGreen,   Color::clWhite},
      {"15", "0,1...2",    Color::clRed,     Color::clWhite},
      {"26", "0...1",      Color::clYellow,  Color::clWhite},
  }};
  // clang-format on

  // AL held as ten times nH per turn² (tenths of nH per turn², numerically
  // the µH of a 100-turn winding); 0 = this pair is not made.
  // Columns: materials 0, 1, 2, 3, 6, 10, 12, 15, 26.
  // clang-format off
  static constexpr std::array<std::array<numeric::Real48, 9>, 23> kHeldAl{{
      {{ 3.0_r,  43.0_r,  20.0_r,  60.0_r,  17.0_r, 12.0_r,  7.5_r,  50.0_r,    0.0_r}},  // T12
      {{ 3.0_r,  44.0_r,  22.0_r,  61.0_r,  19.0_r, 13.0_r,  8.0_r,  55.0_r,    0.0_r}},  // T16
      {{ 3.5_r,  52.0_r,  27.0_r,  90.0_r,  22.0_r, 16.0_r, 10.0_r,  65.0_r,    0.0_r}},  // T20
      {{ 4.5_r,  70.0_r,  34.0_r, 100.0_r,  27.0_r, 19.0_r, 12.0_r,  85.0_r,    0.0_r}},  // T25
      {{ 6.0_r,  85.0_r,  43.0_r, 140.0_r,  36.0_r, 25.0_r, 16.0_r,  93.0_r,  325.0_r}},  // T30
      {{ 4.9_r,  80.0_r,  40.0_r, 120.0_r,  30.0_r, 25.0_r, 15.0_r,  90.0_r,  275.0_r}},  // T37
      {{ 6.5_r, 105.0_r,  52.0_r, 180.0_r,  42.0_r, 33.0_r, 18.5_r, 160.0_r,  360.0_r}},  // T44
      {{ 6.4_r, 100.0_r,  49.0_r, 175.0_r,  40.0_r, 31.0_r, 18.0_r, 135.0_r,  320.0_r}},  // T50
      {{ 7.5_r, 115.0_r,  57.0_r, 195.0_r,  47.0_r, 32.0_r, 21.0_r, 180.0_r,  420.0_r}},  // T68
      {{ 8.5_r, 115.0_r,  55.0_r, 180.0_r,  45.0_r, 33.0_r, 22.0_r, 170.0_r,  450.0_r}},  // T80
      {{10.6_r, 160.0_r,  84.0_r, 248.0_r,  70.0_r, 58.0_r, 32.0_r, 200.0_r,  590.0_r}},  // T94
      {{19.0_r, 325.0_r, 135.0_r, 450.0_r, 116.0_r,  0.0_r,  0.0_r, 345.0_r,  900.0_r}},  // T106
      {{15.0_r, 200.0_r, 110.0_r, 350.0_r,  96.0_r,  0.0_r,  0.0_r, 250.0_r,  785.0_r}},  // T130
      {{ 0.0_r, 320.0_r, 140.0_r, 420.0_r, 115.0_r,  0.0_r,  0.0_r, 360.0_r,  970.0_r}},  // T157
      {{ 0.0_r, 500.0_r, 240.0_r, 720.0_r, 195.0_r,  0.0_r,  0.0_r,   0.0_r, 1640.0_r}},  // T184
      {{ 0.0_r, 250.0_r, 120.0_r, 425.0_r, 100.0_r,  0.0_r,  0.0_r,   0.0_r,  895.0_r}},  // T200
      {{ 0.0_r, 455.0_r, 218.0_r, 460.0_r, 180.0_r,  0.0_r,  0.0_r,   0.0_r, 1525.0_r}},  // T200A
      {{ 0.0_r,   0.0_r, 120.0_r, 425.0_r, 100.0_r,  0.0_r,  0.0_r,   0.0_r,  950.0_r}},  // T225
      {{ 0.0_r,   0.0_r, 215.0_r,   0.0_r,   0.0_r,  0.0_r,  0.0_r,   0.0_r, 1600.0_r}},  // T225A
      {{ 0.0_r,   0.0_r, 114.0_r,   0.0_r,   0.0_r,  0.0_r,  0.0_r,   0.0_r,  800.0_r}},  // T300
      {{ 0.0_r,   0.0_r, 228.0_r,   0.0_r,   0.0_r,  0.0_r,  0.0_r,   0.0_r, 1600.0_r}},  // T300A
      {{ 0.0_r,   0.0_r, 180.0_r,   0.0_r,   0.0_r,  0.0_r,  0.0_r,   0.0_r, 1300.0_r}},  // T400
      {{ 0.0_r,   0.0_r, 360.0_r,   0.0_r,   0.0_r,  0.0_r,  0.0_r,   0.0_r, 2600.0_r}},  // T400A
  }};
  // clang-format on

  static constexpr int CoreCount() { return static_cast<int>(kCores.size()); }
  static constexpr int MaterialCount() { return static_cast<int>(kMaterials.size()); }
  static constexpr std::string_view CoreName(int core) { return kCores[Index(core)].name; }
  static constexpr std::string_view MaterialName(int material) { return kMaterials[Index(material)].name; }

  // Outer diameter, inner diameter and height of a core in mm, as stored.
  // OuterDiameter(7) ("T50") → 12.70 to 40 bits.
  static constexpr numeric::Extended OuterDiameter(int core) { return kCores[Index(core)].outerDiameter.Value(); }
  static constexpr numeric::Extended InnerDiameter(int core) { return kCores[Index(core)].innerDiameter.Value(); }
  static constexpr numeric::Extended Height(int core) { return kCores[Index(core)].height.Value(); }

  // HeldAl(7, 2) ("T50", "2") → 49, shown as 4.90 nH per turn²; 0 = not made.
  static constexpr numeric::Extended HeldAl(int core, int material) {
    return kHeldAl[Index(core)][Index(material)].Value();
  }

  static constexpr std::string_view FrequencyRange(int material) { return kMaterials[Index(material)].frequencyRange; }
  static constexpr Color UpperColor(int material) { return kMaterials[Index(material)].upperColor; }
  static constexpr Color LowerColor(int material) { return kMaterials[Index(material)].lowerColor; }

 private:
  static constexpr std::size_t Index(int i) { return static_cast<std::size_t>(i); }
};

// Every row is filled: a short initializer list would leave empty rows.
static_assert(IronPowderCatalog::kCores.back().name == "T400A");
static_assert(IronPowderCatalog::kMaterials.back().name == "26");
// The 6-byte patterns of a few constants, pinned: the decimal is rounded to
// extended first, then stored, on every target alike.
static_assert(IronPowderCatalog::kCores[7].outerDiameter.Bits() == 0x4B3333333384);  // T50, 12.70
static_assert(IronPowderCatalog::kCores[7].height.Bits() == 0x1A8F5C28F683);         // T50, 4.83
static_assert(IronPowderCatalog::kHeldAl[7][0].Bits() == 0x4CCCCCCCCD83);            // T50 in 0, 6.4

}  // namespace spulino::catalogs
