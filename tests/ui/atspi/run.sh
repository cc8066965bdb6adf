#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads the real program as a screen reader does: a virtual X server with a
# window manager, a private D-Bus session with its own accessibility bus, and
# read_window.py driving and reading the window through AT-SPI.
#
#   tests/ui/atspi/run.sh path/to/spulino
#   tests/ui/atspi/run.sh qemu-aarch64-static -L / path/to/spulino   a program built for another processor
#
# Exits 77 (skipped) when a tool it needs is missing; scripts/setup.sh
# installs them all.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
program=("$@")  # the program's command line

skip() {
  echo "atspi: skipped, $1" >&2
  exit 77
}

for tool in Xvfb openbox xdotool xprop dbus-run-session; do
  command -v "$tool" >/dev/null || skip "$tool is missing"
done
launcher=
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
  [[ -x $candidate ]] && launcher=$candidate && break
done
[[ -n $launcher ]] || skip "at-spi-bus-launcher is missing"
python=
for candidate in python3 /usr/bin/python3; do
  if "$candidate" -c 'import pyatspi' 2>/dev/null; then python=$candidate && break; fi
done
[[ -n $python ]] || skip "no python3 with pyatspi"

# The rest runs inside a D-Bus session of its own.
if [[ -z ${SPULINO_ATSPI_INSIDE:-} ]]; then
  export SPULINO_ATSPI_INSIDE=1 SPULINO_ATSPI_LAUNCHER=$launcher SPULINO_ATSPI_PYTHON=$python
  exec dbus-run-session -- "${BASH_SOURCE[0]}" "${program[@]}"
fi

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A display number nobody uses, told by the server once it accepts clients.
mkfifo "$work/display"
exec {displayfd}<>"$work/display"
Xvfb -displayfd "$displayfd" -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
if ! read -r -t 10 -u "$displayfd" display; then
  cat "$work/xvfb.log" >&2
  exit 1
fi
export DISPLAY=:$display

openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
# The window manager gives the program's window the focus only if it runs first.
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done
"$SPULINO_ATSPI_LAUNCHER" --launch-immediately >"$work/bus.log" 2>&1 &
pids+=($!)

export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
# The German window the reader's expectations are written for, whatever this machine's language.
LANGUAGE=de QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "${program[@]}" >"$work/program.log" 2>&1 &
pids+=($!)

if ! "$SPULINO_ATSPI_PYTHON" "$here/read_window.py"; then
  for log in "$work"/*.log; do echo "--- $(basename "$log")" && cat "$log"; done >&2
  exit 1
fi
