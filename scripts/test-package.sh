#!/usr/bin/env bash
# Checks the installable game: validates the menu entry and the AppStream file, builds the
# Debian package, has lintian find no error or warning in it, lists it, unpacks it into a
# scratch root, checks that every file (the manual's HTML pages among them) stands at its
# standard place, and starts the unpacked program offscreen: it must keep running until it
# is ended and print no warning.
# Under Xvfb it then plays it far enough to write a ranking, and opens 学習の記録 from the
# package's own plugin; the printing plugin and the manual's pages are loaded by neither the
# start nor that.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}

desktop-file-validate packaging/org.velmora.moji.desktop
appstreamcli validate --no-net --pedantic packaging/org.velmora.moji.metainfo.xml

rm -f "$build"/moji_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/moji_*.deb)
echo "package: $deb"
dpkg-deb --field "$deb" Package Version Depends Recommends
dpkg-deb --contents "$deb"
# Every error and warning is fixed. A tag that cannot apply to a package built by CPack
# outside a Debian source package would go, with its reason, into the override file the
# package ships (usr/share/lintian/overrides/moji), not out of this check.
lintian --fail-on error,warning --display-info "$deb"

root=$(mktemp -d)
trap 'chmod -R u+w "$root"; rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
# Installed, the AppStream file must find the menu entry and icon it names.
appstreamcli validate-tree --no-net --pedantic "$root"
plugin=usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/moji/libmoji_statistics.so
printing=usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/moji/libmoji_printing.so
manual=usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/moji/libmoji_manual.so
for f in usr/bin/moji \
         "$plugin" \
         "$printing" \
         "$manual" \
         usr/share/applications/org.velmora.moji.desktop \
         usr/share/metainfo/org.velmora.moji.metainfo.xml \
         usr/share/moji/installed \
         usr/share/icons/hicolor/scalable/apps/org.velmora.moji.svg \
         usr/share/icons/hicolor/48x48/apps/org.velmora.moji.png \
         usr/share/icons/hicolor/256x256/apps/org.velmora.moji.png \
         usr/share/doc-base/moji-manual-ja \
         usr/share/doc-base/moji-manual-en \
         $(cd manual && ls */*.html | sed 's|^|usr/share/doc/moji/html/|'); do
    [ -s "$root/$f" ] || { echo "missing from the package: $f" >&2; exit 1; }
done
cmp -s packaging/org.velmora.moji.desktop "$root/usr/share/applications/org.velmora.moji.desktop" ||
    { echo "the package's menu entry is not packaging/org.velmora.moji.desktop" >&2; exit 1; }
dpkg-deb --field "$deb" Depends | grep -q 'libqt6widgets6' ||
    { echo "the package does not depend on Qt 6 Widgets" >&2; exit 1; }
dpkg-deb --field "$deb" Depends | grep -q 'fonts-ipafont-gothic' ||
    { echo "the package does not depend on the Japanese Gothic face" >&2; exit 1; }
dpkg-deb --field "$deb" Depends | grep -q 'libqt6sql6-sqlite' ||
    { echo "the package does not depend on Qt's SQLite driver" >&2; exit 1; }
dpkg-deb --field "$deb" Depends | grep -q 'libqt6charts6' ||
    { echo "the package does not depend on Qt Charts, which its plugin needs" >&2; exit 1; }
dpkg-deb --field "$deb" Depends | grep -q 'libqt6printsupport6' ||
    { echo "the package does not depend on Qt Print Support, which printing needs" >&2; exit 1; }
# The program needs neither the chart's nor the printing libraries to start, nor the build
# tree ever.
if readelf -d "$root/usr/bin/moji" | grep -E 'NEEDED.*(Charts|Qt6OpenGL|PrintSupport|cups)'; then
    echo "the program links the chart's or the printing libraries" >&2
    exit 1
fi
if grep -qF "$(realpath "$build")" "$root/usr/bin/moji" "$root/$plugin" "$root/$printing" \
    "$root/$manual"; then
    echo "the installed files name the build tree" >&2
    exit 1
fi

# The unpacked program, started offscreen, runs until it is ended and says nothing.
# A desktop session provides a private runtime directory; so does this check.
log="$root/run.log"
runtime="$root/runtime"
mkdir -m 0700 "$runtime"
set +e
(cd "$root" && env QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$runtime" \
    timeout 3 ./usr/bin/moji >"$log" 2>&1)
rc=$?
set -e
if [ "$rc" -ne 124 ]; then
    echo "the installed program ended by itself (exit $rc):" >&2
    cat "$log" >&2
    exit 1
fi
if [ -s "$log" ]; then
    echo "the installed program printed:" >&2
    cat "$log" >&2
    exit 1
fi
[ ! -e "$root/usr/bin/moji.rnk" ] || { echo "start-up created a ranking file" >&2; exit 1; }

# Installed, the game keeps its ranking in the player's data directory, even where it could
# write beside itself (this check runs as root or as the owner of the unpacked tree): open
# the ranking list from the clock button, clear it (初期化, then OK), and find the 900 bytes
# there, not beside the program.
home="$root/home"
mkdir -p "$home"
game=
trap '[ -n "$game" ] && kill "$game" 2>/dev/null; stop_virtual_display; chmod -R u+w "$root"; rm -rf "$root"' EXIT
. scripts/virtual-display.sh
start_virtual_display 1024x768x24
# In Japanese whatever this machine's locale, for the captions looked for below.
env -u QT_QPA_PLATFORM -u XDG_DATA_HOME HOME="$home" XDG_RUNTIME_DIR="$runtime" \
    "$root/usr/bin/moji" --lang ja >"$log" 2>&1 &
game=$!
window=$(timeout 10 xdotool search --sync --limit 1 --name '文字の式')
eval "$(xdotool getwindowgeometry --shell "$window")"
menu=$((HEIGHT - 540))
xdotool mousemove --window "$window" $((344 + 76)) $((menu + 8 + 16)) click 1
results=$(timeout 10 xdotool search --sync --limit 1 --name '結果一覧')
xdotool mousemove --window "$results" 240 20 click 1  # 初期化
timeout 10 xdotool search --sync --limit 1 --name '確認' >/dev/null
sleep 0.3
xdotool key Tab space  # from the default キャンセル to OK
ranking="$home/.local/share/Velmora/moji/moji.rnk"
for _ in $(seq 50); do [ -s "$ranking" ] && break; sleep 0.1; done
size=$(stat -c %s "$ranking" 2>/dev/null || echo none)
[ "$size" = 900 ] || { echo "no 900-byte ranking in the data directory (found: $size)" >&2; exit 1; }
[ ! -e "$root/usr/bin/moji.rnk" ] || { echo "a ranking was written beside the program" >&2; exit 1; }

# 学習の記録 (Ctrl+R) opens the statistics window from the package's plugin, which the start
# did not load. A plugin that could not be loaded would show a small message box of the
# same title instead.
if grep -q libQt6Charts "/proc/$game/maps"; then
    echo "Qt Charts was loaded before 学習の記録 was opened" >&2
    exit 1
fi
if grep -qE 'libQt6PrintSupport|libcups' "/proc/$game/maps"; then
    echo "the printing libraries were loaded before anything was printed" >&2
    exit 1
fi
if grep -q libmoji_manual "/proc/$game/maps"; then
    echo "the manual's pages were loaded before 使い方 was opened" >&2
    exit 1
fi
xdotool windowfocus --sync "$window" key ctrl+r
statistics=$(timeout 10 xdotool search --sync --limit 1 --name '^学習の記録$') ||
    { echo "学習の記録 did not open" >&2; cat "$log" >&2; exit 1; }
eval "$(xdotool getwindowgeometry --shell --prefix STATISTICS_ "$statistics")"
[ "$STATISTICS_HEIGHT" -gt 400 ] ||
    { echo "学習の記録 showed a message instead of the window:" >&2; cat "$log" >&2; exit 1; }
grep -q " $root/$plugin\$" "/proc/$game/maps" ||
    { echo "the statistics window did not come from the package's plugin" >&2; exit 1; }
if grep -qE 'libQt6PrintSupport|libcups' "/proc/$game/maps"; then
    echo "opening 学習の記録 loaded the printing libraries" >&2
    exit 1
fi
kill "$game"
wait "$game" 2>/dev/null || true

# The installed program carries its English translation.
env -u QT_QPA_PLATFORM HOME="$home" XDG_RUNTIME_DIR="$runtime" \
    "$root/usr/bin/moji" --lang en >"$log" 2>&1 &
game=$!
timeout 10 xdotool search --sync --limit 1 --name 'Letter Expressions' >/dev/null ||
    { echo "the installed program does not speak English with --lang en" >&2; exit 1; }
echo "package check passed"
