// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// MakeFont maps each designer font of the forms to an installed look-alike;
// nothing else in the program names a font family.

#include <QFont>

#include "forms/Fonts.h"

namespace spulino::ui {

// MakeFont({Face::Arial, 19, true}) → bold "Liberation Sans" of 19 px (a
// metric twin of Arial), falling back to "DejaVu Sans" where it is missing.
QFont MakeFont(forms::FontSpec spec);

}  // namespace spulino::ui
