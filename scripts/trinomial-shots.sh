#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# trinomial-shots.sh <program> <folder> <scale>
# The window of (a+b+c)³, opened from the first window's menu, closed and
# apart, for the README. Used by `make screenshot`.
set -euo pipefail
program=$1 folder=$2 scale=$3
here=$(cd "$(dirname "$0")" && pwd)
suffix=$([ "$scale" = 1 ] && echo "" || echo "-scale$scale")

TESSARON_SHOT_PROGRAM=$program TESSARON_SHOT_FOLDER=$folder TESSARON_SHOT_SCALE=$scale TESSARON_SHOT_SUFFIX=$suffix \
TESSARON_XVFB_SCREEN=$([ "$scale" = 1 ] && echo 1280x800x24 || echo 2000x1400x24) \
"$here/with-xvfb.sh" bash -c '
    set -euo pipefail
    s=$TESSARON_SHOT_SCALE
    LANG=de_DE.UTF-8 QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$s "$TESSARON_SHOT_PROGRAM" &
    program=$!
    trap "kill $program 2>/dev/null || true" EXIT
    find_window() {
        for _ in $(seq 200); do
            found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1 || true)
            [ -n "$found" ] && { echo "$found"; return; }
            sleep 0.1
        done
        echo "no window $1" >&2; exit 1
    }
    first=$(find_window "^Tessaron\$")
    sleep 1
    eval "$(xdotool getwindowgeometry --shell "$first")"
    # "Weitere Formeln", before "Über Tessaron", the last of the view menu;
    # in it the last entry.
    xdotool mousemove $((X + 600 * s)) $((Y + 330 * s)) click 3; sleep 0.5
    xdotool key Up Up Right; sleep 0.3
    xdotool key Down Down Down Down Return
    window=$(find_window "a[+]b[+]c")
    sleep 1
    shot() { import -window "$window" "$TESSARON_SHOT_FOLDER/$1$TESSARON_SHOT_SUFFIX.png"; }
    shot trinomial
    eval "$(xdotool getwindowgeometry --shell "$window")"
    # The view gets the keyboard focus by a click on its white margin.
    xdotool mousemove $((X + 940 * s)) $((Y + 650 * s)) click 1; sleep 0.3
    for _ in 1 2 3 4; do xdotool key plus; sleep 0.1; done
    sleep 0.5; shot trinomial-apart
'
