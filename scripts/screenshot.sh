#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# screenshot.sh <program> <png>
# Starts the program in a virtual X server and saves its window, once its
# first picture is on the screen. Used by `make screenshot`.
set -euo pipefail
program=$1 output=$2
here=$(cd "$(dirname "$0")" && pwd)

TESSARON_SCREENSHOT_PROGRAM=$program TESSARON_SCREENSHOT_OUTPUT=$output \
"$here/with-xvfb.sh" bash -c '
    set -euo pipefail
    LANG=de_DE.UTF-8 QT_QPA_PLATFORM=xcb "$TESSARON_SCREENSHOT_PROGRAM" &
    program=$!
    trap "kill $program 2>/dev/null || true" EXIT
    window=""
    for _ in $(seq 200); do
        window=$(xdotool search --onlyvisible --name "^Tessaron\$" 2>/dev/null | head -n1 || true)
        [ -n "$window" ] && break
        sleep 0.1
    done
    [ -n "$window" ] || { echo "no window" >&2; exit 1; }
    # The cube is drawn when the centre of the view is no longer white.
    for _ in $(seq 200); do
        colour=$(import -window "$window" -crop 1x1+603+330 -depth 8 txt:- 2>/dev/null | tail -n1 | grep -o "#[0-9A-F]\{6\}" || true)
        [ -n "$colour" ] && [ "$colour" != "#FFFFFF" ] && break
        sleep 0.1
    done
    import -window "$window" "$TESSARON_SCREENSHOT_OUTPUT"
'
echo "saved $output"
