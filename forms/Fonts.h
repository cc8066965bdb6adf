// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The fonts the forms were designed with, by name and pixel size. Each front
// end maps a designer name to a look-alike it has (ui/Fonts.h, the web page's
// style sheet); nothing in the tables names a font family.

namespace spulino::forms {

enum class Face { System, MsSansSerif, Arial, Symbol };

struct FontSpec {
  Face face;
  int pixelSize;
  bool bold = false;
};

inline constexpr FontSpec kSystem{Face::System, 13};
inline constexpr FontSpec kSystemBold{Face::System, 13, true};
inline constexpr FontSpec kSansSerif{Face::MsSansSerif, 11};
inline constexpr FontSpec kSansSerifBold{Face::MsSansSerif, 11, true};
inline constexpr FontSpec kArial{Face::Arial, 19};
inline constexpr FontSpec kArialBold{Face::Arial, 19, true};
// The form designer's "W" in "Symbol"; the label shows "Ω" in a font that has it.
inline constexpr FontSpec kOhmFont{Face::Symbol, 21, true};

}  // namespace spulino::forms
