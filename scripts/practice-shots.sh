#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# practice-shots.sh <tessaron> <docs folder>
# The practice dialog beside the window at scale 1 and 2, taken while the
# end-to-end test answers its first task, the same for a hint of algebra and
# a record's first page, and pages of worksheet sets: a sheet, a sheet for
# black-and-white copies and the solutions, a sheet of factoring and its
# solutions.
set -euo pipefail
program=$(realpath "$1")
docs=$2
here=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for scale in 1 2; do
    screen=1920x1080x24 suffix=
    if [ "$scale" = 2 ]; then screen=3840x2160x24 suffix=-scale2; fi
    QT_SCALE_FACTOR=$scale TESSARON_XVFB_SCREEN=$screen "$here/tests/e2e/with-accessibility-bus.sh" \
        /usr/bin/python3 "$here/tests/e2e/test_practice.py" "$program" "$work/shot.png" >/dev/null
    # The screen's empty black around the two windows goes.
    convert "$work/shot.png" -trim +repage "$docs/practice$suffix.png"
    QT_SCALE_FACTOR=$scale TESSARON_XVFB_SCREEN=$screen "$here/tests/e2e/with-accessibility-bus.sh" \
        /usr/bin/python3 "$here/tests/e2e/test_algebra_practice.py" "$program" "$work/algebra.png" >/dev/null
    convert "$work/algebra.png" -trim +repage "$docs/practice-algebra$suffix.png"
    if [ "$scale" = 1 ]; then cp "$work/algebra-record.png" "$docs/practice-record.png"; fi
done

"$program" --worksheets "$work/colour.pdf" --variants 3 --set 2345 >/dev/null
pdftoppm -png -r 60 -f 1 -l 1 -singlefile "$work/colour.pdf" "$docs/worksheet-sheet"
pdftoppm -png -r 60 -f 4 -l 4 -singlefile "$work/colour.pdf" "$docs/worksheet-solutions"
"$program" --worksheets "$work/grey.pdf" --variants 1 --set 1234 --black-and-white --no-solutions >/dev/null
pdftoppm -png -r 60 -gray -singlefile "$work/grey.pdf" "$docs/worksheet-black-and-white"
"$program" --worksheets "$work/factor.pdf" --tasks factor --variants 1 --set 2345 >/dev/null
pdftoppm -png -r 60 -f 1 -l 1 -singlefile "$work/factor.pdf" "$docs/worksheet-factor"
pdftoppm -png -r 60 -f 2 -l 2 -singlefile "$work/factor.pdf" "$docs/worksheet-factor-solutions"
