#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# wine-prefix.sh up [seconds] | down
# up: the private Wine prefix made where it is missing, its server kept
# running (until `down`, or the seconds given after its last program), and
# Wine's background programs (services.exe, plugplay.exe,
# winedevice.exe, rpcss.exe, svchost.exe …) started, all with their output
# to /dev/null. A program started later finds them running and starts none:
# none of them holds a test's output open, which would keep CTest waiting
# for that output long after the test ended.
# down: the server and every program of the prefix ended.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/wine-env.sh"
case ${1:-} in
up)
    if [ ! -d "$WINEPREFIX" ]; then
        mkdir -p "$(dirname "$WINEPREFIX")"
        wineboot --init </dev/null >/dev/null 2>&1 || true
    fi
    # Kept, so that one program does not start while the last one's server
    # ends. A server that runs already keeps its own time.
    wineserver "-p${2:-}" </dev/null >/dev/null 2>&1 || true
    wine cmd /c exit </dev/null >/dev/null 2>&1 || true
    ;;
down)
    wineserver -k </dev/null >/dev/null 2>&1 || true
    wineserver -w </dev/null >/dev/null 2>&1 || true
    ;;
*)
    echo "usage: wine-prefix.sh up [seconds] | down" >&2
    exit 2
    ;;
esac
