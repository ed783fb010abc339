#!/usr/bin/env bash
# The files of the batch mode as a survey office meets them, through the real program: results
# written into a device, a FIFO or standard output, never replacing them; a failed write leaving
# the old results exactly as they were; results never written over the figures; sheets that
# never replace or follow a file, also from two batches at once; and figure files that cannot be
# read named by their real cause. As root it mounts small tmpfs disks, and unmounts them.
#   batch_files_test.sh VELMORA MAKE_FIGURES
set -uo pipefail
velmora=$1 make_figures=$2
work=$(mktemp -d)
mounts=()
cleanup() {
  for m in "${mounts[@]}"; do umount "$m"; done
  rm -rf "$work"
}
trap cleanup EXIT
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM LANGUAGE
export LANG=C.UTF-8
# The sheets' PDF writer wants the session's runtime folder.
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime
cd "$work" || exit 1

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
# A small disk at the folder, where the machine lets this process mount one; false elsewhere.
small_disk() {
  mkdir -p "$1"
  [ "$(id -u)" -eq 0 ] && mount -t tmpfs -o "size=$2" tmpfs "$1" 2>/dev/null || return 1
  mounts+=("$work/$1")
}
# Runs the program and keeps its status and standard error.
run() {
  "$velmora" "$@" >out 2>err
  status=$?
}
expect_status() {
  [ "$status" -eq "$1" ] || fail "$2: exit status $status, expected $1; stderr: $(cat err)"
}
expect_err() {
  grep -qE -- "$1" err || fail "$2: standard error '$(cat err)' does not match '$1'"
}

python3 "$make_figures" 3 >figures.csv
"$velmora" --batch figures.csv -o reference.csv || fail "the reference results"
python3 "$make_figures" 2000 >big.csv
date=$(date +%Y-%m-%d)

# --- Results into what is not a regular file: written into, never replaced --------------------
mkfifo out.fifo
timeout 20 cat out.fifo >from-fifo &
reader=$!
run --batch figures.csv -o out.fifo
wait $reader
expect_status 0 "-o FIFO"
[ -p out.fifo ] || fail "-o FIFO: the FIFO was replaced"
cmp -s from-fifo reference.csv || fail "-o FIFO: the reader got other bytes than the results"

# Devices: made here as root, so that a fault cannot replace the machine's own; else the
# machine's, which another user cannot replace anyway.
if [ "$(id -u)" -eq 0 ]; then
  mknod null c 1 3 && mknod full c 1 7
else
  ln -s /dev/null null && ln -s /dev/full full
fi
run --batch figures.csv -o null
expect_status 0 "-o null device"
[ -c null ] || fail "-o null device: the device was replaced"
run --batch figures.csv -o full
expect_status 2 "-o full device"
expect_err "^velmora: full: No space left on device$" "-o full device"
[ -c full ] || fail "-o full device: the device was replaced"

# Standard output by its name: the descriptor the shell opened, appended to as it was opened.
"$velmora" --batch figures.csv -o /dev/stdout >to-stdout || fail "-o /dev/stdout"
cmp -s to-stdout reference.csv || fail "-o /dev/stdout >file: other bytes than the results"
echo before >appended
"$velmora" --batch figures.csv -o /dev/stdout >>appended || fail "-o /dev/stdout >>"
{ echo before && cat reference.csv; } | cmp -s - appended ||
  fail "-o /dev/stdout >>file: not the old line and then the results"
"$velmora" --batch figures.csv -o /dev/stdout | cat >piped
cmp -s piped reference.csv || fail "-o /dev/stdout | cat: other bytes than the results"

# --- A write that fails leaves the old results as they were, and says which file and why ------
cases=("limit:results.csv:File too large")
small_disk disk 64k && cases+=("disk:disk/results.csv:No space left on device")
for case in "${cases[@]}"; do
  IFS=: read -r how file reason <<<"$case"
  printf 'old results\r\n' >"$file"
  if [ "$how" = limit ]; then
    # A file-size limit of 32 kB, its signal ignored, so the write fails with EFBIG.
    (trap '' XFSZ && ulimit -f 32 && exec "$velmora" --batch big.csv -o "$file") 2>err
    status=$?
  else
    run --batch big.csv -o "$file"
  fi
  expect_status 2 "$how"
  expect_err "^velmora: $file: $reason$" "$how"
  [ "$(cat "$file")" = $'old results\r' ] || fail "$how: the old results were changed"
  leftover=$(find "$(dirname "$file")" -maxdepth 1 -name '.velmora-*')
  [ -z "$leftover" ] || fail "$how: left $leftover"
done

# --- Never the figures themselves, by any name --------------------------------------------------
cp figures.csv kept.csv
ln -s figures.csv soft-link.csv
ln figures.csv hard-link.csv
for output in figures.csv ./figures.csv soft-link.csv hard-link.csv "$work/figures.csv"; do
  run --batch figures.csv -o "$output"
  expect_status 2 "-o $output"
  expect_err "^velmora: $output：这就是图形文件，结果不能写在它上面$" "-o $output"
  cmp -s figures.csv kept.csv || fail "-o $output: the figures were changed"
done
run --batch soft-link.csv -o hard-link.csv
expect_status 2 "--batch soft-link.csv -o hard-link.csv"

# --- Sheets never replace, never follow a link, and always have a name that fits ---------------
# Two batches into one folder at once, each with twenty figures of the same name: forty sheets.
{
  echo "name,Xa,Ya,Xb,Yb,Xc,Yc,b1,b2,b3,b4,b5,b6,b7,b8"
  for k in $(seq 20); do
    echo "P,5000,3000,6200,4000,5100,5200,42.1745,47.3529,47.3613,42.3039,44.5957,44.5315,45.0646,45.0005"
  done
} >same.csv
"$velmora" --batch same.csv --sheets together -o first.csv 2>err-first &
first=$!
"$velmora" --batch same.csv --sheets together -o second.csv 2>err-second
second_status=$?
wait $first || fail "the first of two batches at once: $(cat err-first)"
[ "$second_status" -eq 0 ] || fail "the second of two batches at once: $(cat err-second)"
sheets=$(find together -type f -name "P-$date*.pdf" | wc -l)
[ "$sheets" -eq 40 ] || fail "two batches at once: $sheets sheets, not 40: $(ls -A together)"
for sheet in together/*; do
  [ "$(head -c 5 "$sheet")" = "%PDF-" ] || fail "two batches at once: $sheet is no PDF"
done

# A dangling link at a sheet's name: left as it is, and nothing made where it points.
mkdir linked outside
ln -s "../outside/P-$date.pdf" "linked/P-$date.pdf"
head -2 same.csv >one.csv
run --batch one.csv --sheets linked
expect_status 0 "dangling link"
[ -L "linked/P-$date.pdf" ] || fail "dangling link: the link was replaced"
[ -z "$(ls -A outside)" ] || fail "dangling link: the sheet went where the link points"
[ -f "linked/P-$date (2).pdf" ] || fail "dangling link: no sheet beside it: $(ls -A linked)"

# Names as long as a file name can be, in ASCII and in three-byte characters, each twice.
long_ascii=$(printf 'x%.0s' $(seq 300))
long_chinese=$(printf '测%.0s' $(seq 100))
for name in "$long_ascii" "$long_chinese"; do
  sed "s/^P,/$name,/" one.csv >long.csv
  tail -1 long.csv >>long.csv
  rm -rf long
  run --batch long.csv --sheets long
  expect_status 0 "a long point name"
  [ "$(ls long | grep -c ' (2)\.pdf$')" -eq 1 ] || fail "a long point name: $(ls long)"
  for sheet in long/*; do
    bytes=$(basename "$sheet" | wc -c)
    [ "$bytes" -le 256 ] || fail "a long point name: a name of $((bytes - 1)) bytes"
  done
done

# A sheet that cannot be written is its row's problem, and the batch goes on to the end.
if small_disk no-room 4k; then
  reason="No space left on device"
else
  mkdir no-room && chmod 500 no-room
  reason="Permission denied"
fi
run --batch figures.csv --sheets no-room -o no-room.csv
expect_status 1 "sheets that cannot be written"
[ "$(grep -c "^velmora: no-room: $reason$" err)" -eq 3 ] || fail "sheets that cannot be written: $(cat err)"
rows=$(grep -c ",计算表未保存,$reason," no-room.csv)
[ "$rows" -eq 3 ] || fail "sheets that cannot be written: $rows rows say so: $(cat no-room.csv)"

# --- Figure files that cannot be read, named by their real cause -------------------------------
mkfifo in.fifo
printf '\xff\xfe' >utf16.csv
printf 'name,Xa\r\nP17,5000\r\n' | iconv -f UTF-8 -t UTF-16LE >>utf16.csv
printf 'name;Xa;Ya;Xb;Yb;Xc;Yc;b1;b2;b3;b4;b5;b6;b7;b8\r\nP17;5000,5;3000;6200;4000;5100;5200;42,1745;47,3529;47,3613;42,3039;44,5957;44,5315;45,0646;45,0005\r\n' >semicolons.csv
{ printf '\n\n' && head -c 3000000 /dev/zero | tr '\0' 'x'; } >no-line-break.csv
while IFS='|' read -r figures message; do
  run --batch "$figures"
  expect_status 2 "--batch $figures"
  expect_err "^velmora: $figures: $message" "--batch $figures"
done <<'CASES'
/dev/null|是设备，不是文件$
in.fifo|是管道，不是文件
utf16.csv|文件是 UTF-16 编码.*CSV UTF-8
semicolons.csv|各列以分号（;）分隔，小数大概以逗号书写
no-line-break.csv|第 3 行长于 1048576 字节，不会是表头
CASES
"$velmora" --batch <(cat figures.csv) 2>err
status=$?
expect_status 2 "--batch <(cat figures.csv)"
expect_err "是管道，不是文件" "--batch <(cat figures.csv)"

if [ "$failures" -eq 0 ]; then
  echo "batch files: every case as expected"
else
  echo "batch files: $failures failures" >&2
  exit 1
fi
