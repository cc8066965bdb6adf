// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The look every window of the program shares: the same widget style and
// light palette on every desktop, so the pages' colours read as designed, and
// hints shown once the mouse has rested 300 ms.

namespace spulino::app {

inline constexpr int kHintDelayMs = 300;

// Idempotent; needs the QApplication.
void ApplyApplicationLook();

}  // namespace spulino::app
