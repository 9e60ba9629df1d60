#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# run.sh <build dir>
# The end-to-end test: a private D-Bus session with the accessibility bus and
# registry, a virtual X server, and the test that drives build/tessaron in it.
set -euo pipefail
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)

"$here/with-accessibility-bus.sh" /usr/bin/python3 "$here/test_real_window.py" "$build/tessaron" \
    "$build/tests/e2e/render_view"

# The window of (a+b+c)³, opened from the first window's menu.
"$here/with-accessibility-bus.sh" /usr/bin/python3 "$here/test_trinomial_window.py" "$build/tessaron" \
    "$build/tests/e2e/render_view"

# The picture saved through the real dialogs.
"$here/with-accessibility-bus.sh" /usr/bin/python3 "$here/test_formula_windows.py" "$build/tessaron"

"$here/../../scripts/with-xvfb.sh" /usr/bin/python3 "$here/test_save_picture.py" "$build/tessaron" \
    "$build/tests/e2e/render_view"

# The same window on a high-density screen, doubled.
TESSARON_XVFB_SCREEN=2000x1400x24 "$here/../../scripts/with-xvfb.sh" \
    /usr/bin/python3 "$here/test_high_density.py" "$build/tessaron" "$build/tests/e2e/render_view"

# Presentation mode needs a window manager that lets a window fill the
# screen; the test starts openbox itself once the window is up.
TESSARON_XVFB_SCREEN=1920x1080x24 "$here/../../scripts/with-xvfb.sh" \
    /usr/bin/python3 "$here/test_presentation.py" "$build/tessaron" "$build/tests/e2e/render_view" \
    ${TESSARON_PRESENTATION_SHOT:+"$TESSARON_PRESENTATION_SHOT"}

# Algebra practice of every kind, read over the accessibility bus.
"$here/with-accessibility-bus.sh" /usr/bin/python3 "$here/test_algebra_practice.py" "$build/tessaron" \
    ${TESSARON_ALGEBRA_PRACTICE_SHOT:+"$TESSARON_ALGEBRA_PRACTICE_SHOT"}

# Practice by keyboard, read over the accessibility bus.
"$here/with-accessibility-bus.sh" /usr/bin/python3 "$here/test_practice.py" "$build/tessaron" \
    ${TESSARON_PRACTICE_SHOT:+"$TESSARON_PRACTICE_SHOT"}
