#!/usr/bin/env bash
# A run that stops while the operator types on: the worked example typed ahead in one stream at
# 20 ms per key with B(4) typed as "abc", under openbox with both cores loaded, after a complete
# run. The failure message must still be on screen a second after the last key (the keys typed on
# into it are dropped), a deliberate Enter then answers it, and the fields the stopped run did not
# write show grey text; a complete run afterwards leaves no field grey. The fields are read from a
# screen grab of the window (xwd): the darkest pixel inside a field tells black text from grey.
#
#   failure_seen_test.sh PROGRAM
set -euo pipefail
program=$1
source "$(dirname "$0")/x_session.sh"
command -v xwd >/dev/null || { echo "missing: xwd"; exit 1; }

start_x 1280x1024
start_wm openbox
load_cores
start_program "$program"
# Places in the window: the layout's twips / 15 below the menu bar.
top=$(layout_top)
compute_x=516 compute_y=$((596 + top))

# The stream of the worked example with B(4) typed as "abc" in place of 42.3039.
failing=()
for k in "${keys[@]}"; do failing+=("$k"); done
joined=" ${failing[*]} "
bad_angle=" 4 2 period 3 0 3 9 Return "
joined=${joined/"$bad_angle"/" a b c Return "}
read -r -a failing <<<"$joined"

run_stream() {
  xdotool mousemove --window "$window" "$compute_x" "$compute_y" click 1 key --delay 20 "$@"
}

# darkest FIELD: the smallest R+G+B inside the field (its place in twips / 15, 3 pixels in).
declare -A place=([Text1]="112 214 89 19" [Text7_3]="248 288 81 19" [Text7_4]="248 312 81 19"
  [Text8]="448 120 73 19" [Text20]="560 552 89 19")
grab() { xwd -silent -id "$window" >"$work/grab.xwd"; }
darkest() {
  local x y w h header size bpl ncolors offset row min=765 r g b
  read -r x y w h <<<"${place[$1]}"
  y=$((y + top))
  read -r -a header <<<"$(od -An -tu4 --endian=big -N100 -v "$work/grab.xwd" | tr -s ' \n' '  ')"
  size=${header[0]} bpl=${header[12]} ncolors=${header[19]}
  offset=$((size + ncolors * 12))
  for ((row = y + 3; row < y + h - 3; row++)); do
    while read -r b g r _; do
      ((r + g + b < min)) && min=$((r + g + b))
    done < <(od -An -tu1 -v -w4 -j $((offset + row * bpl + (x + 3) * 4)) -N $(((w - 6) * 4)) \
      "$work/grab.xwd")
  done
  echo "$min"
}
# black: text drawn in black (0 to 150); grey: text only in grey (250 to 600).
shade() {
  local d
  d=$(darkest "$1")
  if ((d <= 150)); then echo black; elif ((d >= 250 && d <= 600)); then echo grey; else echo "none($d)"; fi
}

failures=0
expect_shades() {
  local field want seen
  sleep 0.3
  grab
  for field in "${!place[@]}"; do
    want=${1:-black}
    [[ " $2 " == *" $field "* ]] && want=grey
    seen=$(shade "$field")
    if [ "$seen" != "$want" ]; then
      echo "FAILED: $3: $field is $seen, want $want"
      failures=$((failures + 1))
    fi
  done
}

run_stream "${keys[@]}"
wait_for_run_end || { echo "FAILED: the first run did not end"; exit 1; }
expect_shades black "" "after a complete run"

run_stream "${failing[@]}"
sleep 1
if [ "$(shown_windows)" -lt 2 ]; then
  echo "FAILED: the failure message was gone a second after the last key"
  failures=$((failures + 1))
else
  echo "ok: the failure message is still shown a second after the last key"
  xdotool key Return
  for _ in $(seq 100); do [ "$(shown_windows)" -le 1 ] && break; sleep 0.02; done
  [ "$(shown_windows)" -le 1 ] || { echo "FAILED: a deliberate Enter did not answer it"; exit 1; }
fi
expect_shades black "Text7_4 Text8 Text20" "after the stopped run"

run_stream "${keys[@]}"
wait_for_run_end || { echo "FAILED: the last run did not end"; exit 1; }
expect_shades black "" "after the next complete run"
stop_program
[ "$failures" -eq 0 ] && echo "ok: the unwritten fields were grey after the failure, none after the next run"
[ "$failures" -eq 0 ]
