#!/bin/sh
# Compares ComputeLevenshteinDistance with fastest-levenshtein on the same
# answer pairs (made by make_pairs.py), each pinned to one core.
# Usage: bench/levenshtein/run.sh [build folder]  (default build/release)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-build/release}
binary=$build/bench/levenshtein/bench_levenshtein
modules=${FASTEST_LEVENSHTEIN_DIR:-/tmp/fastest-levenshtein-bench}
if [ ! -x "$binary" ]; then
  echo "no $binary: build the bench_levenshtein target first" >&2
  exit 1
fi
if [ ! -d "$modules/node_modules/fastest-levenshtein" ]; then
  mkdir -p "$modules"
  npm install --prefix "$modules" --no-save --no-audit --no-fund --silent fastest-levenshtein
fi
exec taskset -c "${BENCH_CORE:-2}" node "$here/compare.js" "$binary" "$here/pairs.txt" "$modules"
