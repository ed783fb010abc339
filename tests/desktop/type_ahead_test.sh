#!/usr/bin/env bash
# The real program on a real X server, typed at as an operator types from a field book: one click
# on Compute, then the worked example as one stream of keys without waiting for any prompt, while
# two busy processes keep both cores loaded (on a quiet machine the focus races hide). Every field
# must come out as the worked example leaves it, at every typing speed.
#
#   type_ahead_test.sh PROGRAM [openbox|none] [RUNS_PER_SPEED]
set -euo pipefail

program=$1
wm=${2:-openbox}
runs=${3:-2}
delays_ms=(150 60 20 5)

for tool in Xvfb xdotool xclip; do
  command -v "$tool" >/dev/null || { echo "missing: $tool"; exit 1; }
done

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A display of its own; the server writes the number it chose.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(cat "$work/display")"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
export QT_QPA_PLATFORM=xcb

if [ "$wm" = openbox ]; then
  openbox --sm-disable >"$work/wm.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.05; done
  # openbox announces itself before it has finished starting; a window mapped in that moment is
  # never managed.
  sleep 1
fi

# Both cores busy for the whole test.
for _ in 1 2; do
  sh -c 'while :; do :; done' &
  pids+=($!)
done

# The worked example as one list of key names: Xa typed wrong, rejected with 0 and typed again;
# every other value confirmed with a bare Enter.
keys=()
value() {
  local text=$1 i c
  for ((i = 0; i < ${#text}; i++)); do
    c=${text:i:1}
    case $c in
      .) keys+=(period) ;;
      *) keys+=("$c") ;;
    esac
  done
  keys+=(Return)
}
value 100
value 0
value 5000
value ""
for v in 3000 6200 4000 5100 5200; do
  value "$v"
  value ""
done
value P17
for angle in 42.1745 47.3529 47.3613 42.3039 44.5957 44.5315 45.0646 45.0005; do
  value "$angle"
  value ""
done

# The fields in the window's tab order, with the worked example's texts ("" for the buttons,
# which the walk steps over).
all_fields=(Text1 Text2 Text3 Text4 Text5 Text6 Text7_0 Text7_1 Text7_2 Text7_3 Text7_4 Text7_5 Text7_6
  Text7_7 Text8 Text9 Text10 Text11 Text12 Text13 Text15 Text16 Text17 Text18 Text19 Text20
  Command1 Command2 Text22 Text14 Text21 Text23 Text24 Text25)
expected=(" 5000" " 3000" " 6200" " 4000" " 5100" " 5200" "  42.1745" "  47.3529" "  47.3613"
  "  42.3039" "  44.5957" "  44.5315" "  45.0646" "  45.0005" "   6 秒" "   3 秒" "  -3.22 秒"
  "  5.3 秒" "  0.5 秒" "-0.92 单位" " 2.78 秒" "   0.2387" "   1.1105" "  21.69 毫米" "  3899.98"
  "  4099.989" "" "" "   P17" "  3899.98" "  4099.989" "  3899.98" "  4099.989" " 1/533000")

# Centres of Compute and Text1 in the window, in pixels (the layout's twips / 15).
compute_x=516 compute_y=596
text1_x=156 text1_y=223

# Reads one field: a marker typed at its end makes even an empty field copy something, and tells
# this copy from the one before.
read_field() {
  local marker="|$1" text
  xdotool key --clearmodifiers End type "$marker"
  xdotool key --clearmodifiers ctrl+a ctrl+c
  for _ in $(seq 100); do
    text=$(xclip -o -selection clipboard 2>/dev/null || true)
    if [[ "$text" == *"$marker" ]]; then
      printf '%s' "${text%"$marker"}"
      return
    fi
    sleep 0.01
  done
  printf '<unreadable>'
}

failures=0
for delay in "${delays_ms[@]}"; do
  for run in $(seq "$runs"); do
    "$program" >"$work/program.log" 2>&1 &
    program_pid=$!
    window=
    for _ in $(seq 500); do
      window=$(xdotool search --onlyvisible --pid "$program_pid" --name '^Velmora$' 2>/dev/null | head -1 || true)
      [ -n "$window" ] && break
      sleep 0.02
    done
    [ -n "$window" ] || { echo "the window did not appear"; cat "$work/program.log"; xwininfo -root -tree | grep -i velmora; echo "DISPLAY=$DISPLAY pid=$program_pid"; ps -o pid,stat,cmd -p "$program_pid"; cat "$work/wm.log"; pgrep -a openbox; xprop -root _NET_SUPPORTING_WM_CHECK; xwininfo -id "$(xwininfo -root -tree | awk "/\"Velmora\"/{print \$1}")" | grep "Map State"; exit 1; }
    # The operator's click on Compute gives the window the focus in any case; this only makes the
    # start the same for every run.
    if [ "$wm" = openbox ]; then xdotool windowactivate "$window"; else xdotool windowfocus "$window"; fi
    for _ in $(seq 250); do
      [ "$(xdotool getwindowfocus 2>/dev/null)" = "$window" ] && break
      sleep 0.02
    done
    # The click and the keys as one stream, the way a fast operator gives them.
    xdotool mousemove --window "$window" "$compute_x" "$compute_y" click 1 \
      key --delay "$delay" "${keys[@]}"
    # The run ends when the input box has gone; its results are written at once.
    for _ in $(seq 300); do
      [ "$(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | wc -l)" -le 1 ] && break
      sleep 0.02
    done
    fields=("${all_fields[@]}")
    bad=()
    if [ "$(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | wc -l)" -gt 1 ]; then
      bad+=("a prompt is still open")
      fields=()
    fi
    xdotool mousemove --window "$window" "$text1_x" "$text1_y" click 1
    for i in "${!fields[@]}"; do
      if [[ "${fields[$i]}" == Command* ]]; then
        xdotool key Tab
        continue
      fi
      seen=$(read_field "$i")
      [ "$seen" = "${expected[$i]}" ] || bad+=("${fields[$i]}='$seen' (want '${expected[$i]}')")
      xdotool key Tab
    done
    kill "$program_pid" 2>/dev/null || true
    wait "$program_pid" 2>/dev/null || true
    if [ "${#bad[@]}" -eq 0 ]; then
      echo "ok: $wm, ${delay} ms per key, run $run"
    else
      echo "FAILED: $wm, ${delay} ms per key, run $run: ${bad[*]}"
      failures=$((failures + 1))
    fi
  done
done

[ "$failures" -eq 0 ]
