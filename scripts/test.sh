#!/usr/bin/env bash
# Installs what is missing, builds everything (the benchmarks too) with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs all tests, each benchmark once at a small size among them, with
# QUAREL_JOBS parallel jobs (all cores by default): once in the C locale and once in a Danish one.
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
export LSAN_OPTIONS="suppressions=$root/tests/lsan_suppressions.txt:print_suppressions=0"
# ctest's times of the last run, kept beside the compiler cache, start the long tests first, also in a
# fresh clone.
kept_costs="${XDG_CACHE_HOME:-$HOME/.cache}/quarel/CTestCostData.txt"
costs="$build/Testing/Temporary/CTestCostData.txt"
if [ -s "$kept_costs" ]; then
  mkdir -p "$(dirname "$costs")"
  cp -u "$kept_costs" "$costs"
fi
# A test never writes into the build's program folder: what the tests run there is what a user's run
# would find, so any file made, removed or written there during the run fails it, named.
program_folder_state() {
  (cd "$build/bin" && find . -printf '%p %y %s %T@\n' | LC_ALL=C sort)
}
program_folder_before="$(program_folder_state)"
status=0
# The whole suite twice: in the C locale, and as on a Danish accountant's desktop, whose LANG Qt hands to
# the C library as a program starts. The build made the Danish locale into the build folder.
for name in LC_ALL LC_CTYPE LC_NUMERIC LC_TIME LC_COLLATE LC_MONETARY LC_MESSAGES LANGUAGE; do unset "$name"; done
echo "The tests under LANG=C"
LANG=C ctest --test-dir "$build" --output-on-failure --parallel "$jobs" --timeout 600 || status=1
echo "The tests under LANG=da_DK.UTF-8"
LANG=da_DK.UTF-8 LOCPATH="$build/locale" ctest --test-dir "$build" --output-on-failure --parallel "$jobs" \
  --timeout 600 || status=1
if ! changed="$(diff <(echo "$program_folder_before") <(program_folder_state))"; then
  echo "The tests changed the build's program folder ($build/bin):" >&2
  # Each name once: made, removed or changed (written, or a folder whose entries changed).
  echo "$changed" | awk '/^[<>] /{ line = substr($0, 3); sub(/ [^ ]+ [^ ]+ [^ ]+$/, "", line);
      seen[line] = seen[line] substr($0, 1, 1) }
    END { for (n in seen) print "  " n ": " (seen[n] == ">" ? "made" : seen[n] == "<" ? "removed" : "changed") }' |
    LC_ALL=C sort >&2
  status=1
fi
if [ -s "$costs" ]; then
  mkdir -p "$(dirname "$kept_costs")"
  cp "$costs" "$kept_costs.$$" && mv "$kept_costs.$$" "$kept_costs"
fi
exit "$status"
