#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the release and starts Spulino; arguments go
# to the program. Installs and builds only what the program needs (no tests,
# no pagecalc, no benchmarks), so that the first start comes soon.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

scripts/setup.sh --run
cmake --preset release -DSPULINO_BUILD_TESTS=OFF
cmake --build --preset release -j "$(nproc)" --target spulino spulino_help
exec build/release/app/spulino "$@"
