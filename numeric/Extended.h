// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The extended-precision type the core computes in: the x87 hardware where
// long double is that format, a software implementation with the same bits
// everywhere else (chosen by the SPULINO_EXTENDED configure option).

#if defined(SPULINO_EXTENDED_SOFTWARE)
#include "numeric/SoftwareExtended.h"
#else
#include "numeric/HardwareExtended.h"
#endif

namespace spulino::numeric {

#if defined(SPULINO_EXTENDED_SOFTWARE)
using Extended = SoftwareExtended;
#else
using Extended = HardwareExtended;
#endif

}  // namespace spulino::numeric
