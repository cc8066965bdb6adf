// SPDX-License-Identifier: GPL-3.0-or-later
#include <array>

#include "forms/Forms.h"

namespace spulino::forms {
namespace {

using catalogs::Color;

// An empty Fill means Source::Parent, so nothing is painted and Panel1 shows behind the text. The
// clWhite that Fill carries as its default colour has no effect then.
constexpr Look kProductName{Fill{}, Color::clBlue, kArialBold, Align::Center};
constexpr Look kSmallPrint{Fill{}, Color::clBlack, kSansSerifBold};
// The last value turns on word wrap, since the credits are one long caption without a line break
// of their own and their label is 227 pixels wide.
constexpr Look kCredits{Fill{}, Color::clBlack, kSansSerifBold, Align::Center, true};

// Places in pixels in the box, or in Panel1 where the last column names it.
// clang-format off
constexpr auto kControls = std::to_array<ControlRow>({
    {"Panel1",      Kind::Panel,   {8, 8, 281, 161},   ""},
    {"ProgramIcon", Kind::Picture, {48, 32, 97, 65},   ":/spulino/about.svg", {}, {}, "Panel1"},
    {"Produktname", Kind::Label,   {40, 8, 212, 22},   "Spulino", kProductName, {}, "Panel1"},
    {"Version",     Kind::Label,   {168, 64, 80, 16},  "Version 1.0a", kSmallPrint, {}, "Panel1"},
    {"Credits",     Kind::Label,   {32, 104, 227, 26}, "Ringkerne und Luftspulen berechnet für Funkamateure",
     kCredits, {}, "Panel1"},
    {"Comments",    Kind::Label,   {121, 136, 50, 16}, "11/2000", kSmallPrint, {}, "Panel1"},
    {"OKButton",    Kind::Button,  {111, 178, 77, 27}, "OK", kSmallPrint},
});
// clang-format on

constexpr std::array<std::string_view, 1> kTabOrder{kAboutDefaultButton};

}  // namespace

const Form& AboutForm() {
  // The empty braces stand where the pages pass kHandlers, and no kFields table follows: the box
  // calculates nothing, and OKButton is the one control of its table that takes input.
  static constexpr Form form{"AboutBox", "Software für Funkamateure ", {0, 0, 298, 213}, kSystem, kControls, kTabOrder,
                             {}};
  return form;
}

}  // namespace spulino::forms
