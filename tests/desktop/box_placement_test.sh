#!/usr/bin/env bash
# The value being confirmed stays in view: under openbox with both cores loaded, at each angle's
# confirmation the input box's frame (the window manager's, title bar included, as xwininfo
# -frame reports it) must not cover the angle's field, in every one of several runs: the first
# prompts of a run are where the frame is not yet known to the program.
#
#   box_placement_test.sh PROGRAM [RUNS]
set -euo pipefail
program=$1
runs=${2:-10}
source "$(dirname "$0")/x_session.sh"
command -v xwininfo >/dev/null || { echo "missing: xwininfo"; exit 1; }

start_x 1280x1024
start_wm openbox
load_cores

# The keys up to the point name, from the worked example's stream: 6 coordinates, the name.
prefix=()
enters=0
for k in "${keys[@]}"; do
  prefix+=("$k")
  if [ "$k" = Return ]; then
    enters=$((enters + 1))
    [ "$enters" -eq 15 ] && break  # Xa rejected once: 14 Enters, then the name's
  fi
done
angles=(42.1745 47.3529 47.3613 42.3039 44.5957 44.5315 45.0646 45.0005)

# rect WINDOW [-frame]: "x y width height" on the screen.
rect() {
  xwininfo "${@:2}" -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
    /^ *Width:/ {w=$NF} /^ *Height:/ {h=$NF} END {print x, y, w, h}'
}
box_window() {
  xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | grep -vx "$window" | head -1
}

top=
failures=0
for run in $(seq "$runs"); do
  start_program "$program"
  [ -n "$top" ] || top=$(layout_top)
  read -r wx wy _ _ <<<"$(rect "$window")"
  xdotool mousemove --window "$window" 516 $((596 + top)) click 1 key --delay 5 "${prefix[@]}"
  bad=()
  for i in 1 2 3 4 5 6 7 8; do
    value=${angles[$((i - 1))]}
    xdotool type --delay 5 "$value"
    xdotool key Return
    # The box is placed as the confirmation shows; a moment for the frame to follow it.
    sleep 0.4
    box=$(box_window)
    [ -n "$box" ] || { bad+=("B($i): no box"); break; }
    read -r bx by bw bh <<<"$(rect "$box" -frame)"
    fx=$((wx + 248)) fy=$((wy + top + 216 + 24 * (i - 1))) fw=81 fh=19
    if ((bx < fx + fw && fx < bx + bw && by < fy + fh && fy < by + bh)); then
      bad+=("B($i): frame $bx,$by ${bw}x$bh over field $fx,$fy ${fw}x$fh")
    fi
    xdotool key Return
  done
  stop_program
  if [ "${#bad[@]}" -eq 0 ]; then
    echo "ok: run $run, every B(i) in view"
  else
    echo "FAILED: run $run: ${bad[*]}"
    failures=$((failures + 1))
  fi
done
[ "$failures" -eq 0 ]
