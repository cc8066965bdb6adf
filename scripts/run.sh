#!/usr/bin/env bash
# Installs what is missing, builds the release and starts Spulino; arguments go
# to the program.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

scripts/setup.sh
cmake --preset release
cmake --build --preset release -j "$(nproc)"
exec build/release/app/spulino "$@"
