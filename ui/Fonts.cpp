// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Fonts.h"

#include <QStringList>

namespace spulino::ui {
namespace {

using forms::Face;

// Liberation Sans keeps Arial's widths, so the designed places hold; it is
// also the nearest match for the proportional "System" and "MS Sans Serif".
// DejaVu Sans is on every Debian desktop and has the ohm sign.
QStringList FamiliesFor(Face face) {
  switch (face) {
    case Face::System:
    case Face::MsSansSerif:
    case Face::Arial: return {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
    case Face::Symbol: return {QStringLiteral("DejaVu Sans")};
  }
  return {};
}

}  // namespace

QFont MakeFont(forms::FontSpec spec) {
  QFont font;
  font.setFamilies(FamiliesFor(spec.face));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(spec.pixelSize);
  font.setBold(spec.bold);
  return font;
}

}  // namespace spulino::ui
