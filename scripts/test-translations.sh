#!/usr/bin/env bash
# Every text the program shows has its English translation. lupdate reads the sources into
# a scratch copy of translations/moji_en.ts, as scripts/update-translations.sh would bring
# it up to date, and the check fails, naming each, on a text that has no finished
# translation there (new in the sources, changed, or left untranslated) and on a text the
# sources no longer have (the .ts file was not brought up to date).
#   scripts/test-translations.sh [source-root]
set -euo pipefail
root=$(cd "${1:-$(dirname "$0")/..}" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
ts="$scratch/moji_en.ts"
cp "$root/translations/moji_en.ts" "$ts"
bash "$root/scripts/update-translations.sh" "$ts" --keep-vanished >"$scratch/lupdate.log" 2>&1 ||
    { cat "$scratch/lupdate.log" >&2; echo "lupdate failed" >&2; exit 1; }
# lupdate writes each message as <source> on one line and <translation> on the next; the
# texts of this program have no line breaks.
awk '
    /<name>/ { gsub(/.*<name>|<\/name>.*/, ""); context = $0 }
    /<source>/ { source = $0; gsub(/.*<source>|<\/source>.*/, "", source) }
    /<translation/ {
        problem = ""
        if ($0 ~ /type="unfinished"/) problem = "no finished English translation"
        else if ($0 ~ /type="(vanished|obsolete)"/) problem = "no longer in the sources"
        else if ($0 ~ /<translation><\/translation>/) problem = "translated as nothing"
        if (problem != "") {
            printf "  %s | %s: %s\n", context, source, problem
            found = 1
        }
    }
    END { exit found ? 1 : 0 }
' "$ts" >"$scratch/problems" || {
    echo "translations/moji_en.ts is not up to date with the sources:" >&2
    cat "$scratch/problems" >&2
    echo "Run scripts/update-translations.sh, translate the new texts, and commit the file." >&2
    exit 1
}
echo "translation check passed"
