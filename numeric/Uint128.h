// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The compiler's 128-bit unsigned integer (GCC and clang), for exact
// products and quotients of 64-bit significands.

namespace spulino::numeric {

__extension__ using Uint128 = unsigned __int128;

}  // namespace spulino::numeric
