#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# test.sh <build dir> <version>
# The test suite cross-built for Windows and run under Wine (wine-run.sh is
# CTest's emulator), the window tests on the offscreen platform as on Linux;
# then the MSI under Wine on a virtual X server: installed silently, the
# installed program's window, replaced by a newer MSI, removed.
# TESSARON_WINDOWS_SHOT=file.png keeps a screenshot of the installed program.
#
# Wine's prefix and background programs are brought up before the tests and
# ended after them, also when a test fails or the run is interrupted. Each
# test has a bound (TESSARON_WINDOWS_TEST_TIMEOUT seconds, 600), the whole
# run too (TESSARON_WINDOWS_RUN_TIMEOUT, 3600): a test that does not end is
# stopped and fails with a line that says so, never a silent wait.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
build=$1
version=$2
"$here/build.sh" "$build"
cmake --build "$build"
"$here/wine-prefix.sh" up
trap '"$here/wine-prefix.sh" down' EXIT
trap 'exit 130' INT TERM
started=$SECONDS
# In the terminal's process group (--foreground), so that Ctrl+C reaches the
# tests as it reaches the script.
(cd "$build" && QT_QPA_PLATFORM=offscreen timeout --foreground --kill-after=30 "${TESSARON_WINDOWS_RUN_TIMEOUT:-3600}" \
    ctest --output-on-failure --timeout "${TESSARON_WINDOWS_TEST_TIMEOUT:-600}") || {
    status=$?
    [ "$status" -eq 124 ] && echo "test.sh: the Windows tests did not end within ${TESSARON_WINDOWS_RUN_TIMEOUT:-3600} s and were stopped." >&2
    exit "$status"
}
echo "test.sh: the Windows tests under Wine took $((SECONDS - started)) s."

"$here/installer.sh" "$build" "$version"
"$here/installer.sh" "$build" "$version.1" >/dev/null
# The Linux build's own picture of the view, to hold the Windows one against.
cmake --build "$source_dir/build" --target render_view
"$source_dir/scripts/with-xvfb.sh" /usr/bin/python3 "$source_dir/tests/windows/test_installed.py" \
    "$build/tessaron-$version.msi" "$build/tessaron-$version.1.msi" "$source_dir/build/tests/e2e/render_view" \
    ${TESSARON_WINDOWS_SHOT:+"$TESSARON_WINDOWS_SHOT"}
rm -f "$build/tessaron-$version.1.msi"
