#!/usr/bin/env bash
# The program's memory over many runs in one process: the worked example typed ahead 100 times
# under openbox. Once caches and pools have reached their working size (the first 20 runs), the
# resident memory may grow by at most 1 KB a run on average: a run must leave nothing behind.
#
#   memory_test.sh PROGRAM
set -euo pipefail
program=$1
source "$(dirname "$0")/x_session.sh"

start_x 1280x1024
start_wm openbox
start_program "$program"
# Compute in the window: its twips / 15 below the menu bar.
top=$(layout_top)
compute_x=516 compute_y=$((596 + top))
runs=100 settled=20

rss_kb() { awk '/^VmRSS:/{print $2}' "/proc/$program_pid/status"; }
for ((run = 1; run <= runs; run++)); do
  xdotool mousemove --window "$window" "$compute_x" "$compute_y" click 1 key --delay 1 "${keys[@]}"
  wait_for_run_end || { echo "FAILED: run $run did not end"; exit 1; }
  ((run == settled)) && before=$(rss_kb)
done
after=$(rss_kb)
# The last run's results, as a check that the runs were complete.
xdotool mousemove --window "$window" 156 $((223 + top)) click 1
check_fields 0
stop_program
growth=$(((after - before) * 1024 / (runs - settled)))
echo "resident: ${before} kB after run $settled, ${after} kB after run $runs: ${growth} bytes a run"
[ "${#bad[@]}" -eq 0 ] || { echo "FAILED: ${bad[*]}"; exit 1; }
((growth <= 1024)) || { echo "FAILED: more than 1 KB a run"; exit 1; }
echo "ok: memory flat over $runs runs"
