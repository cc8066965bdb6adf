#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the web page (the wasm preset) and serves it on this machine only,
# printing the address to open in a browser. Ctrl+C stops the server.
#
#   scripts/web.sh          serves on port 8000
#   scripts/web.sh PORT     serves on PORT
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

port=${1:-8000}
scripts/setup.sh --web
cmake --preset wasm
cmake --build --preset wasm --target spulino_site -j "$(nproc)"
echo "web.sh: Spulino is at http://127.0.0.1:$port/ (only on this machine; Ctrl+C stops it)"
exec python3 -m http.server --bind 127.0.0.1 --directory build/wasm/site "$port"
