#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds a release tree with the benchmarks, and a second one of the core on
# the software extended type, runs all of them and prints one table
# (benchmark, median, target, met?) and the machine it ran on.
#
#   scripts/bench.sh
#
# SPULINO_BENCH_BUILD_DIR chooses the tree (default build/bench), with the
# software tree beside it (its name + "-software"). The window benchmarks run
# on Qt's offscreen platform; start-up also on a private Xvfb when it is
# installed, and is counted by callgrind too when valgrind is.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

BUILD_DIR=${SPULINO_BENCH_BUILD_DIR:-build/bench}
SOFTWARE_BUILD_DIR=$BUILD_DIR-software

cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSPULINO_BUILD_BENCHMARKS=ON \
  -DSPULINO_BUILD_TESTS=OFF >/dev/null
cmake --build "$BUILD_DIR" --target core_bench extended_bench window_bench startup_probe >/dev/null
cmake -S . -B "$SOFTWARE_BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSPULINO_BUILD_BENCHMARKS=ON \
  -DSPULINO_BUILD_TESTS=OFF -DSPULINO_BUILD_GUI=OFF -DSPULINO_EXTENDED=software >/dev/null
cmake --build "$SOFTWARE_BUILD_DIR" --target core_bench >/dev/null

# Qt wants a private runtime folder; one of the tree's own keeps the session out.
export XDG_RUNTIME_DIR="$PWD/$BUILD_DIR/xdg-runtime"
mkdir -p "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=offscreen DBUS_SESSION_BUS_ADDRESS=disabled:
bench/run_benchmarks.py "$BUILD_DIR/bench" "$SOFTWARE_BUILD_DIR/bench"
