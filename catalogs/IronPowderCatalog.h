#pragma once

// The iron-powder toroids of AMIDON Associates Inc.: 23 core sizes and 9
// powder materials. Row order is the order of the page's lists, so a
// selection index is a row index.

#include <array>
#include <string_view>

#include "catalogs/Color.h"
#include "numeric/Real48.h"

namespace spulino::catalogs {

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
      {"T12",     3.18L,  1.57L,  1.27L},
      {"T16",     4.06L,  1.98L,  1.52L},
      {"T20",     5.08L,  2.24L,  1.78L},
      {"T25",     6.48L,  3.05L,  2.44L},
      {"T30",     7.80L,  3.84L,  3.25L},
      {"T37",     9.53L,  5.21L,  3.25L},
      {"T44",    11.20L,  5.82L,  4.04L},
      {"T50",    12.70L,  7.70L,  4.83L},
      {"T68",    17.50L,  9.40L,  4.83L},
      {"T80",    20.20L, 12.60L,  6.35L},
      {"T94",    23.90L, 14.20L,  7.92L},
      {"T106",   26.90L, 14.50L, 11.10L},
      {"T130",   33.00L, 19.80L, 11.10L},
      {"T157",   39.90L, 24.10L, 14.50L},
      {"T184",   46.70L, 24.10L, 18.00L},
      {"T200",   50.80L, 31.80L, 14.00L},
      {"T200A",  50.80L, 31.80L, 25.40L},
      {"T225",   57.20L, 35.60L, 14.00L},
      {"T225A",  57.20L, 35.60L, 25.40L},
      {"T300",   77.20L, 49.00L, 12.70L},
      {"T300A",  77.20L, 49.00L, 25.40L},
      {"T400",  102.00L, 57.20L, 16.50L},
      {"T400A", 102.00L, 57.20L, 33.00L},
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
      {{ 3.0L,  43.0L,  20.0L,  60.0L,  17.0L, 12.0L,  7.5L,  50.0L,    0.0L}},  // T12
      {{ 3.0L,  44.0L,  22.0L,  61.0L,  19.0L, 13.0L,  8.0L,  55.0L,    0.0L}},  // T16
      {{ 3.5L,  52.0L,  27.0L,  90.0L,  22.0L, 16.0L, 10.0L,  65.0L,    0.0L}},  // T20
      {{ 4.5L,  70.0L,  34.0L, 100.0L,  27.0L, 19.0L, 12.0L,  85.0L,    0.0L}},  // T25
      {{ 6.0L,  85.0L,  43.0L, 140.0L,  36.0L, 25.0L, 16.0L,  93.0L,  325.0L}},  // T30
      {{ 4.9L,  80.0L,  40.0L, 120.0L,  30.0L, 25.0L, 15.0L,  90.0L,  275.0L}},  // T37
      {{ 6.5L, 105.0L,  52.0L, 180.0L,  42.0L, 33.0L, 18.5L, 160.0L,  360.0L}},  // T44
      {{ 6.4L, 100.0L,  49.0L, 175.0L,  40.0L, 31.0L, 18.0L, 135.0L,  320.0L}},  // T50
      {{ 7.5L, 115.0L,  57.0L, 195.0L,  47.0L, 32.0L, 21.0L, 180.0L,  420.0L}},  // T68
      {{ 8.5L, 115.0L,  55.0L, 180.0L,  45.0L, 33.0L, 22.0L, 170.0L,  450.0L}},  // T80
      {{10.6L, 160.0L,  84.0L, 248.0L,  70.0L, 58.0L, 32.0L, 200.0L,  590.0L}},  // T94
      {{19.0L, 325.0L, 135.0L, 450.0L, 116.0L,  0.0L,  0.0L, 345.0L,  900.0L}},  // T106
      {{15.0L, 200.0L, 110.0L, 350.0L,  96.0L,  0.0L,  0.0L, 250.0L,  785.0L}},  // T130
      {{ 0.0L, 320.0L, 140.0L, 420.0L, 115.0L,  0.0L,  0.0L, 360.0L,  970.0L}},  // T157
      {{ 0.0L, 500.0L, 240.0L, 720.0L, 195.0L,  0.0L,  0.0L,   0.0L, 1640.0L}},  // T184
      {{ 0.0L, 250.0L, 120.0L, 425.0L, 100.0L,  0.0L,  0.0L,   0.0L,  895.0L}},  // T200
      {{ 0.0L, 455.0L, 218.0L, 460.0L, 180.0L,  0.0L,  0.0L,   0.0L, 1525.0L}},  // T200A
      {{ 0.0L,   0.0L, 120.0L, 425.0L, 100.0L,  0.0L,  0.0L,   0.0L,  950.0L}},  // T225
      {{ 0.0L,   0.0L, 215.0L,   0.0L,   0.0L,  0.0L,  0.0L,   0.0L, 1600.0L}},  // T225A
      {{ 0.0L,   0.0L, 114.0L,   0.0L,   0.0L,  0.0L,  0.0L,   0.0L,  800.0L}},  // T300
      {{ 0.0L,   0.0L, 228.0L,   0.0L,   0.0L,  0.0L,  0.0L,   0.0L, 1600.0L}},  // T300A
      {{ 0.0L,   0.0L, 180.0L,   0.0L,   0.0L,  0.0L,  0.0L,   0.0L, 1300.0L}},  // T400
      {{ 0.0L,   0.0L, 360.0L,   0.0L,   0.0L,  0.0L,  0.0L,   0.0L, 2600.0L}},  // T400A
  }};
  // clang-format on

  static constexpr int CoreCount() { return static_cast<int>(kCores.size()); }
  static constexpr int MaterialCount() { return static_cast<int>(kMaterials.size()); }
  static constexpr std::string_view CoreName(int core) { return kCores[Index(core)].name; }
  static constexpr std::string_view MaterialName(int material) { return kMaterials[Index(material)].name; }

  // Outer diameter, inner diameter and height of a core in mm, as stored.
  // OuterDiameter(7) ("T50") → 12.70 to 40 bits.
  static constexpr long double OuterDiameter(int core) { return kCores[Index(core)].outerDiameter.Value(); }
  static constexpr long double InnerDiameter(int core) { return kCores[Index(core)].innerDiameter.Value(); }
  static constexpr long double Height(int core) { return kCores[Index(core)].height.Value(); }

  // HeldAl(7, 2) ("T50", "2") → 49, shown as 4.90 nH per turn²; 0 = not made.
  static constexpr long double HeldAl(int core, int material) { return kHeldAl[Index(core)][Index(material)].Value(); }

  static constexpr std::string_view FrequencyRange(int material) { return kMaterials[Index(material)].frequencyRange; }
  static constexpr Color UpperColor(int material) { return kMaterials[Index(material)].upperColor; }
  static constexpr Color LowerColor(int material) { return kMaterials[Index(material)].lowerColor; }

 private:
  static constexpr std::size_t Index(int i) { return static_cast<std::size_t>(i); }
};

// Every row is filled: a short initializer list would leave empty rows.
static_assert(IronPowderCatalog::kCores.back().name == "T400A");
static_assert(IronPowderCatalog::kMaterials.back().name == "26");

}  // namespace spulino::catalogs
