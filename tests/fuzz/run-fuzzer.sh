#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# run-fuzzer.sh <fuzz target> <seed corpus> <scratch folder> [libFuzzer options]
# Runs a fuzz target over the seed corpus without writing into it.
set -euo pipefail
target=$1 seeds=$2 scratch=$3
shift 3
mkdir -p "$scratch"
exec "$target" -artifact_prefix="$scratch/" -print_final_stats=1 "$@" "$scratch" "$seeds"
