#!/usr/bin/env bash
# Every C++ file follows the committed .clang-format.
set -euo pipefail
cd "$(dirname "$0")/.."
find app bench classroom core files generator history play ranking tests texts ui -name '*.cpp' -o -name '*.h' |
    xargs clang-format --dry-run -Werror
echo "format check passed"
