#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds everything with warnings as errors and runs
# every check: what CI runs.
#
#   scripts/test.sh                 all stages, in order
#   scripts/test.sh build ctest     only the stages named
#
# SPULINO_BUILD_DIR chooses the build folder of the dev preset (default
# build/dev), SPULINO_ASAN_BUILD_DIR that of the asan preset (default
# build/asan), SPULINO_SOFTWARE_BUILD_DIR that of the software preset (default
# build/software), SPULINO_FUZZ_BUILD_DIR that of the fuzzer (default build/fuzz),
# SPULINO_WASM_BUILD_DIR that of the wasm preset (default build/wasm).
# SPULINO_JOBS caps the parallel jobs (default: every processor).
# A new stage is a function stage_<name> and its name in STAGES.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

BUILD_DIR=${SPULINO_BUILD_DIR:-build/dev}
ASAN_BUILD_DIR=${SPULINO_ASAN_BUILD_DIR:-build/asan}
SOFTWARE_BUILD_DIR=${SPULINO_SOFTWARE_BUILD_DIR:-build/software}
WASM_BUILD_DIR=${SPULINO_WASM_BUILD_DIR:-build/wasm}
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
  dpkg-deb -f build/arm64/spulino_*_arm64.deb Package Architecture Maintainer Depends
}

# The core, pagecalc and the web page in WebAssembly, tested under node; pagecalc
# must answer exactly as the native one of the dev tree (built here if need be).
stage_wasm() {
  cmake --preset dev -B "$BUILD_DIR" >/dev/null
  cmake --build "$BUILD_DIR" -j "$JOBS" --target pagecalc
  local native
  native=$(cd "$BUILD_DIR" && pwd)/tools/pagecalc/pagecalc
  cmake --preset wasm -B "$WASM_BUILD_DIR" -DSPULINO_NATIVE_PAGECALC="$native"
  cmake --build "$WASM_BUILD_DIR" -j "$JOBS"
  ctest --test-dir "$WASM_BUILD_DIR" -j "$JOBS" --output-on-failure
}

# A minute of fuzzing, half the core from the worked examples, half the software
# extended type against the x87; scripts/fuzz.sh runs longer.
stage_fuzz() { scripts/fuzz.sh 60; }

# The C++ files of the checkout, as the repository's .clang-format wants them, and
# the licence line of every source and script file.
stage_format() {
  local files
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    files=$(git ls-files -- '*.cpp' '*.h')
  else
    files=$(find . -path ./build -prune -o \( -name '*.cpp' -o -name '*.h' \) -print)
  fi
  echo "$files" | xargs -d '\n' clang-format --dry-run --Werror
  stage_licence
}

# Every source and script file names its licence in its first lines, so that a
# new file cannot slip in without it.
stage_licence() {
  local files missing=()
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    files=$(git ls-files -- '*.cpp' '*.h' '*.py' '*.sh' '*.cmake' '*CMakeLists.txt' '*.js' '*.mjs' '*.css' \
      '*.html' .ci/run)
  else
    files=$(find . \( -path ./build -o -path '*/node_modules' \) -prune -o -type f \( -name '*.cpp' -o -name '*.h' \
      -o -name '*.py' -o -name '*.sh' -o -name '*.cmake' -o -name CMakeLists.txt -o -name '*.js' -o -name '*.mjs' \
      -o -name '*.css' -o -name '*.html' \) -print; echo ./.ci/run)
  fi
  while IFS= read -r file; do
    head -n 3 "$file" | grep -q 'SPDX-License-Identifier: GPL-3.0-or-later' || missing+=("$file")
  done <<<"$files"
  if ((${#missing[@]})); then
    echo "test.sh: no SPDX-License-Identifier line in: ${missing[*]}" >&2
    return 1
  fi
}

STAGES=(setup build ctest asan software arm64 wasm fuzz format)

for stage in "${@:-${STAGES[@]}}"; do
  if ! declare -F "stage_$stage" >/dev/null; then
    echo "test.sh: no stage '$stage'; the stages are: ${STAGES[*]}" >&2
    exit 2
  fi
  echo "=== $stage"
  "stage_$stage"
done
echo "=== all passed"
