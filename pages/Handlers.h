// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every page recalculation by its handler name, with the inputs it reads, so
// that the window and the headless driver serve all pages through one table.

#include <span>
#include <string_view>

#include "numeric/InputLocale.h"
#include "pages/Recalculation.h"

namespace spulino::pages {

struct HandlerInputs {
  std::span<const int> selections;          // one per Handler::lists entry, −1 = nothing selected
  std::span<const std::string_view> texts;  // one per Handler::edits entry, UTF-8
  numeric::InputLocale locale;
};

struct Handler {
  std::string_view name;                    // "ComboBox1Change"
  std::span<const std::string_view> lists;  // the drop-down lists it reads
  std::span<const int> listSizes;           // their item counts: a selection is −1 or below this
  std::span<const std::string_view> edits;  // the edits it reads
  // Requires selections.size() == lists.size(), texts.size() == edits.size()
  // and every selection in range.
  Recalculation (*recalculate)(const HandlerInputs& inputs);
};

// The seven handlers: ComboBox1Change, ComboBox5Change, ComboBox3Change,
// Edit4Change, Edit8Change, Edit14Change, ComboBox7Change, in page order.
std::span<const Handler> AllHandlers();

// FindHandler("Edit4Change") → its entry; an unknown name → nullptr.
const Handler* FindHandler(std::string_view name);

}  // namespace spulino::pages
