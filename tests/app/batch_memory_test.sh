#!/usr/bin/env bash
# The batch mode streams: the peak resident memory of a run over SMALL rows and over LARGE rows
# stays under the limit, and the larger file costs next to nothing more; so does a header of 20 MB
# of commas, and a row of 50 MB of them, which are errors of their lines.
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

# The exit status expected, then the command: the child's peak resident set in kB.
peak_of() {
  python3 -c 'import resource, subprocess, sys
status = subprocess.run(sys.argv[2:], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode
if status != int(sys.argv[1]):
    sys.exit(f"exit status {status}, expected {sys.argv[1]}")
print(resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss)' "$@"
}
head -c 20000000 /dev/zero | tr '\0' ',' >"$work/header-of-commas.csv"
{ head -1 "$work/figures.csv" && head -c 50000000 /dev/zero | tr '\0' ','; } >"$work/row-of-commas.csv"
header_kb=$(peak_of 2 "$velmora" --batch "$work/header-of-commas.csv")
row_kb=$(peak_of 1 "$velmora" --batch "$work/row-of-commas.csv" -o "$work/results.csv")
echo "peak resident memory: $header_kb kB for a 20 MB header of commas, $row_kb kB for a 50 MB row"
[ "$header_kb" -le "$limit_kb" ] && [ "$row_kb" -le "$limit_kb" ] ||
  { echo "a line of commas is over the limit of $limit_kb kB" >&2; exit 1; }
