#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# run_screen_reader.sh <build dir>
# The lesson heard through Orca: a private D-Bus session with the
# accessibility bus and registry, a virtual X server, Orca and the program.
set -euo pipefail
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)

"$here/with-accessibility-bus.sh" /usr/bin/python3 "$here/test_screen_reader.py" "$build/tessaron"
