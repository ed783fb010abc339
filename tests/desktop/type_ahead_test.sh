#!/usr/bin/env bash
# The real program on a real X server, typed at as an operator types from a field book: one click
# on Compute, then the worked example as one stream of keys without waiting for any prompt, while
# two busy processes keep both cores loaded. Every field must come out as the worked example
# leaves it, at every typing speed, with a window manager and without one.
#
#   type_ahead_test.sh PROGRAM [openbox|none|xfwm4|...] [RUNS_PER_SPEED]
set -euo pipefail
program=$1
wm=${2:-openbox}
runs=${3:-2}
delays_ms=(150 60 20 5)
source "$(dirname "$0")/x_session.sh"

start_x 1280x1024
start_wm "$wm"
load_cores

# Centres of Compute and Text1 in the window, in pixels (the layout's twips / 15, below the menu
# bar).
top=
compute_x=516 compute_y=596
text1_x=156 text1_y=223

failures=0
for delay in "${delays_ms[@]}"; do
  for run in $(seq "$runs"); do
    start_program "$program"
    [ -n "$top" ] || top=$(layout_top)
    # The click and the keys as one stream, the way a fast operator gives them.
    xdotool mousemove --window "$window" "$compute_x" $((compute_y + top)) click 1 \
      key --delay "$delay" "${keys[@]}"
    if wait_for_run_end; then
      xdotool mousemove --window "$window" "$text1_x" $((text1_y + top)) click 1
      check_fields 0
    else
      bad=("a prompt is still open")
    fi
    stop_program
    if [ "${#bad[@]}" -eq 0 ]; then
      echo "ok: $wm, ${delay} ms per key, run $run"
    else
      echo "FAILED: $wm, ${delay} ms per key, run $run: ${bad[*]}"
      failures=$((failures + 1))
    fi
  done
done
[ "$failures" -eq 0 ]
