#!/usr/bin/env bash
# Opens a CSV file in headless LibreOffice Calc as a teacher opening an export would, and
# writes the cells as Calc shows them, formulas evaluated, to another CSV file:
#   scripts/calc-cells.sh IN.csv OUT.csv
# IN.csv is read as UTF-8 (a byte-order mark is dropped), comma-separated, fields quoted
# with ", quoted fields not forced to text, with "Evaluate formulas" on: the import dialog
# of Debian 12's Calc starts with it off, but a user who ticks it once keeps it, earlier
# versions of Calc always evaluate, and so does Excel, so that is the case an export must
# be safe in. OUT.csv holds one line a row, UTF-8 without a byte-order mark, comma-separated,
# each cell's value (a formula's result, "y" for =HYPERLINK("http://x","y"), an error as
# Calc names it, say #DIV/0! or Err:509), text quoted only where it must be.
# Each run has a user installation of its own, so it runs as any user, root too, and
# several at once. Exits 1 with a line saying why when Calc is missing or reads nothing.
set -euo pipefail

if [ $# -ne 2 ]; then
    echo "usage: $0 IN.csv OUT.csv" >&2
    exit 2
fi
in=$1
out=$2
if [ ! -f "$in" ] || [ ! -r "$in" ]; then
    echo "calc-cells.sh: cannot read $in" >&2
    exit 1
fi
command -v soffice >/dev/null ||
    { echo "calc-cells.sh: soffice is missing (scripts/install-deps.sh test)" >&2; exit 1; }

scratch=$(mktemp -d "${TMPDIR:-/tmp}/moji-calc-XXXXXX")
trap 'rm -rf "$scratch"' EXIT

# Tokens of Calc's CSV filter: separator 44 (,), text delimiter 34 ("), character set 76
# (UTF-8), from line 1, no column formats, language 0 (the user interface's), quoted fields
# as text: no, special numbers: no (the dialog's defaults); then, for export only, save as
# shown: no, export formulas: no; remove spaces: no; all sheets (-1); evaluate formulas: yes.
import_options='44,34,76,1,,0,false,false,false,false,false,-1,true'
# Not every text cell quoted, nor cells as shown (the values themselves), nor formulas.
export_options='44,34,76,1,,0,false,true,false,false,false'

# Calc names its output after the input's base name, in a folder of its own here.
cp -- "$in" "$scratch/cells.csv"
mkdir "$scratch/out"
status=0
HOME=$scratch soffice --headless --norestore --nologo --nodefault --nolockcheck \
    "-env:UserInstallation=file://$scratch/profile" \
    "--infilter=Text - txt - csv (StarCalc):$import_options" \
    --convert-to "csv:Text - txt - csv (StarCalc):$export_options" \
    --outdir "$scratch/out" "$scratch/cells.csv" >"$scratch/log" 2>&1 || status=$?
if [ "$status" -ne 0 ] || [ ! -f "$scratch/out/cells.csv" ]; then
    echo "calc-cells.sh: Calc did not convert $in (status $status):" >&2
    grep -v 'javaldx' "$scratch/log" >&2 || true
    exit 1
fi
mv -- "$scratch/out/cells.csv" "$out"
