#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# build-qt.sh
# Qt 6.4.2 base for the browser (WebAssembly), built once from Debian's source
# package with Debian's emscripten into a cache folder that every later build
# and every clone on this machine reuse ($TESSARON_WEB_QT points elsewhere):
# static, without threads, with C++ exceptions (the number code reports its
# errors by them), only Core, Gui, Widgets and Print Support (for its page
# layouts) and the browser's platform plugin, optimised for size (a fifth
# less to download; the page draws as fast: the browser's graphics process,
# not Qt's code, sets its pace), with the fixes of qt-patches/. Prints the
# prefix at the end.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/web-env.sh"
version=$tessaron_web_qt_version
prefix=$TESSARON_WEB_QT

if [ -f "$prefix/lib/cmake/Qt6/qt.toolchain.cmake" ]; then
    echo "$prefix"
    exit 0
fi
tessaron_make_emsdk_standin

work=$(mktemp -d "${TMPDIR:-/tmp}/tessaron-qt-web-XXXXXX")
trap 'rm -rf "$work"' EXIT

echo "Qt $version for the browser is built once into $prefix."
echo "This takes about 15 minutes on two cores; later builds reuse it."
# Debian's own Qt source, as for Windows.
source=$("$here/../qt-source.sh" "$work" "$version" "$here/qt-patches")

cmake -S "$source" -B "$work/build" -G Ninja \
    -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten -DBUILD_SHARED_LIBS=OFF \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_BUILD_TYPE=Release -DFEATURE_optimize_size=ON \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DFEATURE_thread=OFF -DFEATURE_exceptions=ON \
    -DFEATURE_dbus=OFF -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_xml=OFF \
    -DFEATURE_concurrent=OFF -DFEATURE_testlib=OFF -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF \
    -DFEATURE_ico=OFF -DFEATURE_tabletevent=OFF \
    >"$work/configure.log" 2>&1 || { tail -n 60 "$work/configure.log"; exit 1; }
grep -iE "warning|emscripten" "$work/configure.log" | head -n 20 || true
# Ninja's own progress, one line a step, so a long build shows how far it is.
cmake --build "$work/build" --parallel
cmake --install "$work/build" >/dev/null
echo "$prefix"
