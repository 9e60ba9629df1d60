#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# test.sh <build dir>
# The test suite cross-built for Windows and run under Wine (wine-run.sh is
# CTest's emulator): the window tests on the offscreen platform, as on Linux.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$1
"$here/build.sh" "$build"
cmake --build "$build"
cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure
