#!/usr/bin/env bash
# The translation check on copies of the sources: it passes on them as they are, and fails,
# naming the text, once a text is added without its translation, once a translated text is
# changed, and once a text is taken out of the sources but left in the .ts file.
set -euo pipefail
source_root=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

copy() {
    rm -rf "$work/tree"
    mkdir -p "$work/tree"
    for d in "$source_root"/*/; do
        case $(basename "$d") in build* | tests | bench | docs | packaging) continue ;; esac
        cp -r "$d" "$work/tree/"
    done
}

# expect_failure NAME TEXT: the check fails and its report names TEXT.
expect_failure() {
    if bash "$work/tree/scripts/test-translations.sh" "$work/tree" >"$work/out" 2>&1; then
        echo "FAIL: $1: the check passed" >&2
        exit 1
    fi
    grep -qF -- "$2" "$work/out" || {
        echo "FAIL: $1: the report does not name \"$2\":" >&2
        cat "$work/out" >&2
        exit 1
    }
}

copy
bash "$work/tree/scripts/test-translations.sh" "$work/tree" >/dev/null ||
    { echo "FAIL: the check fails on the sources as they are" >&2; exit 1; }

copy
printf '\nQString HelpWindow::Untranslated() const {\n    return tr("まだ訳のない文");\n}\n' \
    >>"$work/tree/ui/help/help_window.cpp"
expect_failure "a new text" "HelpWindow | まだ訳のない文: no finished English translation"

copy
printf '\nQString Untranslated() {\n    return QCoreApplication::translate("Extra", "新しい文");\n}\n' \
    >>"$work/tree/ui/main_window/main_menu.cpp"
expect_failure "a new text in plain code" "Extra | 新しい文"

copy
sed -i 's/"ゲームの説明"/"遊び方"/' "$work/tree/ui/help/help_window.cpp"
expect_failure "a changed text" "HelpWindow | 遊び方: no finished English translation"
expect_failure "the changed text's old source" "HelpWindow | ゲームの説明: no longer in the sources"

echo "translation check catches new, changed and vanished texts"
