#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# build-qt.sh [prefix]
# Qt 6.4.2 base for 64-bit Windows, cross-built once from Debian's source
# package into a cache folder that every later build and every clone on this
# machine reuse: only Core, Gui, Widgets, Print Support, Test, the windows
# platform plugin and the windowsvista style. Prints the prefix at the end,
# alone on standard output; what it says on the way goes to standard error.
set -euo pipefail
version=6.4.2
prefix=${1:-${TESSARON_WINDOWS_QT:-$HOME/.cache/tessaron/qt-$version-mingw-w64}}
here=$(cd "$(dirname "$0")" && pwd)

if [ -f "$prefix/lib/cmake/Qt6/qt.toolchain.cmake" ]; then
    echo "$prefix"
    exit 0
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/tessaron-qt-XXXXXX")
trap 'rm -rf "$work"' EXIT

echo "Qt $version for Windows is built once into $prefix." >&2
echo "This takes about 40 to 50 minutes on two cores; later builds reuse it." >&2
source=$("$here/../qt-source.sh" "$work" "$version" "$here/qt-patches")

cmake -S "$source" -B "$work/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$here/mingw-w64.cmake" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DFEATURE_dbus=OFF -DFEATURE_opengl=OFF -DFEATURE_vulkan=OFF -DFEATURE_network=OFF \
    -DFEATURE_sql=OFF -DFEATURE_xml=OFF -DFEATURE_concurrent=OFF -DFEATURE_jpeg=OFF \
    -DFEATURE_tabletevent=OFF \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_freetype=OFF \
    -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_doubleconversion=OFF \
    >"$work/configure.log" 2>&1 || { tail -n 40 "$work/configure.log" >&2; exit 1; }
# Ninja's own progress, one line a step, so a long build shows how far it is.
cmake --build "$work/build" --parallel >&2
cmake --install "$work/build" >/dev/null
# Qt's German texts where Qt looks for them, for the tests under Wine; the
# same file as on Linux.
mkdir -p "$prefix/translations"
cp /usr/share/qt6/translations/qtbase_de.qm "$prefix/translations/"
echo "$prefix"
