#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# run_screen_reader.sh <build dir>
# The lesson heard through Orca: a private D-Bus session with the
# accessibility bus and registry, a virtual X server, Orca and the program.
set -euo pipefail
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)

export TESSARON_BUILD=$build TESSARON_E2E=$here
dbus-run-session -- "$here/../../scripts/with-xvfb.sh" bash -c '
    set -euo pipefail
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    launcher=$!
    sleep 0.5
    /usr/libexec/at-spi2-registryd &
    registry=$!
    trap "kill $registry $launcher 2>/dev/null || true" EXIT
    /usr/bin/python3 "$TESSARON_E2E/test_screen_reader.py" "$TESSARON_BUILD/tessaron"
'
