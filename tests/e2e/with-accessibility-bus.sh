#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# with-accessibility-bus.sh <command> [arguments]
# Runs the command in a private D-Bus session with the accessibility bus and
# its registry, on a new virtual X server; all of it ends with the command.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
dbus-run-session -- "$here/../../scripts/with-xvfb.sh" bash -c '
    set -euo pipefail
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    launcher=$!
    sleep 0.5
    /usr/libexec/at-spi2-registryd &
    registry=$!
    trap "kill $registry $launcher 2>/dev/null || true" EXIT
    "$@"
' bash "$@"
