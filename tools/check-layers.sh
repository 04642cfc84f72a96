#!/bin/sh
# Draws the graph of the source folders, and of the files in them, from their
# #include lines and fails on a circle in either or on a core folder that
# includes the user interface. Fails too on a name of the older style: a
# source file whose name is not all lower case, a class named with a one-letter
# kind prefix (DName, TName, EName), a control named with a kind abbreviation
# (nameCb, nameBt).
# Usage: tools/check-layers.sh [SOURCE_ROOT]
set -eu
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root"

core="language model questions subjects answers picture bargraph targetdiagram sociogram metrictable groups document comparison export collect"
ui="kit pages app"

edges=$(mktemp)
units=$(mktemp)
trap 'rm -f "$edges" "$units"' EXIT
for dir in $core $ui; do
    # Each folder is a node of its own, with or without edges.
    echo "$dir $dir" >>"$edges"
    grep -ho '^#include "[a-z]*/' "$dir"/*.cpp "$dir"/*.h 2>/dev/null |
        sed 's/^#include "\([a-z]*\)\/$/\1/' | sort -u | while read -r target; do
        [ "$target" = "$dir" ] || echo "$dir $target" >>"$edges"
    done
done

failed=0
for dir in $core; do
    for target in $ui; do
        if grep -qx "$dir $target" "$edges"; then
            echo "core folder $dir/ includes the user interface ($target/):"
            grep -ln "^#include \"$target/" "$dir"/*.cpp "$dir"/*.h | sed 's/^/  /'
            failed=1
        fi
    done
done

# tsort orders the folders lowest first and reports any circle it meets.
if ! order=$(tsort "$edges" 2>&1 >/dev/null); then :; fi
if [ -n "$order" ]; then
    echo "circle between folders:"
    echo "$order" | sed 's/^/  /'
    failed=1
fi

# The files: a header and its source file are one node, so that a class that
# includes a second one whose source includes the first is a circle too.
for dir in $core $ui pages/commands; do
    for file in "$dir"/*.cpp "$dir"/*.h; do
        [ -f "$file" ] || continue
        unit=${file%.*}
        echo "$unit $unit" >>"$units"
        sed -n 's/^#include "\([a-z/]*\)\.h"$/\1/p' "$file" | while read -r target; do
            [ "$target" = "$unit" ] || echo "$unit $target" >>"$units"
        done
    done
done
if ! circle=$(tsort "$units" 2>&1 >/dev/null); then :; fi
if [ -n "$circle" ]; then
    echo "circle between files:"
    echo "$circle" | sed 's/^/  /'
    failed=1
fi

# Names. Texts and comments are left out: object names kept for saved
# settings and the messages' module names may still read in the older style.
sources=$(find $core $ui tests bench fuzz -name '*.cpp' -o -name '*.h')
upper=$(echo "$sources" | grep '/[^/]*[A-Z][^/]*$' || true)
if [ -n "$upper" ]; then
    echo "file names not in lower case:"
    echo "$upper" | sed 's/^/  /'
    failed=1
fi
old=$(for file in $sources; do
    sed -E 's/"([^"\\]|\\.)*"//g; s://.*$::' "$file" |
        grep -oE '\b(class|struct|namespace|enum( class)?|using) [DTE][A-Z][a-z][A-Za-z0-9]*|\b[A-Za-z_][A-Za-z0-9_]*[a-z0-9](Ac|Bb|Bt|Cb|Ed|Gb|Lb|Le|Ll|Pm|Pn|Rb|Sb|Sg|Sp|St|Tb|Tm|Ts|Tv)\b' |
        sort -u | sed "s|^|$file: |"
done)
if [ -n "$old" ]; then
    echo "names in the older style (kind prefix or control abbreviation):"
    echo "$old" | sed 's/^/  /'
    failed=1
fi

if [ "$failed" -eq 0 ]; then
    echo "folders, each above the ones after it: $(tsort "$edges" | tr '\n' ' ')"
fi
exit "$failed"
