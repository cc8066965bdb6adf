#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzzers with clang (ASan + UBSan + coverage) in a tree of its own
# and runs them for a while, the given time split between the two: the core's
# recalculations from the worked examples, and the software extended type
# against the x87.
#
#   scripts/fuzz.sh         ten minutes
#   scripts/fuzz.sh 60      one minute, what CI runs
#
# SPULINO_FUZZ_BUILD_DIR chooses the tree (default build/fuzz). The corpora
# grow in <tree>/corpus and <tree>/extended_corpus from run to run; an input
# that breaks an invariant is written to <tree>/findings/ and the script fails.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

RUN_SECONDS=${1:-600}
BUILD_DIR=${SPULINO_FUZZ_BUILD_DIR:-build/fuzz}

CC=clang CXX=clang++ cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSPULINO_BUILD_FUZZERS=ON -DSPULINO_BUILD_GUI=OFF -DSPULINO_BUILD_TESTS=OFF >/dev/null
cmake --build "$BUILD_DIR" --target recalculation_fuzzer recalculation_fuzz_seeds extended_fuzzer
"$BUILD_DIR/fuzz/recalculation_fuzz_seeds" "$BUILD_DIR/seeds"
mkdir -p "$BUILD_DIR/corpus" "$BUILD_DIR/extended_corpus" "$BUILD_DIR/findings"
EXTENDED_SECONDS=$((RUN_SECONDS / 2))
# A single input that takes seconds is a hang, not slowness.
"$BUILD_DIR/fuzz/recalculation_fuzzer" -max_total_time="$((RUN_SECONDS - EXTENDED_SECONDS))" -timeout=10 \
  -print_final_stats=1 -artifact_prefix="$BUILD_DIR/findings/" "$BUILD_DIR/corpus" "$BUILD_DIR/seeds"
"$BUILD_DIR/fuzz/extended_fuzzer" -max_total_time="$EXTENDED_SECONDS" -timeout=10 -print_final_stats=1 \
  -artifact_prefix="$BUILD_DIR/findings/extended-" "$BUILD_DIR/extended_corpus"
