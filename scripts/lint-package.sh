#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# lint-package.sh <package.deb>
# Debian's own checker on the package: no error and no warning, but those
# about the maintainer's address while the project has none (the package's
# Maintainer field and its changelog's author line). Skipped where lintian
# is not installed.
set -euo pipefail
package=$1
if ! command -v lintian >/dev/null; then
    echo "lint-package: SKIPPED (lintian is not installed; make test installs it)"
    exit 0
fi
maintainer=$(dpkg-deb -f "$package" Maintainer)
allowed='^$'
if [[ "$maintainer" != *"<"*"@"*">"* ]]; then
    allowed=' (malformed-contact|bogus-mail-host-in-debian-changelog) '
fi
# --no-tag-display-limit: every instance, so that none hides behind an allowed one.
report=$(lintian --no-tag-display-limit "$package" 2>/dev/null || true)
found=$(grep -E '^[EW]: ' <<<"$report" | grep -Ev "$allowed" || true)
if [ -n "$found" ]; then
    echo "lint-package: lintian found in $package:" >&2
    echo "$found" >&2
    exit 1
fi
echo "lint-package: lintian reports nothing but the maintainer's missing address"
