# SPDX-License-Identifier: GPL-3.0-or-later
# wine-env.sh: sourced by the scripts that run this build under Wine. The
# private prefix, quiet Wine, and Qt for Windows with the MinGW runtime on
# the path. Wine keeps no variable that starts with QT_ from the Linux side;
# it takes WINEQT_… as QT_…, so each is passed on that way.
qt=${TESSARON_WINDOWS_QT:-$HOME/.cache/tessaron/qt-6.4.2-mingw-w64}
export WINEPREFIX=${TESSARON_WINEPREFIX:-$HOME/.cache/tessaron/wineprefix}
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")
to_windows() { echo "Z:${1//\//\\}"; }
export WINEPATH="$(to_windows "$qt/bin");$(to_windows "$runtime");$(to_windows /usr/x86_64-w64-mingw32/lib)"
while IFS='=' read -r name value; do
    case $name in
    QT_*) export "WINE$name=$value" ;;
    esac
done < <(env)
# The offscreen platform on Windows finds fonts in a folder of its own.
export WINEQT_QPA_FONTDIR=${WINEQT_QPA_FONTDIR:-$(to_windows /usr/share/fonts/truetype/dejavu)}
export WINEQT_FORCE_STDERR_LOGGING=1
