#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# check-package.sh <package.deb>
# Installs the Debian package with apt-get, checks that the program, its
# desktop entry, icon and metadata are in place and that it starts and shows
# its window (in a virtual X server), then removes it and checks that nothing
# is left. Needs root (or sudo without a password); says so and stops otherwise.
set -euo pipefail
package=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)

as_root=()
if [ "$(id -u)" -ne 0 ]; then
    if sudo -n true 2>/dev/null; then
        as_root=(sudo -n)
    else
        echo "check-package: SKIPPED (needs root to install $package)"
        exit 0
    fi
fi
apt_get=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=120 -y -qq)

files=(/usr/bin/tessaron
       /usr/share/applications/de.tessaron.Tessaron.desktop
       /usr/share/icons/hicolor/scalable/apps/de.tessaron.Tessaron.svg
       /usr/share/metainfo/de.tessaron.Tessaron.metainfo.xml
       /usr/share/man/man1/tessaron.1.gz
       /usr/share/doc/tessaron/copyright
       /usr/share/doc/tessaron/changelog.gz)

"${apt_get[@]}" install "$package" >/dev/null
for file in "${files[@]}"; do
    [ -f "$file" ] || { echo "check-package: $file missing after install" >&2; exit 1; }
done
echo "check-package: installed"

# Started the way the desktop entry starts it: by name, from the PATH.
"$here/with-xvfb.sh" bash -c '
    QT_QPA_PLATFORM=xcb tessaron >/dev/null 2>&1 &
    program=$!
    trap "kill $program 2>/dev/null || true" EXIT
    for _ in $(seq 200); do
        window=$(xdotool search --onlyvisible --name "^Tessaron\$" 2>/dev/null | head -n1 || true)
        if [ -n "$window" ]; then
            xdotool getwindowgeometry "$window" | grep -q "950x660" && exit 0
        fi
        sleep 0.1
    done
    echo "check-package: the installed program showed no window" >&2
    exit 1
'
echo "check-package: started and showed its window"

"${apt_get[@]}" purge tessaron >/dev/null
for file in "${files[@]}"; do
    [ ! -e "$file" ] || { echo "check-package: $file left after removal" >&2; exit 1; }
done
! dpkg-query -W tessaron >/dev/null 2>&1 || ! dpkg-query -W -f='${Status}' tessaron | grep -q installed \
    || { echo "check-package: still registered" >&2; exit 1; }
echo "check-package: removed cleanly"
