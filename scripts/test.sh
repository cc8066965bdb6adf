#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors and runs
# every check: what CI runs.
#
#   scripts/test.sh                 all stages, in order
#   scripts/test.sh build ctest     only the stages named
#
# SPULINO_BUILD_DIR chooses the build folder of the dev preset (default
# build/dev), SPULINO_ASAN_BUILD_DIR that of the asan preset (default
# build/asan), SPULINO_SOFTWARE_BUILD_DIR that of the software preset (default
# build/software), SPULINO_FUZZ_BUILD_DIR that of the fuzzer (default build/fuzz).
# SPULINO_JOBS caps the parallel jobs (default: every processor).
# A new stage is a function stage_<name> and its name in STAGES.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

BUILD_DIR=${SPULINO_BUILD_DIR:-build/dev}
ASAN_BUILD_DIR=${SPULINO_ASAN_BUILD_DIR:-build/asan}
SOFTWARE_BUILD_DIR=${SPULINO_SOFTWARE_BUILD_DIR:-build/software}
JOBS=${SPULINO_JOBS:-$(nproc)}

stage_setup() { scripts/setup.sh arm64; }

stage_build() {
  cmake --preset dev -B "$BUILD_DIR"
  cmake --build "$BUILD_DIR" -j "$JOBS"
}

stage_ctest() { ctest --test-dir "$BUILD_DIR" -j "$JOBS" --output-on-failure; }

# The core's tests once more under AddressSanitizer and UndefinedBehaviorSanitizer;
# the extended type's operand sweeps at a tenth, the full sweep ran in ctest.
stage_asan() {
  cmake --preset asan -B "$ASAN_BUILD_DIR"
  cmake --build "$ASAN_BUILD_DIR" -j "$JOBS"
  SPULINO_TEST_SCALE=10 ctest --test-dir "$ASAN_BUILD_DIR" -j "$JOBS" --output-on-failure
}

# The core, pagecalc and the reference comparison once more on the software
# extended type, which other processors use: the same bits as the x87.
stage_software() {
  cmake --preset software -B "$SOFTWARE_BUILD_DIR"
  cmake --build "$SOFTWARE_BUILD_DIR" -j "$JOBS"
  ctest --test-dir "$SOFTWARE_BUILD_DIR" -j "$JOBS" --output-on-failure
}

# The arm64 cross build with its tests under qemu (the core's tests scaled down by
# the preset); its pagecalc must answer exactly as the dev tree's, built here if
# need be. Then its .deb (named, like its control file, by the architecture).
stage_arm64() {
  cmake --preset dev -B "$BUILD_DIR" >/dev/null
  cmake --build "$BUILD_DIR" -j "$JOBS" --target pagecalc
  local native
  native=$(cd "$BUILD_DIR" && pwd)/tools/pagecalc/pagecalc
  cmake --preset arm64 -DSPULINO_NATIVE_PAGECALC="$native"
  cmake --build --preset arm64 -j "$JOBS"
  ctest --preset arm64 -j "$JOBS"
  rm -f build/arm64/spulino_*.deb
  (cd build/arm64 && cpack -G DEB)
  dpkg-deb -f build/arm64/spulino_*_arm64.deb Package Architecture Depends
}

# A minute of fuzzing, half the core from the worked examples, half the software
# extended type against the x87; scripts/fuzz.sh runs longer.
stage_fuzz() { scripts/fuzz.sh 60; }

# The C++ files of the checkout, as the repository's .clang-format wants them.
stage_format() {
  local files
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    files=$(git ls-files -- '*.cpp' '*.h')
  else
    files=$(find . -path ./build -prune -o \( -name '*.cpp' -o -name '*.h' \) -print)
  fi
  echo "$files" | xargs -d '\n' clang-format --dry-run --Werror
}

STAGES=(setup build ctest asan software arm64 fuzz format)

for stage in "${@:-${STAGES[@]}}"; do
  if ! declare -F "stage_$stage" >/dev/null; then
    echo "test.sh: no stage '$stage'; the stages are: ${STAGES[*]}" >&2
    exit 2
  fi
  echo "=== $stage"
  "stage_$stage"
done
echo "=== all passed"
