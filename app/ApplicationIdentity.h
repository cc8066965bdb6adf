// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the desktop knows the program by, set once before its first window:
// the name "Spulino" (also the message boxes' title), the desktop file
// spulino.desktop and the window icon, which is drawn only when a size of it
// is first needed.

namespace spulino::app {

// Needs the QApplication.
void SetApplicationIdentity();

}  // namespace spulino::app
