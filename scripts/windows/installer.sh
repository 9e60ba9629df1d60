#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# installer.sh <build dir> <version>
# The MSI of the Windows folder that build.sh laid out: <build dir>/tessaron-<version>.msi.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
version=$2
source_dir=$(cd "$here/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$build" && find Tessaron -type f | sort) |
    wixl-heat --prefix Tessaron/ --directory-ref INSTALLDIR --component-group TessaronFiles \
        --var var.SourceDir >"$work/files.wxs"
# wixl takes the files' paths relative to the sources' folder.
cp "$here/tessaron.wxs" "$source_dir/data/tessaron.ico" "$work/"
ln -s "$build/Tessaron" "$work/Tessaron"
(cd "$work" && wixl --arch x64 -D SourceDir=Tessaron -D Version="$version" -D Icon=tessaron.ico \
    -o tessaron.msi tessaron.wxs files.wxs)
mv "$work/tessaron.msi" "$build/tessaron-$version.msi"
echo "Windows installer: $build/tessaron-$version.msi ($(du -h "$build/tessaron-$version.msi" | cut -f1))"
