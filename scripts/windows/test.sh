#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# test.sh <build dir> <version>
# The test suite cross-built for Windows and run under Wine (wine-run.sh is
# CTest's emulator), the window tests on the offscreen platform as on Linux;
# then the MSI under Wine on a virtual X server: installed silently, the
# installed program's window, replaced by a newer MSI, removed.
# TESSARON_WINDOWS_SHOT=file.png keeps a screenshot of the installed program.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
build=$1
version=$2
"$here/build.sh" "$build"
cmake --build "$build"
(cd "$build" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure)

"$here/installer.sh" "$build" "$version"
"$here/installer.sh" "$build" "$version.1" >/dev/null
# The Linux build's own picture of the view, to hold the Windows one against.
cmake --build "$source_dir/build" --target render_view
"$source_dir/scripts/with-xvfb.sh" /usr/bin/python3 "$source_dir/tests/windows/test_installed.py" \
    "$build/tessaron-$version.msi" "$build/tessaron-$version.1.msi" "$source_dir/build/tests/e2e/render_view" \
    ${TESSARON_WINDOWS_SHOT:+"$TESSARON_WINDOWS_SHOT"}
rm -f "$build/tessaron-$version.1.msi"
