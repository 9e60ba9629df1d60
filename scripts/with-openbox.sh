#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# with-openbox.sh <command> [arguments]
# Runs the command under the openbox window manager on the X server of
# DISPLAY: a window fills the screen in presentation mode only where a
# window manager lets it.
set -euo pipefail
openbox >/dev/null 2>&1 &
manager=$!
trap 'kill $manager 2>/dev/null; wait $manager 2>/dev/null || true' EXIT
# Until openbox has taken the screen (it names itself on the root window).
for _ in $(seq 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.1
done
"$@"
