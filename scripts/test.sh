#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and
# runs all tests.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"

build="$root/build/test"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUAREL_SANITIZE=ON -DQUAREL_BUILD_TESTS=ON
cmake --build "$build" --parallel "$(nproc)"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen
# Leaks inside system libraries (never the suite's own) are listed there.
export LSAN_OPTIONS="suppressions=$root/tests/lsan_suppressions.txt"
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" --timeout 600
