#!/usr/bin/env bash
# A field laptop: 1366 x 768 pixels at a scale of 1.25 (about 1093 x 614 logical pixels), under a
# window manager. The window must lie within the screen, and Compute, below the fold, must be
# reachable and work: Tab walks to it (the layout scrolls it into view), Space presses it, and the
# worked example typed ahead comes out right.
#
#   small_screen_test.sh PROGRAM
set -euo pipefail
program=$1
source "$(dirname "$0")/x_session.sh"

start_x 1366x768
start_wm openbox
export QT_SCALE_FACTOR=1.25
start_program "$program"

# The window with its frame, in screen pixels.
frame=$(xdotool getwindowgeometry --shell "$window")
eval "$frame"  # X Y WIDTH HEIGHT of the client area
frame_top=$(xwininfo -id "$window" -frame 2>/dev/null | awk '/Absolute upper-left Y/{print $4}')
echo "window: ${WIDTH}x${HEIGHT} at $X,$Y (frame from y=$frame_top)"
if ((X < 0 || Y < 0 || X + WIDTH > 1366 || Y + HEIGHT > 768 || frame_top < 0)); then
  echo "FAILED: the window reaches beyond the 1366 x 768 screen"
  exit 1
fi

# The menu bar, at the top of the window, is within the screen too: Alt+F opens the file menu on
# the screen; Escape closes it and a second leaves the bar, so that the focus is back in Text1.
xdotool key alt+f
for _ in $(seq 250); do
  [ "$(shown_windows)" -ge 2 ] && break
  sleep 0.02
done
menu=$(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | grep -vx "$window" | head -1)
if [ -z "$menu" ]; then
  echo "FAILED: Alt+F opened no menu"
  exit 1
fi
eval "$(xdotool getwindowgeometry --shell "$menu" | sed 's/^/MENU_/')"
echo "file menu: ${MENU_WIDTH}x${MENU_HEIGHT} at $MENU_X,$MENU_Y"
if ((MENU_Y < Y || MENU_Y + MENU_HEIGHT > 768)); then
  echo "FAILED: the file menu is not below the menu bar on the screen"
  exit 1
fi
xdotool key Escape Escape
for _ in $(seq 250); do
  [ "$(shown_windows)" -le 1 ] && break
  sleep 0.02
done

# From Text1, the first focus, Tab reaches Compute after the 26 fields before it.
compute_index=26
xdotool key --delay 20 $(printf 'Tab %.0s' $(seq "$compute_index"))
xdotool key space
for _ in $(seq 250); do
  [ "$(shown_windows)" -ge 2 ] && break
  sleep 0.02
done
if [ "$(shown_windows)" -lt 2 ]; then
  echo "FAILED: Compute did not start a run"
  exit 1
fi
xdotool key --delay 20 "${keys[@]}"
wait_for_run_end || { echo "FAILED: a prompt is still open"; exit 1; }
# The focus is back on Compute; the walk reads every field from there.
check_fields "$compute_index"
stop_program
if [ "${#bad[@]}" -ne 0 ]; then
  echo "FAILED: ${bad[*]}"
  exit 1
fi
echo "ok: the window fits 1366 x 768 at scale 1.25, Compute reached and the run is right"
