#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The README's two commands on a fresh, minimal Debian 12: bootstraps one (debootstrap
# --variant=minbase, plus git) into a temporary folder, clones this repository's committed HEAD
# into it and runs there scripts/run.sh (offscreen; the program must still run a few seconds after
# it started, then it is stopped) and scripts/test.sh, printing each one's result and time. Takes
# long (every package is downloaded, then every stage runs), so it is not part of CI. Needs root.
#
#   scripts/fresh-debian.sh
#
# The logs go to build/fresh-debian/ (bootstrap.log, run.log, test.log, each line of the last two
# after the seconds since its command started). SPULINO_JOBS is passed on to test.sh;
# SPULINO_FRESH_CPUS (e.g. 0,1) pins both commands to those processors with taskset;
# SPULINO_FRESH_MIRROR names the Debian mirror (default http://deb.debian.org/debian). The
# chroot gets only this machine's extra certificate authorities (/usr/local/share/ca-certificates
# and the file NODE_EXTRA_CA_CERTS names), so that its package clients reach the same registries.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

if [[ $EUID -ne 0 ]]; then
  echo "fresh-debian.sh: needs root (debootstrap, chroot, mount)" >&2
  exit 1
fi
if ! command -v debootstrap >/dev/null; then
  echo "fresh-debian.sh: needs debootstrap (Debian package debootstrap)" >&2
  exit 1
fi

mirror=${SPULINO_FRESH_MIRROR:-http://deb.debian.org/debian}
logs=$root/build/fresh-debian
mkdir -p "$logs"
head=$(git -C "$root" rev-parse HEAD)
chroot_dir=$(mktemp -d "${TMPDIR:-/tmp}/spulino-fresh-debian.XXXXXX")
mounted=()

# Everything the chroot holds ends with the script, also on failure or Ctrl+C: its processes first
# (only those whose root is this chroot), then the mounts, newest first; the folder is removed
# only when nothing is mounted in it any more, and never across a file system boundary.
cleanup() {
  local process index
  for process in /proc/[0-9]*; do
    if [[ $(readlink "$process/root" 2>/dev/null) == "$chroot_dir" ]]; then
      kill -KILL "${process#/proc/}" 2>/dev/null || true
    fi
  done
  sleep 1
  for ((index = ${#mounted[@]} - 1; index >= 0; index--)); do
    umount "${mounted[index]}" 2>/dev/null || umount -l "${mounted[index]}" || true
  done
  if grep -q " $chroot_dir/" /proc/mounts; then
    echo "fresh-debian.sh: still mounted below $chroot_dir, left in place" >&2
  else
    rm -rf --one-file-system "$chroot_dir"
  fi
}
trap cleanup EXIT
trap 'exit 130' INT TERM

mount_in_chroot() { # mount_in_chroot TARGET MOUNT-ARGUMENTS...
  local target=$chroot_dir$1
  shift
  mkdir -p "$target"
  mount "$@" "$target"
  mounted+=("$target")
}

# elapsed START: the seconds since START (from date +%s).
elapsed() { echo $(($(date +%s) - $1)); }

# stamp START: each line of standard input after the seconds since START.
stamp() {
  local line
  while IFS= read -r line; do
    printf '%5d %s\n' "$(elapsed "$1")" "$line"
  done
}

# in_chroot COMMAND...: COMMAND in the chroot, in a login-like environment with nothing of this
# shell's. It replaces the calling (sub)shell, so that the caller's $! is the command's process.
in_chroot() {
  local environment=(HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
    LANG=C.UTF-8 TERM=dumb)
  [[ -n ${SPULINO_JOBS:-} ]] && environment+=("SPULINO_JOBS=$SPULINO_JOBS")
  [[ -n ${node_ca:-} ]] && environment+=("NODE_EXTRA_CA_CERTS=$node_ca")
  local pin=()
  [[ -n ${SPULINO_FRESH_CPUS:-} ]] && pin=(taskset -c "$SPULINO_FRESH_CPUS")
  exec "${pin[@]}" chroot "$chroot_dir" /usr/bin/env -i "${environment[@]}" "$@"
}

echo "fresh-debian.sh: bootstrapping Debian 12 (minbase, git) into $chroot_dir"
start=$(date +%s)
debootstrap --variant=minbase --include=git,ca-certificates bookworm "$chroot_dir" "$mirror" \
  >"$logs/bootstrap.log" 2>&1 || {
  tail -n 20 "$logs/bootstrap.log" >&2
  exit 1
}
# A Debian 12 as its installer leaves it: with its updates and security suites.
cat >"$chroot_dir/etc/apt/sources.list" <<EOF
deb $mirror bookworm main
deb $mirror bookworm-updates main
deb http://deb.debian.org/debian-security bookworm-security main
EOF
# No service starts inside the chroot (dbus and the like, as packages install).
printf '#!/bin/sh\nexit 101\n' >"$chroot_dir/usr/sbin/policy-rc.d"
chmod +x "$chroot_dir/usr/sbin/policy-rc.d"

if compgen -G '/usr/local/share/ca-certificates/*' >/dev/null; then
  cp -r /usr/local/share/ca-certificates/. "$chroot_dir/usr/local/share/ca-certificates/"
fi
node_ca=
if [[ -n ${NODE_EXTRA_CA_CERTS:-} && -f $NODE_EXTRA_CA_CERTS ]]; then
  node_ca=/usr/local/share/spulino-node-extra-ca.pem
  cp "$NODE_EXTRA_CA_CERTS" "$chroot_dir$node_ca"
fi

mount_in_chroot /proc -t proc proc
mount_in_chroot /sys --bind /sys
mount_in_chroot /dev --bind /dev
mount_in_chroot /dev/pts --bind /dev/pts
mount_in_chroot /dev/shm --bind /dev/shm
chroot "$chroot_dir" update-ca-certificates >>"$logs/bootstrap.log" 2>&1

git clone --quiet --no-checkout "$root" "$chroot_dir/root/spulino"
git -C "$chroot_dir/root/spulino" checkout --quiet --detach "$head"
echo "fresh-debian.sh: bootstrapped in $(elapsed "$start") s; the tree is $head"

# scripts/run.sh: it installs and builds, then execs the program in its own process. Done when that
# process runs the program and still does a few seconds later.
start=$(date +%s)
in_chroot QT_QPA_PLATFORM=offscreen /root/spulino/scripts/run.sh > >(stamp "$start" >"$logs/run.log") 2>&1 &
run_pid=$!
run_result="failed (see $logs/run.log)"
while kill -0 "$run_pid" 2>/dev/null; do
  if [[ $(readlink "/proc/$run_pid/exe" 2>/dev/null) == */build/release/app/spulino ]]; then
    started=$(elapsed "$start")
    sleep 5
    if [[ $(readlink "/proc/$run_pid/exe" 2>/dev/null) == */build/release/app/spulino ]]; then
      run_result="passed: the program started after $started s and still ran 5 s later"
    fi
    kill "$run_pid" 2>/dev/null || true
    break
  fi
  sleep 1
done
wait "$run_pid" 2>/dev/null || true
echo "fresh-debian.sh: scripts/run.sh $run_result"

start=$(date +%s)
if in_chroot /root/spulino/scripts/test.sh 2>&1 | stamp "$start" >"$logs/test.log"; then
  test_result=passed
else
  test_result="failed (see $logs/test.log)"
fi
echo "fresh-debian.sh: scripts/test.sh $test_result in $(elapsed "$start") s; its stages began at (s):"
grep -E '^ *[0-9]+ === ' "$logs/test.log" | sed 's/^/  /'
[[ $run_result == passed* && $test_result == passed ]]
