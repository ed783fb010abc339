#!/usr/bin/env bash
# The batch mode against its floor: ROWS generated figures (default 100,000) through
# `velmora --batch FIGURES -o RESULTS` and through batch_floor, which only reads the CSV and writes
# as many rows and columns, in turn, ROUNDS times (default 7); prints each one's median wall time,
# the ratio of the medians and the batch mode's figures per second.
#   bash bench/batch_bench.sh BUILD_DIR [ROWS] [ROUNDS]
set -euo pipefail
cd "$(dirname "$0")/.."
build=$1 rows=${2:-100000} rounds=${3:-7}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 tests/common/make_figures.py "$rows" >"$work/figures.csv"

seconds() {  # wall seconds of one run of the command
  local start end
  start=$(date +%s.%N)
  "$@" >/dev/null 2>&1 || true
  end=$(date +%s.%N)
  awk -v a="$start" -v b="$end" 'BEGIN { print b - a }'
}
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

: >"$work/batch" && : >"$work/floor"
for ((r = 0; r < rounds; ++r)); do
  seconds "$build/app/velmora" --batch "$work/figures.csv" -o "$work/results.csv" >>"$work/batch"
  seconds "$build/bench/batch_floor" "$work/figures.csv" "$work/floor.csv" >>"$work/floor"
done
batch=$(median <"$work/batch")
floor=$(median <"$work/floor")
printf 'batch mode: %s rows, median of %s rounds %.3f s, %.0f figures/s\n' \
  "$rows" "$rounds" "$batch" "$(awk -v n="$rows" -v t="$batch" 'BEGIN { print n / t }')"
printf 'floor:      %s rows, median of %s rounds %.3f s\n' "$rows" "$rounds" "$floor"
printf 'ratio batch / floor: %.2f\n' "$(awk -v a="$batch" -v b="$floor" 'BEGIN { print a / b }')"
