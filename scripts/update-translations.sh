#!/usr/bin/env bash
# Brings the English translation up to date with the sources: every text the program shows
# (tr, QCoreApplication::translate, QT_TRANSLATE_NOOP, QT_TR_NOOP in the program's folders)
# is added to the .ts file, unfinished, and texts no longer in the sources are dropped.
# Translate the new entries with Qt Linguist (linguist translations/moji_en.ts) or by hand.
#   scripts/update-translations.sh [ts-file] [extra lupdate options...]
set -euo pipefail
cd "$(dirname "$0")/.."
ts=${1:-translations/moji_en.ts}
shift || true
lupdate=$(command -v lupdate || true)
[ -n "$lupdate" ] || lupdate=/usr/lib/qt6/bin/lupdate
# The program's folders that can hold texts; tests and benchmarks show the player nothing.
dirs=()
for d in app ui ranking history; do
    [ -d "$d" ] && dirs+=("$d")
done
"$lupdate" -silent -locations none -extensions cpp,h -source-language ja_JP \
    -target-language en_US -I . "$@" "${dirs[@]}" -ts "$ts"
