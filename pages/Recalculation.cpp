// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/Recalculation.h"

namespace spulino::pages {

std::string_view PropertyName(Property property) {
  switch (property) {
    case Property::Caption: return "Caption";
    case Property::Color: return "Color";
    case Property::ShowHint: return "ShowHint";
    case Property::Enabled: return "Enabled";
    case Property::Curve: return "Curve";
  }
  return "";
}

}  // namespace spulino::pages
