#pragma once

#include <string_view>

#include "pages/Recalculation.h"

namespace spulino::pages {

// The two states of a catalog page's message field and its wanted-inductance
// edit: not made → "Dieser Typ wird nicht gefertigt!" on clFuchsia, hint
// shown, edit disabled; made → empty on clSilver, no hint, edit enabled.
inline void ShowPairState(Recalculator& out, std::string_view messageLabel, std::string_view inductanceEdit,
                          bool made) {
  out.Caption(messageLabel, made ? "" : "Dieser Typ wird nicht gefertigt!");
  out.Color(messageLabel, made ? catalogs::Color::clSilver : catalogs::Color::clFuchsia);
  out.ShowHint(messageLabel, !made);
  out.Enabled(inductanceEdit, made);
}

}  // namespace spulino::pages
