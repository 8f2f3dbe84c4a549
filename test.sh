#!/usr/bin/env bash
# Installs what is missing, builds the game twice (normal, and with AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs every test under both. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh test

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

build_and_test() {
    local dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
    cmake --build "$dir" -j "$jobs"
    ctest --test-dir "$dir" --output-on-failure -j "$jobs"
}

echo "== normal build =="
build_and_test build -DCMAKE_BUILD_TYPE=RelWithDebInfo
echo "== sanitizer build =="
build_and_test build-asan -DCMAKE_BUILD_TYPE=Debug -DMOJI_SANITIZE=ON -DMOJI_BENCH=OFF

for extra in scripts/test-*.sh; do
    [ -e "$extra" ] || continue
    echo "== $extra =="
    bash "$extra"
done
echo "All tests passed."
