#!/usr/bin/env bash
# Installs the Debian 12 packages that building, testing and running Spulino
# need, and the de_DE.UTF-8 locale. Does nothing when all is in place, so it
# is safe to run before every build. Needs root, or sudo.
#
#   scripts/setup.sh         everything: the program, its tests and checks
#   scripts/setup.sh --run   only what building and running the program needs
set -euo pipefail

RUN_PACKAGES=(
  # compiler and build
  g++ cmake ninja-build
  # the window: Qt 6, SVG icons, fonts standing in for the original ones
  qt6-base-dev qt6-svg-dev libqt6svg6 fonts-liberation2 fonts-dejavu-core
  # the pagecalc driver, configured with the program
  nlohmann-json3-dev
)
CHECK_PACKAGES=(
  pkg-config
  # the core's tests
  libgtest-dev googletest libgmock-dev libbenchmark-dev libmpfr-dev libgmp-dev python3 locales
  # the accessibility tests: Qt's platform interface, and a screen reader's view through AT-SPI
  qt6-base-private-dev at-spi2-core python3-pyatspi dbus-daemon openbox xdotool x11-utils
  # window tests under a virtual X server, screenshots, desktop files, the .deb
  xvfb xauth desktop-file-utils appstream librsvg2-bin dpkg-dev
  # fuzzing, sanitizers, instruction counts, the format check
  clang libclang-rt-14-dev valgrind clang-format
  # the web page: its fonts subset at build time, its tests in headless Chromium
  python3-fonttools python3-brotli chromium
)
case "${1:-}" in
  --run) PACKAGES=("${RUN_PACKAGES[@]}") ;;
  "") PACKAGES=("${RUN_PACKAGES[@]}" "${CHECK_PACKAGES[@]}") ;;
  *)
    echo "usage: setup.sh [--run]" >&2
    exit 2
    ;;
esac
# A test runs the core under a process locale whose decimal point is ",".
COMMA_LOCALE=de_DE.UTF-8

as_root() {
  if [[ $EUID -eq 0 ]]; then
    "$@"
  elif command -v sudo >/dev/null; then
    sudo "$@"
  else
    echo "setup.sh: needs root (or sudo) to run: $*" >&2
    exit 1
  fi
}

# Installed for this machine's architecture (or for all): with a second
# architecture added, a package can be listed once for each.
native=$(dpkg --print-architecture)
missing=()
for package in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${db:Status-Status} ${Architecture}\n' "$package" 2>/dev/null |
    grep -qE "^installed ($native|all)\$"; then
    missing+=("$package")
  fi
done

if ((${#missing[@]})); then
  echo "setup.sh: installing ${missing[*]}"
  as_root apt-get update
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi

if [[ ${1:-} != --run ]] && ! locale -a | grep -qix 'de_DE\.utf-\?8'; then
  echo "setup.sh: generating the locale $COMMA_LOCALE"
  if grep -q "^# *$COMMA_LOCALE UTF-8" /etc/locale.gen; then
    as_root sed -i "s/^# *\($COMMA_LOCALE UTF-8\)/\1/" /etc/locale.gen
  elif ! grep -q "^$COMMA_LOCALE UTF-8" /etc/locale.gen; then
    echo "$COMMA_LOCALE UTF-8" | as_root tee -a /etc/locale.gen >/dev/null
  fi
  as_root locale-gen
fi

# The browser tests' tooling (playwright-core, no browser of its own), pinned by its lock file.
web_tests=$(cd "$(dirname "$0")/../tests/web" && pwd)
if [[ ${1:-} != --run ]] && { [[ ! -d $web_tests/node_modules/playwright-core ]] ||
  [[ $web_tests/package-lock.json -nt $web_tests/node_modules ]]; }; then
  if ! command -v npm >/dev/null; then
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends npm
  fi
  echo "setup.sh: installing the browser tests' npm packages in tests/web"
  (cd "$web_tests" && npm ci --no-audit --no-fund --ignore-scripts)
fi
