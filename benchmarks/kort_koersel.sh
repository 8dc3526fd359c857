#!/usr/bin/env bash
# One short run of a benchmark (its small size) in folders of its own: home, settings, runtime and
# temporary folders made for the run, no screen but the offscreen one, and a printer system where no
# printer answers, so that the machine's own are never met. Usage: kort_koersel.sh <program> [arguments]
set -euo pipefail
rod=$(mktemp -d "${TMPDIR:-/tmp}/quarel-benchmark.XXXXXX")
trap 'rm -rf "$rod"' EXIT
mkdir -p "$rod/home" "$rod/config" "$rod/data" "$rod/cache" "$rod/runtime" "$rod/tmp"
chmod 700 "$rod/runtime"
umask 022
cd "$rod/home"
exec env -u DISPLAY -u WAYLAND_DISPLAY -u LPDEST -u PRINTER \
  HOME="$rod/home" XDG_CONFIG_HOME="$rod/config" XDG_DATA_HOME="$rod/data" XDG_CACHE_HOME="$rod/cache" \
  XDG_RUNTIME_DIR="$rod/runtime" TMPDIR="$rod/tmp" CUPS_SERVER="$rod/cups.sock" QT_QPA_PLATFORM=offscreen \
  QUAREL_BENCHMARK_KORT=1 "$@"
