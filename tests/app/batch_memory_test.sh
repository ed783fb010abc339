#!/usr/bin/env bash
# The batch mode streams: the peak resident memory of a run over SMALL rows and over LARGE rows
# stays under the limit, and the larger file costs next to nothing more.
#   batch_memory_test.sh VELMORA MAKE_FIGURES SMALL LARGE LIMIT_KB
set -euo pipefail
velmora=$1 make_figures=$2 small=$3 large=$4 limit_kb=$5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

peak_kb() {
  python3 "$make_figures" "$1" >"$work/figures.csv"
  # The child's peak resident set in kB, as the kernel accounts it.
  python3 -c 'import resource, subprocess, sys
subprocess.run(sys.argv[1:], check=True)
print(resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss)' \
    "$velmora" --batch "$work/figures.csv" -o "$work/results.csv" >"$work/peak"
  local rows
  rows=$(wc -l <"$work/results.csv")
  [ "$rows" -eq $(($1 + 1)) ] || { echo "expected $(($1 + 1)) result lines, got $rows" >&2; exit 1; }
  cat "$work/peak"
}

small_kb=$(peak_kb "$small")
large_kb=$(peak_kb "$large")
echo "peak resident memory: $small_kb kB for $small rows, $large_kb kB for $large rows"
[ "$large_kb" -le "$limit_kb" ] || { echo "over the limit of $limit_kb kB" >&2; exit 1; }
[ $((large_kb - small_kb)) -le 4096 ] || { echo "memory grows with the file's length" >&2; exit 1; }
