#!/usr/bin/env bash
# Installs what is missing, builds everything (the benchmarks too) with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs all tests, each benchmark once at a small size among them, with
# QUAREL_JOBS parallel jobs (all cores by default).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
source "$root/scripts/compiler_cache.sh"
jobs="${QUAREL_JOBS:-$(nproc)}"

build="$root/build/test"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUAREL_SANITIZE=ON -DQUAREL_BUILD_TESTS=ON \
      -DQUAREL_BUILD_BENCHMARKS=ON "${compiler_cache_options[@]}"
cmake --build "$build" --parallel "$jobs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen
# Leaks inside system libraries (never the suite's own) are listed there.
export LSAN_OPTIONS="suppressions=$root/tests/lsan_suppressions.txt"
# ctest's times of the last run, kept beside the compiler cache, start the long tests first, also in a
# fresh clone.
kept_costs="${XDG_CACHE_HOME:-$HOME/.cache}/quarel/CTestCostData.txt"
costs="$build/Testing/Temporary/CTestCostData.txt"
if [ -s "$kept_costs" ]; then
  mkdir -p "$(dirname "$costs")"
  cp -u "$kept_costs" "$costs"
fi
status=0
ctest --test-dir "$build" --output-on-failure --parallel "$jobs" --timeout 600 || status=$?
if [ -s "$costs" ]; then
  mkdir -p "$(dirname "$kept_costs")"
  cp "$costs" "$kept_costs.$$" && mv "$kept_costs.$$" "$kept_costs"
fi
exit "$status"
