# SPDX-License-Identifier: GPL-3.0-or-later
# Cross build for 64-bit ARM Linux with Debian's cross compilers and the arm64 multiarch packages
# (qt6-base-dev:arm64 and friends beside the native ones). Qt's moc, rcc and uic are the host's; the
# tests run under qemu user emulation, so ctest and gtest_discover_tests run arm64 binaries unchanged.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

# Qt's build tools come from the native Qt under /usr.
set(QT_HOST_PATH /usr CACHE PATH "Prefix of the host Qt whose tools run at build time")

# pkg-config must read the arm64 .pc files only, not the host's.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/pkgconfig:/usr/share/pkgconfig)

# The programs run with the arm64 loader and libraries of the multiarch packages (/lib/aarch64-linux-gnu),
# the ones Qt was built against. "-L /" keeps qemu from looking elsewhere first: the cross compiler's own C
# library under /usr/aarch64-linux-gnu can be an older point release, and its loader with the newer libc
# hangs in symbol lookup.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64-static;-L;/)
