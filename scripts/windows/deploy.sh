#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# deploy.sh <tessaron.exe> <Qt for Windows> <folder>
# Lays out a folder that runs on Windows as it is: the program, the Qt
# libraries and plugins it loads, the MinGW runtime, Qt's German texts and a
# qt.conf that tells Qt to look for all of it beside the program. Stripped.
set -euo pipefail
exe=$1
qt=$2
folder=$3
rm -rf "$folder"
mkdir -p "$folder/platforms" "$folder/styles" "$folder/translations"

cp "$exe" "$folder/"
for library in Qt6Core Qt6Gui Qt6Widgets Qt6PrintSupport; do
    cp "$qt/bin/$library.dll" "$folder/"
done
cp "$qt/plugins/platforms/qwindows.dll" "$folder/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$folder/styles/"
# The C++ runtime of the POSIX-threads compiler the program was built with.
runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")
for library in libstdc++-6.dll libgcc_s_seh-1.dll; do
    cp "$runtime/$library" "$folder/"
done
cp /usr/x86_64-w64-mingw32/lib/libwinpthread-1.dll "$folder/"
# Qt's own German texts, the same file as on Linux.
cp /usr/share/qt6/translations/qtbase_de.qm "$folder/translations/"
printf '[Paths]\nPrefix = .\nPlugins = .\nTranslations = translations\n' >"$folder/qt.conf"
find "$folder" -name '*.dll' -o -name '*.exe' | xargs x86_64-w64-mingw32-strip --strip-unneeded
