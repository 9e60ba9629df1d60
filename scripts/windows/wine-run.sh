#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# wine-run.sh <program.exe> [arguments]
# Runs a Windows program of this build under Wine, as CTest's emulator: in a
# private Wine prefix, quietly, with the Qt for Windows and the MinGW runtime
# on its path (wine-env.sh).
#
# Wine's background programs are brought up first, apart from the program's
# output (wine-prefix.sh up; at once where they run already). The program's
# output goes through files: whatever Wine leaves running keeps nothing of
# CTest's open.
#
# Now and then a program under Wine ends at its start, at once and without
# a word. Such a start is made again, once, and the log says so; a program
# that printed anything, or ran for a while, is never started again.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/wine-env.sh"
"$here/wine-prefix.sh" up 60

output=$(mktemp)
errors=$(mktemp)
trap 'rm -f "$output" "$errors"' EXIT

run() {
    local started=$SECONDS
    set +e
    wine "$@" </dev/null >"$output" 2>"$errors"
    status=$?
    set -e
    elapsed=$((SECONDS - started))
}

run "$@"
if [ "$status" -ne 0 ] && [ ! -s "$output" ] && [ ! -s "$errors" ] && [ "$elapsed" -le 2 ]; then
    echo "wine-run.sh: $(basename "$1") ended at its start without any output (status $status, ${elapsed} s); started again once." >&2
    run "$@"
fi
cat "$output"
cat "$errors" >&2
exit "$status"
