#!/bin/sh
# Writes every kind of --export of every test fixture and compares the files
# with those of an earlier run, byte for byte, so that a change that must not
# alter any output can be checked. A PDF is compared by its text and its pages
# drawn at 40 dpi (its bytes hold the time of the run), and an output that
# differs between two runs of the same program (a sociogram whose boxes find
# no room on the grid is placed at random) is left out and counted.
# Usage: tools/compare-exports.sh DIR [PROGRAM]
#   DIR missing: writes the outputs there (the reference).
#   DIR present: writes them again into a temporary folder and compares.
# PROGRAM defaults to build/app/kaleidocircle-export.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
ref=$1
program=${2:-$root/build/app/kaleidocircle-export}
fixtures=$root/tests/data/files
export QT_QPA_PLATFORM=offscreen

write() {
    out=$1
    mkdir -p "$out"
    for input in "$fixtures"/*.KalCir; do
        name=$(basename "$input" .KalCir)
        run() { # OUTPUT ARGS...: a failure is an output too, with its message
            target=$out/$name.$1
            shift
            if ! "$program" "$@" "$input" "$target" >"$target.log" 2>&1; then
                echo "exit $?" >>"$target.log"
            fi
        }
        for kind in bar target sociogram metrics; do
            run $kind.png --export=$kind
            run $kind.svg --export=$kind
            run $kind.pdf --export=$kind
            run $kind-it.png --export=$kind --lang=it
        done
        for kind in csv kalcir groups categories indices; do
            run $kind.out --export=$kind
        done
        run csv-options.out --export=csv --sep=semicolon --decimal=comma --bom --categories
        run categories-it.out --export=categories --lang=it --sep=tab
        run groups-3.out --export=groups --groups=3
        run groups-size4.out --export=groups --group-size=4
        run ties.png --export=sociogram --arrange=ties
        run rings.png --export=sociogram --arrange=rings
        run comparison.out --export=comparison --compare="$fixtures/small.KalCir"
        run report.pdf --export=report
        run report-it.pdf --export=report --lang=it
    done
    for pdf in "$out"/*.pdf; do
        [ -f "$pdf" ] || continue
        pdftotext -layout "$pdf" "$pdf.txt"
        pdftoppm -r 40 -png "$pdf" "$pdf-page"
        rm "$pdf"
    done
}

now=$(mktemp -d)
trap 'rm -rf "$now"' EXIT
if [ ! -d "$ref" ]; then
    write "$ref"
    write "$now"
    diff -rq "$ref" "$now" | sed -n 's|^Files [^ ]*/\([^/ ]*\) and .*|\1|p' >"$now.unstable" || true
    while read -r name; do rm "$ref/$name"; done <"$now.unstable"
    mv "$now.unstable" "$ref/UNSTABLE"
    echo "reference written: $(ls "$ref" | wc -l) files in $ref, $(wc -l <"$ref/UNSTABLE") left out as unstable"
    exit 0
fi
write "$now"
while read -r name; do rm -f "$now/$name"; done <"$ref/UNSTABLE"
cp "$ref/UNSTABLE" "$now/UNSTABLE"
if diff -r "$ref" "$now" >/dev/null; then
    echo "same bytes: $(ls "$ref" | wc -l) files ($(wc -l <"$ref/UNSTABLE") unstable ones left out)"
else
    echo "outputs differ:"
    diff -rq "$ref" "$now" | sed 's/^/  /'
    exit 1
fi
