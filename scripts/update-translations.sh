#!/usr/bin/env bash
# Brings the English translation up to date with the sources: every text the program shows
# (tr, QCoreApplication::translate, QT_TRANSLATE_NOOP, QT_TR_NOOP in the program's folders)
# is added to the .ts file, unfinished, and texts no longer in the sources are dropped.
# Translate the new entries with Qt Linguist (linguist translations/moji_en.ts) or by hand.
#   scripts/update-translations.sh [ts-file] [--keep-vanished]
# --keep-vanished keeps the texts no longer in the sources, marked vanished, as the check
# (scripts/test-translations.sh) needs to name them.
set -euo pipefail
ts=$(realpath -m "${1:-$(dirname "$0")/../translations/moji_en.ts}")
cd "$(dirname "$0")/.."
obsolete=-no-obsolete
[ "${2:-}" = --keep-vanished ] && obsolete=
# Qt 6's own (Debian: qt6-l10n-tools); a lupdate on the PATH may be Qt 5's.
lupdate=/usr/lib/qt6/bin/lupdate
[ -x "$lupdate" ] || lupdate=$(command -v lupdate)
# The program's folders that can hold texts; tests and benchmarks show the player nothing.
dirs=()
for d in app ui play ranking classroom history texts; do
    [ -d "$d" ] && dirs+=("$d")
done
"$lupdate" -silent -locations none -extensions cpp,h -source-language ja_JP \
    -target-language en_US -I . $obsolete "${dirs[@]}" -ts "$ts"
