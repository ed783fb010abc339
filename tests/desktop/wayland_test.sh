#!/usr/bin/env bash
# The program under a Wayland compositor (sway, headless), where it cannot place its windows:
# the worked example typed ahead at 20 ms a key with both cores loaded gives every field right;
# B(3)'s confirmation shows the value it asks about in the box itself; a run that stops while the
# operator types on leaves its failure message on screen. Keys come from wtype; the windows are
# read as a screen reader reads them, through the accessibility bus. sway refuses to run as root:
# run as root, the test runs itself as a user of its own. That user may not enter the checkout (a
# home folder, a folder from mktemp -d), so the programs and this test's scripts are copied into a
# folder of their own that it may read, and that folder goes when the test ends; the checkout's
# permissions are left as they are.
#
#   wayland_test.sh PROGRAM
set -euo pipefail
program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
user=velmora-wayland

if [ "$(id -u)" = 0 ]; then
  id "$user" >/dev/null 2>&1 ||
    useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin "$user"
  stage=$(mktemp -d /tmp/velmora-wayland.XXXXXX)
  trap 'rm -rf "$stage"' EXIT
  # The program starts the window's program beside it.
  mkdir "$stage/bin" "$stage/tests"
  cp "$program" "$(dirname "$program")/velmora-window" "$stage/bin/"
  cp "$here/wayland_test.sh" "$here/x_session.sh" "$here/atspi_read.py" "$here/field_walk.py" \
    "$stage/tests/"
  chmod -R a+rX "$stage"
  status=0
  runuser -u "$user" -- env -i PATH="$PATH" LANG=C.UTF-8 VELMORA_TRACE="${VELMORA_TRACE:-}" \
    dbus-run-session -- bash ${VELMORA_TRACE:+-x} "$stage/tests/wayland_test.sh" \
    "$stage/bin/$(basename "$program")" || status=$?
  exit "$status"
fi

for tool in sway wtype python3; do
  command -v "$tool" >/dev/null || { echo "missing: $tool"; exit 1; }
done
# The worked example's keys and the machine's load, as under X11.
source "$here/x_session.sh"
export HOME=$work XDG_RUNTIME_DIR=$work/run
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset DISPLAY

printf 'output HEADLESS-1 resolution 1280x1024\n' >"$work/sway.conf"
WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
  sway -c "$work/sway.conf" >"$work/sway.log" 2>&1 &
pids+=($!)
for _ in $(seq 200); do
  socket=$(find "$XDG_RUNTIME_DIR" -maxdepth 1 -name 'wayland-*' ! -name '*.lock' | head -1)
  [ -n "$socket" ] && break
  sleep 0.05
done
[ -n "${socket:-}" ] || { echo "sway did not start"; cat "$work/sway.log"; exit 1; }
export WAYLAND_DISPLAY=${socket##*/} QT_QPA_PLATFORM=wayland QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
load_cores

read_atspi() { python3 "$here/atspi_read.py" "$@"; }
# True once some window of the program shows the text, within 10 s: on a loaded machine a window
# and its place on the accessibility bus may come late.
wait_shows() {
  for _ in $(seq 50); do
    read_atspi shows "$1" && return 0
    sleep 0.2
  done
  return 1
}

# Starts the program and waits until its fields can be read and its window has the keyboard: on a
# loaded machine sway may map the window well before it gives it the focus, and keys typed before
# that go nowhere.
start() {
  "$program" >"$work/program.log" 2>&1 &
  program_pid=$!
  for _ in $(seq 300); do
    if [ -n "$(read_atspi fields 2>/dev/null)" ] && read_atspi active 2>/dev/null; then
      sleep 0.5
      return 0
    fi
    sleep 0.1
  done
  echo "the window did not appear"
  cat "$work/program.log"
  exit 1
}
stop() {
  kill "$program_pid" 2>/dev/null || true
  wait "$program_pid" 2>/dev/null || true
}

# The values and Returns as wtype's arguments.
as_wtype() {
  local k text=
  # wtype types its text arguments with a blank between them: each value is one argument.
  for k in "$@"; do
    case $k in
      Return)
        [ -n "$text" ] && printf '%s\n' "$text"
        printf '%s\n' -k Return
        text=
        ;;
      period) text+=. ;;
      *) text+=$k ;;
    esac
  done
  [ -z "$text" ] || printf '%s\n' "$text"
}
# Compute is reached by Tab from Text1 (26 fields before it) and pressed with the space bar; then
# the keys follow in one stream. wtype makes a new keyboard for each call, and a client that is busy
# may take the first key before that keyboard's keymap: the stream starts with a Shift pressed and
# released, which changes nothing if it is lost, and a pause.
type_keys() {
  local args
  mapfile -t args < <(as_wtype "$@")
  wtype -M shift -m shift -s 300 -d 20 $(printf -- '-k Tab %.0s' $(seq 26)) -k space "${args[@]}"
}

# The worked example's texts by caption, as a screen reader reads the fields.
expected_fields() {
  cat <<'TABLE'
A点 纵座标Xa	 5000
A点 横座标Ya	 3000
B点 纵座标Xb	 6200
B点 横座标Yb	 4000
C点 纵座标Xc	 5100
C点 横座标Yc	 5200
B（1）	  42.1745
B（2）	  47.3529
B（3）	  47.3613
B（4）	  42.3039
B（5）	  44.5957
B（6）	  44.5315
B（7）	  45.0646
B（8）	  45.0005
三角形闭合差 w1	   6 秒
三角形闭合差 w2	   3 秒
固定角闭合差 w(1)	  -3.22 秒
固定角闭合差 w(2)	  5.3 秒
三角形闭合差 w(3)	  0.5 秒
极条件闭合差 w(4)	-0.92 单位
单位权测角中误差 mb	 2.78 秒
单位权方位角权倒数 1/Pb	   0.2387
单位权边长权倒数 1/Ps	   1.1105
单位权点位中误差 md	  21.69 毫米
边长相对中误差 1/m	 1/148000
点 名 P	   P17
由A点推算待定点的座标 纵座标 Xp	  3899.98
由A点推算待定点的座标 横座标 Yp	  4099.989
TABLE
}

failures=0
fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

# 1. The worked example typed ahead in one stream.
start
type_keys "${keys[@]}"
seen=
for _ in $(seq 60); do
  seen=$(read_atspi fields)
  grep -q $'\t 1/148000$' <<<"$seen" && break
  sleep 0.2
done
sleep 0.5
seen=$(read_atspi fields)
for i in "${!expected[@]}"; do
  [[ ${all_fields[$i]} == Command* ]] && continue
  grep -qxF -- "$(printf '%s' "${expected[$i]}")" <(cut -f2 <<<"$seen") ||
    fail "no field shows '${expected[$i]}' (${all_fields[$i]})"
done
while IFS=$'\t' read -r caption text; do
  grep -qxF "$caption"$'\t'"$text" <<<"$seen" || fail "$caption shows something else than '$text'"
done < <(expected_fields)
[ "$failures" -eq 0 ] && echo "ok: the worked example typed ahead at 20 ms a key"
stop

# 2. B(3)'s confirmation: the keys up to B(3)'s value, then the box is read.
start
upto=()
enters=0
for k in "${keys[@]}"; do
  upto+=("$k")
  if [ "$k" = Return ]; then
    enters=$((enters + 1))
    [ "$enters" -eq 20 ] && break  # 14 for the coordinates, the name, B(1) and B(2) twice, B(3)
  fi
done
type_keys "${upto[@]}"
if wait_shows "B（3） = 47.3613"; then
  echo "ok: B(3)'s confirmation shows B（3） = 47.3613"
else
  fail "B(3)'s confirmation does not show its value"
fi
stop

# 3. A run that stops at B(4) typed as "abc" while the keys go on: the message stays.
start
joined=" ${keys[*]} "
joined=${joined/" 4 2 period 3 0 3 9 Return "/" a b c Return "}
read -r -a failing <<<"$joined"
type_keys "${failing[@]}"
# Once the message is there, it must still be there two seconds on, whatever keys followed the
# failing one.
shown=no
wait_shows "计算中止" && shown=yes
sleep 2
if [ "$shown" = yes ] && read_atspi shows "计算中止"; then
  echo "ok: the failure message stays on screen after the last key"
else
  fail "the failure message was not on screen after the last key (seen: $shown)"
fi
stop
[ "$failures" -eq 0 ]
