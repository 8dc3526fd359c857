#!/usr/bin/env bash
# Fuzzes one reader of the suite with libFuzzer for a given number of seconds:
#
#     bash scripts/fuzz.sh <target> <seconds>
#
# The targets are those of tests/fuzz/CMakeLists.txt (the README lists what each reads). Needs clang;
# builds with AddressSanitizer and UndefinedBehaviorSanitizer in build/fuzz, with QUAREL_JOBS parallel
# jobs (all cores by default). The corpus grows in build/fuzz/corpus/<target> from the committed seeds
# (tests/data/fuzz/<target>); an input that breaks the reader is kept in build/fuzz/findings/<target>.
# Add a finding, once mended, to the seeds.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
targets="$(sed -n '/^set(QUAREL_FUZZ_TARGETS/,/)/p' "$root/tests/fuzz/CMakeLists.txt" |
           sed 's/set(QUAREL_FUZZ_TARGETS//; s/)//' | tr -s ' \n' ' ' | sed 's/^ //; s/ $//')"
if [ $# -ne 2 ] || ! [[ " $targets " == *" $1 "* ]] || ! [[ "$2" =~ ^[0-9]+$ ]]; then
  echo "Brug: $0 <mål> <sekunder>   (mål: $targets)" >&2
  exit 2
fi
target="$1"
seconds="$2"
if ! command -v clang++ >/dev/null; then
  echo "clang++ findes ikke; fuzzing kræver clang (apt-get install clang)." >&2
  exit 1
fi

build="$root/build/fuzz"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
      -DQUAREL_FUZZ=ON -DQUAREL_SANITIZE=ON -DQUAREL_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target "fuzz_$target" --parallel "${QUAREL_JOBS:-$(nproc)}"

corpus="$build/corpus/$target"
findings="$build/findings/$target"
mkdir -p "$corpus" "$findings"
export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# New inputs go into the first folder; the committed seeds are only read.
exec "$build/bin/fuzz_$target" -max_total_time="$seconds" -artifact_prefix="$findings/" \
     "$corpus" "$root/tests/data/fuzz/$target"
