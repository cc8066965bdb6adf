#pragma once

// The fonts the forms were designed with, by name and pixel size. MakeFont
// maps each designer name to an installed look-alike; nothing else in the
// program names a font family.

#include <QFont>

namespace spulino::ui {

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

// MakeFont({Face::Arial, 19, true}) → bold "Liberation Sans" of 19 px (a
// metric twin of Arial), falling back to "DejaVu Sans" where it is missing.
QFont MakeFont(FontSpec spec);

}  // namespace spulino::ui
