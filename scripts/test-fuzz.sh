#!/usr/bin/env bash
# Fuzzes the ranking-file reader and the teacher's reading of a pupil's file with libFuzzer
# (clang, AddressSanitizer and UBSan) for a bounded number of inputs each, starting from
# tests/ranking/fuzz_corpus and tests/classroom/fuzz_corpus (files as the games write them,
# and files made to harm the reading; tests/classroom/fuzz_seeds.cpp makes them again).
# Exits non-zero on a crash, a sanitizer report or a broken property; the input that found it
# is kept in build-fuzz/findings/ or build-fuzz-class/findings/.
#   MOJI_FUZZ_RUNS (30000) and MOJI_FUZZ_CLASS_RUNS (20000) set the numbers of inputs.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build-fuzz
runs=${MOJI_FUZZ_RUNS:-30000}

cmake -S tests/ranking/fuzz -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$build"

# The committed corpus stays as it is; new inputs go to a scratch copy.
corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
cp tests/ranking/fuzz_corpus/* "$corpus"/
mkdir -p "$build/findings"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
"$build/ranking_parse_fuzz" -runs="$runs" -max_len=1024 -print_final_stats=1 \
    -artifact_prefix="$build/findings/" "$corpus" 2>&1 | tail -n 25
echo "ranking reader fuzzed: $runs inputs, no findings"

class_build=build-fuzz-class
class_runs=${MOJI_FUZZ_CLASS_RUNS:-20000}
cmake -S tests/classroom/fuzz -B "$class_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$class_build"
class_corpus=$(mktemp -d)
trap 'rm -rf "$corpus" "$class_corpus"' EXIT
cp tests/classroom/fuzz_corpus/* "$class_corpus"/
mkdir -p "$class_build/findings"
"$class_build/pupil_file_fuzz" -runs="$class_runs" -max_len=131072 -print_final_stats=1 \
    -artifact_prefix="$class_build/findings/" "$class_corpus" 2>&1 | tail -n 25
echo "pupil-file reading fuzzed: $class_runs inputs, no findings"
