#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Every language's catalogue is complete: collecting the texts of the
# sources into a copy of each .ts leaves no text unfinished (a text added
# to the program without its translation) and none vanished (a translation
# whose text the program no longer has).
# Usage: translations_complete.sh LUPDATE SOURCE_DIR
set -eu
lupdate=$1
source_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$source_dir"
for ts in translations/tessaron_*.ts; do
    cp "$ts" "$work/"
done
"$lupdate" -silent -locations none -source-language de -tr-function-alias QT_TRANSLATE_NOOP+=TR16_NOOP \
    algebra algebratasks identity formula geometry picture interaction fileout practice worksheets \
    lesson toolkit accessibility platform language app -ts "$work"/tessaron_*.ts
status=0
for ts in "$work"/tessaron_*.ts; do
    name=$(basename "$ts")
    unfinished=$(grep -c 'type="unfinished"' "$ts" || true)
    vanished=$(grep -c -E 'type="(vanished|obsolete)"' "$ts" || true)
    if [ "$unfinished" -ne 0 ] || [ "$vanished" -ne 0 ]; then
        echo "$name: $unfinished unfinished, $vanished vanished" >&2
        grep -B2 -E 'type="(unfinished|vanished|obsolete)"' "$ts" | grep '<source>' | head -5 >&2
        status=1
    fi
done
exit $status
