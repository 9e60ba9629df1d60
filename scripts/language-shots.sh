#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# language-shots.sh <tessaron> <docs folder> <scale> <language>...
# The first window with the practice dialog open beside it, in each
# language given, at the scale given: docs/language-<code>[-scale2].png.
set -euo pipefail
program=$(realpath "$1")
docs=$2
scale=$3
shift 3
here=$(cd "$(dirname "$0")/.." && pwd)

shoot() {
    local code=$1 out=$2 home
    home=$(mktemp -d)
    QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale XDG_CONFIG_HOME=$home LANG=C.UTF-8 \
        "$program" --language "$code" &
    local pid=$!
    local window=
    for _ in $(seq 100); do
        window=$(xdotool search --pid "$pid" --onlyvisible --name Tessaron 2>/dev/null | head -n1) && [ -n "$window" ] && break
        sleep 0.1
    done
    [ -n "$window" ] || { kill "$pid"; echo "no window in $code" >&2; return 1; }
    sleep 1
    # The view has the keys: U opens practice.
    xdotool windowmove "$window" 0 0
    sleep 0.3
    local width height
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool mousemove $((WIDTH * 2 / 3)) $((HEIGHT / 2)) click 1
    xdotool key u
    sleep 1.5
    # The practice dialog right beside the window.
    local dialog
    for dialog in $(xdotool search --pid "$pid" --onlyvisible --name Tessaron 2>/dev/null); do
        [ "$dialog" = "$window" ] || xdotool windowmove "$dialog" $((WIDTH + 12)) 0
    done
    sleep 0.5
    import -window root "$out.full.png"
    convert "$out.full.png" -trim +repage "$out"
    rm -f "$out.full.png"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    rm -rf "$home"
}

suffix=
[ "$scale" = 2 ] && suffix=-scale2
screen=1920x1080x24
[ "$scale" = 2 ] && screen=3840x2160x24
for code in "$@"; do
    TESSARON_XVFB_SCREEN=$screen "$here/scripts/with-xvfb.sh" "$here/scripts/with-openbox.sh" bash -c "$(declare -f shoot); program='$program'; scale='$scale'; shoot '$code' '$docs/language-$code$suffix.png'"
done
