# Shared by the desktop tests (sourced): an X server of the test's own, a window manager, load on
# both cores, the worked example as keys, and the program's fields read back through the clipboard.

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

for tool in Xvfb xdotool xprop; do
  command -v "$tool" >/dev/null || { echo "missing: $tool"; exit 1; }
done

# start_x WIDTHxHEIGHT: a display of its own; the server writes the number it chose. -noreset:
# without a window manager the program is the server's only client, and a server that resets when
# it goes refuses the next program for a moment ("could not connect to display").
start_x() {
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
  pids+=($!)
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
  export DISPLAY=":$(cat "$work/display")"
  unset WAYLAND_DISPLAY
  export QT_QPA_PLATFORM=xcb
}

# start_wm openbox|none|COMMAND: a window manager, or none. openbox is the one the tests use;
# others (xfwm4, icewm) can be named to try the program under them by hand.
start_wm() {
  case $1 in
    none) return 0 ;;
    openbox) openbox --sm-disable >"$work/wm.log" 2>&1 & ;;
    *) "$1" >"$work/wm.log" 2>&1 & ;;
  esac
  pids+=($!)
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break
    sleep 0.05
  done
  # A window manager announces itself before it has finished starting; a window mapped in that
  # moment may never be managed.
  sleep 1
}

# Both cores busy until the test ends: on a quiet machine the focus races hide.
load_cores() {
  for _ in 1 2; do
    sh -c 'while :; do :; done' &
    pids+=($!)
  done
}

# In a sanitizer build: libxkbcommon-x11 hands strndup a reply string that is not terminated,
# which strndup may do (it reads at most n bytes); the sanitizer's strndup checks the whole string
# and would stop the program at start. Nothing of the program's own is checked less.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}intercept_strndup=0"

# start_program PROGRAM: sets program_pid and window (its main window, shown and focused).
start_program() {
  "$1" >"$work/program.log" 2>&1 &
  program_pid=$!
  window=
  for _ in $(seq 500); do
    window=$(xdotool search --onlyvisible --pid "$program_pid" --name '^Velmora$' 2>/dev/null |
      head -1 || true)
    [ -n "$window" ] && break
    sleep 0.02
  done
  if [ -z "$window" ]; then
    echo "the window did not appear"
    cat "$work/program.log"
    exit 1
  fi
  # The operator's click gives the window the focus in any case; this only makes every run start
  # the same way.
  xdotool windowactivate "$window" 2>/dev/null || xdotool windowfocus "$window"
  for _ in $(seq 250); do
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$window" ] && break
    sleep 0.02
  done
}

# The layout's top in the window, in pixels: the height of the menu bar above it. The first row
# whose pixel 5 in from the left has the window's green; the places of the layout's controls in
# the window are their twips / 15 plus this.
# A window just shown may not have painted yet on a loaded machine: grabbed again until it has.
layout_top() {
  local grab=$work/layout.xwd header offset bytes row
  for _ in $(seq 30); do
    xwd -silent -id "$window" >"$grab"
    read -r -a header <<<"$(od -An -tu4 --endian=big -N100 -v "$grab" | tr -s ' \n' '  ')"
    offset=$((header[0] + header[19] * 12)) bytes=$((header[11] / 8))
    for ((row = 0; row < header[5]; row++)); do
      if [ "$(od -An -tx1 -v -j $((offset + row * header[12] + 5 * bytes)) -N 3 "$grab" |
        tr -d ' \n')" = c0ffc0 ]; then
        echo "$row"
        return 0
      fi
    done
    sleep 0.1
  done
  echo "the window shows no green" >&2
  return 1
}

stop_program() {
  kill "$program_pid" 2>/dev/null || true
  wait "$program_pid" 2>/dev/null || true
}

# How many windows of the program are shown: 1 while waiting, 2 while a prompt is open.
shown_windows() {
  xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | wc -l
}

# Waits for the run to end (its input box gone); fails when a prompt is still open.
wait_for_run_end() {
  for _ in $(seq 300); do
    [ "$(shown_windows)" -le 1 ] && return 0
    sleep 0.02
  done
  return 1
}

# The worked example as one list of key names: Xa typed wrong, rejected with 0 and typed again;
# every other value confirmed with a bare Enter.
keys=()
type_value() {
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
type_value 100
type_value 0
type_value 5000
type_value ""
for v in 3000 6200 4000 5100 5200; do
  type_value "$v"
  type_value ""
done
type_value P17
for angle in 42.1745 47.3529 47.3613 42.3039 44.5957 44.5315 45.0646 45.0005; do
  type_value "$angle"
  type_value ""
done

# The fields in the window's tab order from Text1, with the worked example's texts ("" for the
# buttons, which a walk steps over).
all_fields=(Text1 Text2 Text3 Text4 Text5 Text6 Text7_0 Text7_1 Text7_2 Text7_3 Text7_4 Text7_5
  Text7_6 Text7_7 Text8 Text9 Text10 Text11 Text12 Text13 Text15 Text16 Text17 Text18 Text19 Text20
  Command1 Command2 Text22 Text14 Text21 Text23 Text24 Text25)
expected=(" 5000" " 3000" " 6200" " 4000" " 5100" " 5200" "  42.1745" "  47.3529" "  47.3613"
  "  42.3039" "  44.5957" "  44.5315" "  45.0646" "  45.0005" "   6 秒" "   3 秒" "  -3.22 秒"
  "  5.3 秒" "  0.5 秒" "-0.92 单位" " 2.78 秒" "   0.2387" "   1.1105" "  21.69 毫米" "  3899.98"
  "  4099.989" "" "" "   P17" "  3899.98" "  4099.989" "  3899.98" "  4099.989" " 1/148000")

# check_fields FROM: walks the tab order from the focused field, which is all_fields[FROM], once
# round, copying each field whole with Ctrl+A Ctrl+C (field_walk.py: nothing is typed into a
# field, and an empty one, which copies nothing, reads as unreadable), and sets `bad` to every
# field that differs from the worked example.
check_fields() {
  local from=$1 n=${#all_fields[@]} k i stops=() order=() seen=()
  bad=()
  for ((k = 0; k < n; k++)); do
    i=$(((from + k) % n))
    if [[ "${all_fields[$i]}" == Command* ]]; then
      stops+=(pass)
    else
      stops+=(read) order+=("$i")
    fi
  done
  mapfile -t seen < <(/usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/field_walk.py" "${stops[@]}")
  for k in "${!order[@]}"; do
    i=${order[$k]}
    [ "${seen[$k]-<missing>}" = "${expected[$i]}" ] ||
      bad+=("${all_fields[$i]}='${seen[$k]-<missing>}' (want '${expected[$i]}')")
  done
}
