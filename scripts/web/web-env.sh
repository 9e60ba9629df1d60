# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the browser build's scripts: the one environment in which Qt for
# the browser is built and used with Debian's emscripten.
#
# Qt finds emscripten through an emsdk folder (EMSDK) holding a `.emscripten`
# file and `upstream/emscripten`. Debian's emscripten lives in
# /usr/share/emscripten with its commands in /usr/bin, so a small stand-in
# folder of links is made in the cache; nothing is downloaded.
tessaron_web_qt_version=6.4.2
# The cache folder is named by what Qt is built from and how (build-qt.sh
# and the patches of qt-patches/): a changed patch or option builds it anew
# beside the old one instead of using a Qt without it.
tessaron_web_scripts=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
tessaron_web_qt_key=$(cat "$tessaron_web_scripts/build-qt.sh" "$tessaron_web_scripts"/qt-patches/*.patch | sha256sum | cut -c1-10)
TESSARON_WEB_QT=${TESSARON_WEB_QT:-$HOME/.cache/tessaron/qt-$tessaron_web_qt_version-wasm-$tessaron_web_qt_key}
export EMSDK=${TESSARON_EMSDK:-$HOME/.cache/tessaron/emsdk-debian}
# Debian's node does not look in Debian's folder of node modules, which the
# emscripten linker's JavaScript optimiser needs (acorn).
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
# Every emcc call is a Python program: Debian's own Python starts in a tenth
# of the time a version manager's shim takes, a minute saved every hundred
# compiles.
[ -x /usr/bin/python3 ] && export EMSDK_PYTHON=/usr/bin/python3

tessaron_make_emsdk_standin() {
    local root=$EMSDK/upstream/emscripten
    [ -x "$root/emcc" ] && [ -f "$EMSDK/.emscripten" ] && return 0
    mkdir -p "$root"
    local entry
    for entry in /usr/share/emscripten/* /usr/share/emscripten/.emscripten; do
        ln -sfn "$entry" "$root/$(basename "$entry")"
    done
    for entry in emcc em++ emar emranlib em-config emnm emsize emrun embuilder; do
        ln -sfn "/usr/bin/$entry" "$root/$entry"
    done
    printf "EMSCRIPTEN_ROOT = emsdk_path + '/upstream/emscripten'\n" >"$EMSDK/.emscripten"
}

# Boost's headers alone (the software extended type), in a folder of their
# own: the browser build must not see the machine's other headers.
tessaron_boost_include() {
    local folder=$EMSDK/boost-include
    [ -d /usr/include/boost ] || return 1
    mkdir -p "$folder"
    ln -sfn /usr/include/boost "$folder/boost"
    echo "$folder"
}
