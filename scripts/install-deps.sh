#!/usr/bin/env bash
# Installs the Debian packages that building, playing or testing needs, and only those that
# are missing: apt-get as root, through sudo otherwise. Safe to run again.
#   scripts/install-deps.sh play   -- what building and starting the game needs
#   scripts/install-deps.sh test   -- that, and what the tests, fuzzing and packaging use
set -euo pipefail

play_packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-translations-l10n
    # Qt Charts' CMake files need Qt OpenGL's, which qt6-charts-dev does not pull in.
    libqt6sql6-sqlite qt6-charts-dev libqt6opengl6-dev
    qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
    fonts-ipafont-gothic
)
test_packages=(
    googletest libgtest-dev libgmock-dev libbenchmark-dev
    clang clang-format libclang-rt-14-dev
    xvfb x11-utils imagemagick xdotool
    desktop-file-utils appstream dpkg-dev file lintian
)

wanted=("${play_packages[@]}")
if [ "${1:-play}" = "test" ]; then
    wanted+=("${test_packages[@]}")
fi

missing=()
for p in "${wanted[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    [ "$status" = "install ok installed" ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
    as_root=()
elif command -v sudo >/dev/null 2>&1; then
    as_root=(sudo)
else
    echo "These Debian packages are missing and neither root nor sudo is at hand: ${missing[*]}" >&2
    exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
