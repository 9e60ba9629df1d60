#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# take-apart-shots.sh <program> <folder> <scale>
# The window with the cube apart, at three stages of the build and with unit
# squares, for the README. Used by `make screenshot`.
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
    window=""
    for _ in $(seq 200); do
        window=$(xdotool search --onlyvisible --name "^Tessaron\$" 2>/dev/null | head -n1 || true)
        [ -n "$window" ] && break
        sleep 0.1
    done
    [ -n "$window" ] || { echo "no window" >&2; exit 1; }
    sleep 1
    eval "$(xdotool getwindowgeometry --shell "$window")"
    at() { xdotool mousemove $((X + $1 * s)) $((Y + $2 * s)); }
    shot() { import -window "$window" "$TESSARON_SHOT_FOLDER/$1$TESSARON_SHOT_SUFFIX.png"; }

    # The view gets the keyboard focus by a click on its white margin.
    at 940 650; xdotool click 1; sleep 0.3
    for _ in 1 2 3 4 5 6; do xdotool key plus; sleep 0.1; done
    sleep 0.5; shot apart
    for _ in 1 2 3 4 5 6; do xdotool key minus; done
    sleep 0.3

    # The build from the menu: Auseinanderziehen, Aufbau zeigen.
    at 600 330; xdotool click 3; sleep 0.5
    xdotool key Down Down Return
    sleep 0.45; shot build-1
    xdotool key space; sleep 0.5; shot build-2
    xdotool key space; sleep 0.35; shot build-3
    xdotool key Escape; sleep 0.3

    # Unit squares for a = 3, b = 2.
    at 200 51; xdotool click 1; xdotool key ctrl+a; xdotool type 2; sleep 0.3
    at 600 330; xdotool click 3; sleep 0.5
    xdotool key Down Down Down Return
    sleep 0.5; shot unit-squares
'
