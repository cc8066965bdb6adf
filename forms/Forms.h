// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The forms of the program as data: the six notebook pages, the about box
// and the main window that holds the pages. Both front ends build from these
// tables, so a change to a row changes the window and the web page alike.

#include <span>
#include <string_view>

#include "forms/ControlTable.h"

namespace spulino::forms {

// A page or dialog: its controls, the focus order of its inputs, the core's
// recalculations (pages/Handlers.h) its inputs call, and its fields: every
// input and output with its caption and unit, in reading order (the inputs in
// tab order, then the results), which is how a narrow screen shows the page.
struct Form {
  std::string_view name;     // "IronPowderPage", "AboutBox"
  std::string_view caption;  // the tab's caption or the dialog's title
  Place area;                // the client area the rows are placed in
  FontSpec font;             // the form's font, which its controls inherit
  std::span<const ControlRow> controls;
  std::span<const std::string_view> tabOrder;  // the focusable controls, in order
  std::span<const std::string_view> handlers;  // names of the core's recalculations
  std::span<const Field> fields{};
};

// The client area of a notebook page, in which the page tables place their rows.
inline constexpr Place kPageArea{0, 0, 559, 290};

// The six pages, in tab order; their tabs' captions are the forms' captions.
const Form& IronPowderForm();   // "Eisenpulver T..-..", ComboBox1Change
const Form& FerriteForm();      // "Ferrit FT..-..", ComboBox5Change
const Form& SiferritForm();     // "SIFERRIT", ComboBox3Change
const Form& UnknownCoreForm();  // "unbekannte Kerne", Edit4Change
const Form& AirCoilForm();      // "Luftspulen", Edit8Change and Edit14Change
const Form& ChokeForm();        // "Drosseln", ComboBox7Change
std::span<const Form* const> PageForms();

// "Software für Funkamateure ": the modeless about box; OKButton is its
// default button and hides it.
const Form& AboutForm();
inline constexpr std::string_view kAboutDefaultButton = "OKButton";

// A top-level item of the main menu; "&" marks the access key.
struct MenuItem {
  enum class Command { ShowAbout, ShowHelp };
  std::string_view name;
  std::string_view caption;
  Command command;
};

// The main window Form1: title, client area, the menu and the notebook with
// the page forms as its tabs.
struct MainForm {
  std::string_view name;
  std::string_view title;
  Place area;  // the designed outer size of 594 × 384 less the frame, caption and menu it had
  FontSpec font;
  std::string_view menuName;
  std::span<const MenuItem> menu;
  std::string_view notebookName;
  Place notebookPlace;
  FontSpec tabFont;
};
const MainForm& MainWindowForm();

}  // namespace spulino::forms
