// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace spulino::numeric {

// What the core needs to know of the user's locale; read once at start-up by
// the window layer and passed in, never looked up inside the core.
struct InputLocale {
  char32_t decimalSeparator = U'.';
};

}  // namespace spulino::numeric
