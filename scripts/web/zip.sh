#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# zip.sh <web build dir>
# tessaron-web.zip for a school's web server: the folder tessaron/ with the
# page, the brotli and gzip copy beside each file, the .htaccess that has
# Apache send them with the right types, and nginx's location block.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
build=${1:-build-web}
page=$build/page
[ -f "$page/tessaron.wasm" ] || { echo "no page in $page (make web builds it)" >&2; exit 1; }
out=$(cd "$build" && pwd)/tessaron-web.zip
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/tessaron"
cp "$page"/* "$work/tessaron/"
cp "$source_dir/web/server/htaccess" "$work/tessaron/.htaccess"
cp "$source_dir/web/server/nginx.conf" "$work/tessaron/nginx-tessaron.conf"
rm -f "$out"
(cd "$work" && zip -q -r -X "$out" tessaron)
echo "$out ($(du -h "$out" | cut -f1))"
