#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh play
cmake -S . -B build-play -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMOJI_TESTS=OFF -DMOJI_BENCH=OFF >/dev/null
cmake --build build-play -j "$(nproc)" --target moji
exec build-play/app/moji "$@"
