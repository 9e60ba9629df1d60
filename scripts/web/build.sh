#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# build.sh build-dir
# The program as a web page: Qt for the browser (built once, see
# build-qt.sh), then the program, into build-dir/page with gzip and brotli
# copies of every file beside it, as a static web server can hand them out.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
build=${1:-build-web}
. "$here/web-env.sh"
tessaron_make_emsdk_standin
"$here/build-qt.sh" # once, with its progress; at once where it is cached
boost=$(tessaron_boost_include) || { echo "Boost's headers are missing (Debian: libboost-dev)" >&2; exit 1; }

# ccache where it is installed, as for the desktop build: a later build on
# this machine, also of another clone, reuses what emcc compiled.
launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
    export CCACHE_BASEDIR=$source_dir CCACHE_NOHASHDIR=true
fi
# A build folder made with another Qt for the browser (an older cache
# folder, before a patch) is made anew: nothing of it may link with this one.
if [ -f "$build/CMakeCache.txt" ] && ! grep -q "=$TESSARON_WEB_QT/" "$build/CMakeCache.txt"; then
    echo "$build was configured with another Qt for the browser: configuring it anew."
    rm -rf "$build"
fi
if [ ! -f "$build/build.ninja" ]; then
    "$TESSARON_WEB_QT/bin/qt-cmake" -S "$source_dir" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        "${launcher[@]}" -DTESSARON_BOOST_INCLUDE="$boost" -Wno-dev >"$build.configure.log" 2>&1 ||
        { tail -n 40 "$build.configure.log"; exit 1; }
    rm -f "$build.configure.log"
fi
cmake --build "$build"

page=$build/page
for file in "$page"/*.html "$page"/*.js "$page"/*.wasm "$page"/*.svg; do
    [ -f "$file" ] || continue
    [ "$file.gz" -nt "$file" ] || gzip -9 -n -k -f "$file"
    if command -v brotli >/dev/null; then
        [ "$file.br" -nt "$file" ] || brotli -q 11 -k -f "$file"
    fi
done
echo "The page is in $page (make serve-web shows it on http://127.0.0.1:8420/)."
