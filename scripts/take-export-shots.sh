#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# take-export-shots.sh <program> <folder>
# What the picture commands write, saved through the real dialogs as a user
# does it, for the README: the picture at 4x (picture-4x.png), as vectors
# (cube.svg), and the worksheet's PDF page drawn at 60 dots per inch
# (worksheet.png). Used by `make screenshot`.
set -euo pipefail
program=$1
folder=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The file dialog would ask before replacing them.
rm -f "$folder/picture-4x.png" "$folder/cube.svg" "$folder/worksheet.png"

TESSARON_SHOT_PROGRAM=$program TESSARON_SHOT_FOLDER=$folder TESSARON_SHOT_WORK=$work \
"$here/with-xvfb.sh" bash -c '
    set -euo pipefail
    HOME=$TESSARON_SHOT_WORK LANG=de_DE.UTF-8 QT_QPA_PLATFORM=xcb "$TESSARON_SHOT_PROGRAM" &
    program=$!
    trap "kill $program 2>/dev/null || true" EXIT
    wait_for() {
        for _ in $(seq 100); do
            found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | grep -vx "${2:-none}" | head -n1 || true)
            [ -n "$found" ] && { echo "$found"; return; }
            sleep 0.1
        done
        echo "no window $1" >&2; exit 1
    }
    wait_for_file() {
        for _ in $(seq 100); do [ -s "$1" ] && return; sleep 0.1; done
        echo "not written: $1" >&2; exit 1
    }
    window=$(wait_for "^Tessaron\$")
    sleep 1
    # Ctrl+S, the size (Down: 2x, 4x), "Weiter …", the name typed, Enter.
    save_picture() {
        xdotool windowfocus --sync "$window" key ctrl+s
        options=$(wait_for "^Bild speichern\$")
        xdotool windowfocus --sync "$options"
        [ "$1" -gt 0 ] && xdotool key $(printf "Down %.0s" $(seq "$1"))
        xdotool key Return
        dialog=$(wait_for "^Bild speichern\$" "$options")
        xdotool windowfocus --sync "$dialog" key ctrl+a type --delay 10 "$2"
        xdotool key Return
        wait_for_file "$2"
    }
    save_picture 2 "$TESSARON_SHOT_FOLDER/picture-4x.png"
    save_picture 0 "$TESSARON_SHOT_FOLDER/cube.svg"

    # The view s menu by the Menu key, the eighth command that can be chosen
    # ("Zusammenschieben" cannot, the cube is closed): Arbeitsblatt als PDF speichern …
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool windowfocus --sync "$window" mousemove $((X + 940)) $((Y + 650)) click 1
    xdotool key Menu Down Down Down Down Down Down Down Down Return
    dialog=$(wait_for "^Arbeitsblatt als PDF speichern\$")
    xdotool windowfocus --sync "$dialog" key ctrl+a type --delay 10 "$TESSARON_SHOT_WORK/worksheet.pdf"
    xdotool key Return
    wait_for_file "$TESSARON_SHOT_WORK/worksheet.pdf"
'
pdftoppm -png -r 60 -singlefile "$work/worksheet.pdf" "$folder/worksheet"
