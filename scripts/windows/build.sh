#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# build.sh <build dir>
# The program for 64-bit Windows: Qt for Windows from the cache (built once
# by build-qt.sh), the program cross-built against it, and a folder that runs
# on Windows as it is, <build dir>/Tessaron, with the same as a ZIP beside it.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
build=$1
qt=$("$here/build-qt.sh" | tail -n 1)

# Boost's headers for the tests' exact oracle, from a folder that holds
# nothing but them: the cross compiler must not see the host's other headers.
boost_include() {
    local folder=$build/boost-include
    [ -d /usr/include/boost ] || { echo "Boost's headers are missing (Debian: libboost-dev)" >&2; return 1; }
    mkdir -p "$folder"
    ln -sfn /usr/include/boost "$folder/boost"
    echo "$(cd "$folder" && pwd)"
}

launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
    export CCACHE_BASEDIR=$source_dir CCACHE_NOHASHDIR=true
fi
if [ ! -f "$build/build.ninja" ]; then
    cmake -S "$source_dir" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" \
        -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
        -DQT_CHAINLOAD_TOOLCHAIN_FILE="$here/mingw-w64.cmake" \
        -DTESSARON_BENCHMARKS=OFF -DCMAKE_CROSSCOMPILING_EMULATOR="$here/wine-run.sh" \
        -DTESSARON_BOOST_INCLUDE="$(boost_include)"
fi
cmake --build "$build" --target tessaron
"$here/deploy.sh" "$build/tessaron.exe" "$qt" "$build/Tessaron"
rm -f "$build/tessaron-portable.zip"
(cd "$build" && zip -q -r -9 tessaron-portable.zip Tessaron)
echo "Windows: $build/Tessaron ($(du -sh "$build/Tessaron" | cut -f1)), $build/tessaron-portable.zip ($(du -h "$build/tessaron-portable.zip" | cut -f1))"
