#!/usr/bin/env bash
# Installs what is missing, builds the game and what installing it needs, and starts it.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh play
cmake -S . -B build-play -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMOJI_TESTS=OFF -DMOJI_BENCH=OFF >/dev/null
# Everything that `cmake --install build-play` installs: the game, its plugins, the compressed
# changelog and manual page (tests and benchmarks are off here).
cmake --build build-play -j "$(nproc)"
exec build-play/app/moji "$@"
