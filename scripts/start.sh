#!/usr/bin/env bash
# Installs what is missing, builds the suite and starts the tax module.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
source "$root/scripts/compiler_cache.sh"

build="$root/build/release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUAREL_BUILD_TESTS=OFF "${compiler_cache_options[@]}"
cmake --build "$build" --parallel "${QUAREL_JOBS:-$(nproc)}"
program="$build/bin/QuarelRada2014"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "Skatteprogrammet er bygget ($program), men der er ingen skærm at vise det på:"
  echo "start det fra et skrivebord (DISPLAY eller WAYLAND_DISPLAY er ikke sat)."
  exit 2
fi
exec "$program" "$@"
