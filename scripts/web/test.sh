#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# test.sh web-build-dir desktop-build-dir [--measure]
# The number code's digest under node, byte for byte the desktop build's;
# then the page in headless Chromium (tests/web/test_page.py). With
# --measure, the download sizes, the time to the first picture, the
# simulation's ticks a second and the page's processor share.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
web=$1
desktop=$2
measure=${3:-}
. "$here/web-env.sh"

work=$(mktemp -d "${TMPDIR:-/tmp}/tessaron-web-test-XXXXXX")
trap 'rm -rf "$work"' EXIT

"$desktop/tests/formula_digest_native" "$work/desktop.txt" >/dev/null
# Emscripten 3.1.6 loads its .wasm with fetch() where there is one, which
# node 18 and later have and which cannot read a file path.
node --no-experimental-fetch "$web/web/formula_digest_web.js" "$work/web.txt" >/dev/null
if cmp -s "$work/desktop.txt" "$work/web.txt"; then
    echo "ok   the number code under node gives the desktop's digest ($(wc -l <"$work/web.txt") lines)"
else
    echo "FAIL the number code under node differs from the desktop's:"
    diff "$work/desktop.txt" "$work/web.txt" | head -n 10
    exit 1
fi

# At a device pixel ratio of 1 and of 2 (most tablets and new laptops).
for scale in 1 2; do
    echo "The page at device pixel ratio $scale:"
    page_arguments=("$web/page" "$desktop/tests/e2e/render_view" --scale "$scale")
    [ "$measure" = --measure ] && page_arguments+=(--measure "$web/measured-$scale.json")
    timeout --foreground --kill-after=10 300 python3 "$source_dir/tests/web/test_page.py" "${page_arguments[@]}"
done

if [ "$measure" = --measure ]; then
    # Where a frame's time goes, at 1280 x 800 (a tablet's page) at both
    # ratios, and what the download weighs, part by part.
    for scale in 1 2; do
        timeout --foreground --kill-after=10 300 python3 "$source_dir/tests/web/frame_profile.py" "$web/page" \
            --scale "$scale" --json "$web/frames-$scale.json"
        timeout --foreground --kill-after=10 120 python3 "$source_dir/tests/web/frame_profile.py" --floor --scale "$scale"
    done
    echo "download:"
    python3 "$here/download-weights.py" "$web"
fi
