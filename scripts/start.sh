#!/usr/bin/env bash
# Installs what is missing, builds the suite and starts the tax module.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"

build="$root/build/release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUAREL_BUILD_TESTS=OFF
cmake --build "$build" --parallel "$(nproc)"
program="$build/bin/QuarelRada2014"
if [ -x "$program" ]; then
  exec "$program" "$@"
fi
echo "Bygget i $build. Skatteprogrammet QuarelRada2014 er endnu ikke en del af bygningen."
