#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# qt-source.sh work-dir version [patch-dir]
# The source of the Qt base that Debian itself ships, from the archive this
# machine already uses (a deb-src entry for it is added where it is
# missing), unpacked into work-dir with the patches of patch-dir applied.
# Prints the source folder. Qt for Windows and for the browser build from it.
set -euo pipefail
work=$1
version=$2
patches=${3:-}

if ! apt-get source --download-only --print-uris qt6-base >/dev/null 2>&1; then
    sudo_=; [ "$(id -u)" -eq 0 ] || sudo_=sudo
    uris=$(sed -n 's/^URIs: *//p' /etc/apt/sources.list.d/debian.sources 2>/dev/null | head -n 1)
    suites=$(sed -n 's/^Suites: *//p' /etc/apt/sources.list.d/debian.sources 2>/dev/null | head -n 1)
    printf 'Types: deb-src\nURIs: %s\nSuites: %s\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
        "${uris:-http://deb.debian.org/debian}" "${suites:-bookworm bookworm-updates}" |
        $sudo_ tee /etc/apt/sources.list.d/tessaron-qt-source.sources >/dev/null
    $sudo_ apt-get update -qq >&2
fi
(cd "$work" && apt-get source --download-only -qq qt6-base >/dev/null 2>&1)
tar -C "$work" -xf "$work"/qt6-base_"$version"*.orig.tar.*
source=$(echo "$work"/qtbase-everywhere-src-"$version")
if [ -n "$patches" ]; then
    for patch in "$patches"/*.patch; do
        [ -e "$patch" ] || continue
        patch -d "$source" -p1 --forward --quiet <"$patch"
    done
fi
echo "$source"
