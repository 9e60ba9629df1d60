#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Where Qt for the browser is (or will be) built: its cache folder, named by
# its build script and patches, or $TESSARON_WEB_QT.
set -euo pipefail
. "$(dirname "$0")/web-env.sh"
echo "$TESSARON_WEB_QT"
