#!/usr/bin/env bash
# scripts/calc-cells.sh reads a CSV file as Calc shows it: formulas, quoted or not, give
# their results, a link its text, an error Calc's name of it; what Calc takes for text or a
# number stays so; UTF-8 and a byte-order mark are read as the exports write them. Under
# root it runs again as the user nobody, beside a run of root's at the same time, each with
# its own Calc. Skipped (status 77) where Calc is missing.
#   calc_cells_test.sh SOURCE_ROOT
set -euo pipefail
source_root=$1
if ! command -v soffice >/dev/null; then
    echo "soffice is missing (scripts/install-deps.sh test installs libreoffice-calc-nogui)"
    exit 77
fi

work=$(mktemp -d /tmp/moji-calc-test-XXXXXX)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
# A copy any user may run, for a clone in a home closed to others.
cp "$source_root/scripts/calc-cells.sh" "$work/calc-cells.sh"
chmod 755 "$work/calc-cells.sh"

# Each case: what it is, the field as written to the file, and the cell as Calc shows it,
# written back as CSV.
cases=(
    'a sum' '=1+1' '2'
    'a sum in quotes as the exports write it' '"=1+1"' '2'
    'an expression of the game' '-5x-8x' '-5x-8x'
    'a link' '"=HYPERLINK(""http://x"",""y"")"' 'y'
    'a plus sign before a number' '+3' '3'
    'an at sign before a function' '@SUM(1)' '@SUM(1)'
    'a plus sign before text' '+x' '+x'
    'a minus sign before a sum' '-1+2' '-1+2'
    'a formula that fails' '=1/0' '#DIV/0!'
    'a formula Calc cannot read' "=cmd|' /C calc'!A0" 'Err:509'
    'an apostrophe before a sum' "'=1+1" "'=1+1"
    'a blank before a sum' ' =1+1' ' =1+1'
    'plain text' 'plain text' 'plain text'
    'Japanese' '初級の式' '初級の式'
    'a comma in quotes' '"a,b"' '"a,b"'
)

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

{
    printf '\xef\xbb\xbfcase,cell\r\n'
    for ((i = 0; i < ${#cases[@]}; i += 3)); do
        printf '%s,%s\r\n' "${cases[i]}" "${cases[i + 1]}"
    done
} >"$work/in.csv"
chmod 644 "$work/in.csv"
expected=$work/expected.csv
{
    echo 'case,cell'
    for ((i = 0; i < ${#cases[@]}; i += 3)); do
        echo "${cases[i]},${cases[i + 2]}"
    done
} >"$expected"

# check WHO OUT: OUT holds the cells expected, line by line.
check() {
    local who=$1 got=$2 line
    if [ ! -f "$got" ]; then
        fail "$who: no output"
        return
    fi
    mapfile -t want <"$expected"
    mapfile -t have <"$got"
    [ "${#have[@]}" -eq "${#want[@]}" ] ||
        fail "$who: ${#have[@]} lines, ${#want[@]} expected: $(cat "$got")"
    for line in "${!want[@]}"; do
        [ "${have[$line]-}" = "${want[$line]}" ] ||
            fail "$who: ${want[$line]%%,*}: Calc shows '${have[$line]-}', expected '${want[$line]}'"
    done
}

bash "$work/calc-cells.sh" "$work/in.csv" "$work/mine.csv" || fail "the helper failed"
check "$(id -un)" "$work/mine.csv"

if [ "$(id -u)" -eq 0 ]; then
    mkdir "$work/nobody"
    chown nobody "$work/nobody"
    setpriv --reuid=nobody --regid=nogroup --clear-groups \
        env HOME=/nonexistent TMPDIR="$work/nobody" \
        bash "$work/calc-cells.sh" "$work/in.csv" "$work/nobody/cells.csv" &
    nobody=$!
    bash "$work/calc-cells.sh" "$work/in.csv" "$work/beside.csv" || fail "root's run beside failed"
    wait "$nobody" || fail "the run as nobody failed"
    check nobody "$work/nobody/cells.csv"
    check "root beside nobody" "$work/beside.csv"
fi

# What cannot be read is said, and nothing is written.
if bash "$work/calc-cells.sh" "$work/missing.csv" "$work/none.csv" 2>"$work/err"; then
    fail "a missing input passed"
fi
grep -q "cannot read $work/missing.csv" "$work/err" || fail "a missing input: $(cat "$work/err")"
[ ! -e "$work/none.csv" ] || fail "a missing input left an output"

if [ "$failures" -ne 0 ]; then
    echo "$failures failures" >&2
    exit 1
fi
echo "calc-cells: Calc's cells read, formulas evaluated"
