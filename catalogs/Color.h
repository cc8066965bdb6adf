// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string_view>

namespace spulino::catalogs {

// The named colours the pages use, as the form designer names them.
enum class Color : std::uint8_t {
  clYellow,
  clLime,
  clGreen,
  clWhite,
  clSilver,
  clFuchsia,
  clMaroon,
  clBlue,
  clRed,
  clGray,
  clBlack,
};

struct Rgb {
  std::uint8_t red, green, blue;
};

// ColorName(Color::clFuchsia) → "clFuchsia".
constexpr std::string_view ColorName(Color color) {
  switch (color) {
    case Color::clYellow: return "clYellow";
    case Color::clLime: return "clLime";
    case Color::clGreen: return "clGreen";
    case Color::clWhite: return "clWhite";
    case Color::clSilver: return "clSilver";
    case Color::clFuchsia: return "clFuchsia";
    case Color::clMaroon: return "clMaroon";
    case Color::clBlue: return "clBlue";
    case Color::clRed: return "clRed";
    case Color::clGray: return "clGray";
    case Color::clBlack: return "clBlack";
  }
  return "";
}

// The colour as a German radio amateur names it, for a screen reader:
// GermanColorName(Color::clRed) → "rot", GermanColorName(Color::clMaroon) →
// "braun" (the darkest code colour, which the iron-powder makers call brown).
constexpr std::string_view GermanColorName(Color color) {
  switch (color) {
    case Color::clYellow: return "gelb";
    case Color::clLime: return "hellgrün";
    case Color::clGreen: return "grün";
    case Color::clWhite: return "weiß";
    case Color::clSilver: return "silbergrau";
    case Color::clFuchsia: return "magenta";
    case Color::clMaroon: return "braun";
    case Color::clBlue: return "blau";
    case Color::clRed: return "rot";
    case Color::clGray: return "grau";
    case Color::clBlack: return "schwarz";
  }
  return "";
}

// ColorRgb(Color::clFuchsia) → {255, 0, 255}.
constexpr Rgb ColorRgb(Color color) {
  switch (color) {
    case Color::clYellow: return {255, 255, 0};
    case Color::clLime: return {0, 255, 0};
    case Color::clGreen: return {0, 128, 0};
    case Color::clWhite: return {255, 255, 255};
    case Color::clSilver: return {192, 192, 192};
    case Color::clFuchsia: return {255, 0, 255};
    case Color::clMaroon: return {128, 0, 0};
    case Color::clBlue: return {0, 0, 255};
    case Color::clRed: return {255, 0, 0};
    case Color::clGray: return {128, 128, 128};
    case Color::clBlack: return {0, 0, 0};
  }
  return {0, 0, 0};
}

}  // namespace spulino::catalogs
