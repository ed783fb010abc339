#!/usr/bin/env bash
# Mutation check: each mutant of scripts/mutants.txt changes one line of the program, the way a
# real fault would, and the tests must fail on it.
#
# The tree is copied to a scratch directory (build/mutate/src) and built once, file by file, with
# the release preset's flags at -O1 without debug information (the same code, compiled faster),
# with Ninja, and with the engine and the window as shared libraries. Most mutants are compiled into that one
# build behind a run-time switch (scripts/mutant.pl schema): the function holding a mutant runs
# as the mutant has it only when VELMORA_MUTANT holds its number, so such a mutant costs only its
# tests. The few that no switch can hold (a table or constant outside any function, a constexpr
# function) are compiled one at a time beside their original and linked into a private copy of
# their library, which the tests load through LD_LIBRARY_PATH; those of a header are applied to the
# scratch tree itself and built, one at a time, after the rest. Workers (MUTANT_WORKERS, by default
# twice JOBS, which is 2 by default) take the mutants in turn; each runs the test programs of the
# mutant's file (tests_for below).
#
#   scripts/mutate.sh            every mutant
#   scripts/mutate.sh WORD       only the mutants whose file or reason contains WORD
#
# Prints one line per mutant as it is judged, "killed" or "SURVIVED", and a summary. Fails when a
# mutant survives, when it is stale (its code is not found exactly once in its function: the table
# must follow the code), when it does not build, or when the tests fail without any mutant.
set -euo pipefail
# Replacement texts are taken literally: "&" in them is C++, not the matched text.
shopt -u patsub_replacement 2>/dev/null || true

root=$(cd "$(dirname "$0")/.." && pwd)
table=$root/scripts/mutants.txt
scratch=$root/build/mutate
src=$scratch/src
build=$src/build/mutate
log=$scratch/log
filter=${1:-}
jobs=${JOBS:-2}
# A window test spends much of its time waiting on its own timers, so twice as many workers as
# build jobs keep the cores busy.
workers=${MUTANT_WORKERS:-$((2 * jobs))}
start=$SECONDS
unset VELMORA_MUTANT

mkdir -p "$src" "$log"
rm -f "$log"/mutant-*.log "$log"/baseline-* "$scratch"/results-* "$scratch"/queue* "$scratch"/plan-*
rm -rf "$scratch/killer" "$scratch/schema"
mkdir -p "$scratch/killer" "$scratch/schema"

elapsed() { printf '%dm%02ds' $(((SECONDS - start) / 60)) $(((SECONDS - start) % 60)); }

# The tests a mutant of this file must fail: engine_tests for the engine, the window tests that
# read the window's tables and failure messages, the computation sheet, its saving and Qt's
# dialogs for the window.
# Every mutant of the window layer runs these, the quicker first; a few files add the tests that
# watch them alone.
ui_tests="ui_run_test ui_layout_test ui_language_test ui_menu_test ui_save_test ui_sheet_test"
tests_for() {
  case "$1" in
    engine/*) echo "engine_tests" ;;
    ui/prompt_protocol.cpp | ui/typed_answer.cpp)
      echo "ui_protocol_test fieldbook_tests ui_english_test $ui_tests"
      ;;
    ui/message_box.cpp | ui/message_box.h | ui/dialog_guard.cpp) echo "ui_dialogs_test $ui_tests" ;;
    # The box holds the value F5 proposes, which the field book's tests drive.
    ui/input_box.cpp) echo "ui_dialogs_test ui_figure_test $ui_tests" ;;
    # The window's fields are put back when a run is abandoned, which the dialogs' tests drive;
    # a file dropped on it opens, which the field book's tests drive.
    ui/form1.cpp) echo "ui_small_screen_test ui_dialogs_test ui_fields_test ui_figure_test $ui_tests" ;;
    ui/field_edit.cpp) echo "ui_fields_test $ui_tests" ;;
    ui/box_placement.cpp) echo "ui_small_screen_test $ui_tests" ;;
    ui/sheet_face.cpp) echo "ui_sheet_face_test $ui_tests" ;;
    ui/qt_language.cpp | ui/words_language.cpp) echo "ui_english_test ui_caption_fit_test $ui_tests" ;;
    ui/control_table.cpp) echo "ui_caption_fit_test $ui_tests" ;;
    ui/figure_actions.cpp | ui/figure_choice.cpp | ui/figure_index.cpp)
      echo "ui_figure_test ui_menu_test"
      ;;
    # The shell hands the runs' ends and stops to the field book's actions.
    ui/application_shell.cpp) echo "ui_figure_test $ui_tests" ;;
    # English as it reads: the prompts, the sheet's numbers, the status bar's whole message.
    ui/status_tip.cpp | ui/sheet_page.cpp) echo "ui_english_test $ui_tests" ;;
    ui/caption_label.cpp) echo "ui_caption_fit_test $ui_tests" ;;
    ui/*) echo "$ui_tests" ;;
    fieldbook/*) echo "fieldbook_tests batch_test" ;;
    app/batch_* | app/results_file.cpp | app/new_files.cpp) echo "batch_test" ;;
    *) echo "no tests for $1" >&2; return 1 ;;
  esac
}

test_path() {
  case "$1" in
    engine_tests) echo "$build/tests/engine/engine_tests" ;;
    fieldbook_tests) echo "$build/tests/fieldbook/fieldbook_tests" ;;
    batch_test) echo "$build/tests/app/batch_test" ;;
    *) echo "$build/tests/ui/$1" ;;
  esac
}

# Runs one test program, with its arguments, its output appended to the log; true when it passes.
# The libraries are those of LD_LIBRARY_PATH when it holds any, else the scratch tree's. A program
# stops at its first failing check: Google Test by its own option, a Qt test when its "FAIL!"
# line is seen, as one failure already fails the program.
run_one() {
  local out=$1 t=$2
  shift 2
  local program
  program=$(test_path "$t")
  if [ ! -x "$program" ]; then
    echo "mutate: there is no test program $program" >>"$out"
    return 2
  fi
  local platform=offscreen
  [ "$t" = ui_small_screen_test ] &&
    platform="offscreen:configfile=$src/tests/ui/screen_800x600.json"  # an 800 x 600 screen
  case $t in
    engine_tests | fieldbook_tests | batch_test)
      # In a subshell that outlives the test, so that the shell's word of a crash goes to the log.
      (QT_QPA_PLATFORM=offscreen timeout -k 5 "${limit[$t]:-120}" "$program" --gtest_fail_fast \
        --gtest_brief=1 "$@" || exit 1) >>"$out" 2>&1
      return
      ;;
  esac
  local part=$out.part status=0
  : >"$part"
  QT_QPA_PLATFORM=$platform QTEST_DISABLE_STACK_DUMP=1 QTEST_DISABLE_CORE_DUMP=1 \
    timeout -k 5 "${limit[$t]:-120}" "$program" "$@" >"$part" 2>&1 &
  local pid=$!
  while kill -0 "$pid" 2>/dev/null; do
    if grep -q '^FAIL!' "$part"; then
      kill "$pid" 2>/dev/null || true
      break
    fi
    sleep 0.1
  done
  wait "$pid" || status=$?
  grep -q '^FAIL!' "$part" && status=1
  [ "$status" -eq 0 ] || echo "mutate: $t failed (status $status)" >>"$part"
  cat "$part" >>"$out"
  rm -f "$part"
  return "$status"
}

# The table: blocks of "file:", "from:", "to:", "why:" and (optional) "in:" lines, separated by
# blank lines; lines starting with "#" are comments.
declare -a files froms tos whys ins
file= from= to= why= in=
flush() {
  if [ -n "$file$from$to$why$in" ]; then
    if [ -z "$file" ] || [ -z "$from" ] || [ -z "$to" ] || [ -z "$why" ]; then
      echo "mutate: incomplete mutant in the table: file '$file' from '$from'" >&2
      exit 1
    fi
    files+=("$file") froms+=("$from") tos+=("$to") whys+=("$why") ins+=("$in")
  fi
  file= from= to= why= in=
}
while IFS= read -r line || [ -n "$line" ]; do
  case "$line" in
    "#"*) ;;
    "") flush ;;
    "file: "*) file=${line#file: } ;;
    "from: "*) from=${line#from: } ;;
    "to: "*) to=${line#to: } ;;
    "why: "*) why=${line#why: } ;;
    "in: "*) in=${line#in: } ;;
    *)
      echo "mutate: unreadable line in the table: $line" >&2
      exit 1
      ;;
  esac
done <"$table"
flush

# The label of entry n, as the results show it.
label_of() {
  printf '%3d %s: %s' "$(($1 + 1))" "${files[$1]}" "${whys[$1]}"
}

# Writes the mutant of table entry n to the given file; prints nothing and is true when it applies,
# else prints why it is stale, naming its place.
apply() {
  local n=$1 out=$2 status=0 count
  local file=${files[$n]} in=${ins[$n]}
  local place="$file${in:+, in $in}"
  if [ ! -f "$root/$file" ]; then
    echo "there is no file $file"
    return 1
  fi
  count=$(MUTANT_IN=$in MUTANT_FROM=${froms[$n]} MUTANT_TO=${tos[$n]} \
    perl "$root/scripts/mutant.pl" apply "$root/$file" "$out") || status=$?
  case $status in
    0) return 0 ;;
    3) echo "$file has no function $in" ;;
    4) echo "the code '${froms[$n]}' is not in $place" ;;
    5) echo "the code '${froms[$n]}' is in $place $count times, not once" ;;
    *) echo "mutant.pl failed with status $status" ;;
  esac
  return 1
}

# The plan: the mutants chosen, and how each is run: "switch", "compile", "tree" (a header's
# mutant outside any function body) or "stale".
selected=()
declare -A how mutated_files function_of
for n in "${!files[@]}"; do
  [ -z "$filter" ] || [[ "${files[$n]} ${whys[$n]}" == *"$filter"* ]] || continue
  selected+=("$n")
  file=${files[$n]}
  if [ ! -f "$root/$file" ]; then
    how[$n]=stale
    continue
  fi
  mutated_files[$file]=1
  printf '%s\t%s\t%s\t%s\n' "$((n + 1))" "${ins[$n]}" "${froms[$n]}" "${tos[$n]}" \
    >>"$scratch/plan-${file//\//_}"
done
if [ "${#selected[@]}" -eq 0 ]; then
  echo "mutate: no mutant matches '$filter'"
  exit 1
fi
for file in "${!mutated_files[@]}"; do
  mkdir -p "$scratch/schema/$(dirname "$file")"
  while IFS=$'\t' read -r number verdict detail; do
    n=$((number - 1))
    case $verdict in
      compile) [[ "$file" == *.cpp ]] && how[$n]=compile || how[$n]=tree ;;
      unnamed) how[$n]=unnamed function_of[$n]=$detail ;;
      *) how[$n]=$verdict ;;
    esac
  done < <(perl "$root/scripts/mutant.pl" schema "$root/$file" "$scratch/schema/$file" \
    "$scratch/plan-${file//\//_}")
done

# The scratch copy: every tracked and untracked source file of the tree, a file with switched
# mutants as the schema has it. A file is copied only when it differs, so that unchanged files
# keep the time stamps their objects were built from; a file the tree no longer has goes from the
# copy too.
cd "$root"
sources() {
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -z --cached --others --exclude-standard
  else
    find . -path ./build -prune -o -type f -printf '%P\0'
  fi
}
# The scratch tree's own version of a file.
version_of() {
  if [ -f "$scratch/schema/$1" ]; then echo "$scratch/schema/$1"; else echo "$root/$1"; fi
}
declare -A wanted
while IFS= read -r -d '' file; do
  [ -f "$file" ] || continue
  wanted[$file]=1
  version=$(version_of "$file")
  if ! cmp -s "$version" "$src/$file"; then
    mkdir -p "$src/$(dirname "$file")"
    cp "$version" "$src/$file"
  fi
done < <(sources)
while IFS= read -r -d '' file; do
  [ -n "${wanted[$file]:-}" ] || rm -f "$src/$file"
done < <(cd "$src" && find . -path ./build -prune -o -type f -printf '%P\0')

echo "mutate: configuring the scratch copy in ${build#"$root"/}"
launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
# RUNPATH rather than RPATH, so that LD_LIBRARY_PATH comes first.
(cd "$src" && cmake --preset release -B "$build" -G Ninja -DVELMORA_SHARED_LIBS=ON \
  -DVELMORA_UNITY_UI=OFF -DVELMORA_OPTIMIZE_ROW_LOOP=OFF \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -DNDEBUG" \
  -DCMAKE_POSITION_INDEPENDENT_CODE=ON -DCMAKE_EXE_LINKER_FLAGS=-Wl,--enable-new-dtags \
  -DCMAKE_SHARED_LINKER_FLAGS=-Wl,--enable-new-dtags \
  "${launcher[@]}" >"$log/configure.log" 2>&1) || {
  cat "$log/configure.log"
  exit 1
}

# Every test program a chosen mutant's file names, built and passed without any mutant.
declare -A needed
for n in "${selected[@]}"; do
  [ -f "$root/${files[$n]}" ] || continue
  for t in $(tests_for "${files[$n]}"); do needed[$t]=1; done
done
all_tests=("${!needed[@]}")
echo "mutate: building ${#all_tests[@]} test programs with the switches ($(elapsed))"
cmake --build "$build" -j "$jobs" --target "${all_tests[@]}" >"$log/baseline-build.log" 2>&1 || {
  tail -40 "$log/baseline-build.log"
  echo "mutate: the tree with its switches does not build"
  exit 1
}
# A mutant may make a test wait for ever (a dialog that never closes): each program is given four
# times what it took here, and ten seconds more for a busy machine, and is then stopped, which
# fails it; killed when it does not stop (a Qt test's own handler of the signal can hang), and
# without Qt's stack dump through gdb.
# The programs run side by side, as the workers will run them.
declare -A limit
baseline_one() {
  local t=$1 took=$SECONDS
  : >"$log/baseline-$t.log"
  if run_one "$log/baseline-$t.log" "$t"; then
    echo $((SECONDS - took)) >"$log/baseline-$t.seconds"
  else
    echo failed >"$log/baseline-$t.seconds"
  fi
}
running=0
for t in "${all_tests[@]}"; do
  baseline_one "$t" &
  running=$((running + 1))
  if [ "$running" -ge "$workers" ]; then
    wait -n
    running=$((running - 1))
  fi
done
wait
for t in "${all_tests[@]}"; do
  read -r took <"$log/baseline-$t.seconds"
  if [ "$took" = failed ]; then
    tail -40 "$log/baseline-$t.log"
    echo "mutate: $t fails without any mutant"
    exit 1
  fi
  limit[$t]=$((4 * took + 10))
done

# The object a source file compiles to and the shared library it goes into, both as the build
# names them (relative to the build directory); false for a file that is not in one.
object_of() {
  local objects=("$build/$(dirname "$1")"/CMakeFiles/*.dir/"$(basename "$1")".o)
  [ "${#objects[@]}" -eq 1 ] && [ -f "${objects[0]}" ] || return 1
  local dir=${objects[0]%/*}
  local library=$(dirname "$1")/lib${dir##*/}
  library=${library%.dir}.so
  [ -f "$build/$library" ] || return 1
  echo "${objects[0]#"$build"/} $library"
}

# The test programs of a file, the one that killed its last mutant first: the mutants of one file
# mostly fall to the same tests.
ordered_tests() {
  local first=$1 t
  [ -n "$first" ] && echo "$first"
  for t in $(tests_for "$2"); do [ "$t" = "$first" ] || echo "$t"; done
}

# Prints the verdict on the mutant now in place. The window test function that failed on the
# file's last mutant runs first, alone (a window test program takes seconds whole); if it passes,
# the test programs run whole, one at a time, until one fails: a killed mutant mostly costs one
# short run, a survivor still meets every test.
verdict_of() {
  local file=$1 mutant_log=$2 t status
  local memo=$scratch/killer/${file//\//_} first= function=
  [ -f "$memo" ] && read -r first function <"$memo"
  if [ -n "$function" ] && ! run_one "$mutant_log" "$first" "$function" &&
    ! grep -q "Unknown test function" "$mutant_log"; then
    echo killed
    return
  fi
  for t in $(ordered_tests "$first" "$file"); do
    : >"$mutant_log.run"
    status=0
    run_one "$mutant_log.run" "$t" || status=$?
    cat "$mutant_log.run" >>"$mutant_log"
    if [ "$status" -eq 2 ]; then
      echo "NO TESTS"
      return
    fi
    if [ "$status" -ne 0 ]; then
      # The first failing Qt test function, as "FAIL!  : Class::function(tag) ...".
      function=$(sed -n 's/^FAIL!  : [A-Za-z0-9_]*::\([A-Za-z0-9_]*\).*/\1/p' \
        "$mutant_log.run" | head -n 1)
      echo "$t $function" >"$memo"
      rm -f "$mutant_log.run"
      echo killed
      return
    fi
  done
  rm -f "$mutant_log.run"
  echo SURVIVED
}

# Records a verdict and prints it at once, so that a long run shows how far it has come.
# The mutant's own seconds count from "began".
record() {
  local n=$1 verdict=$2 detail=${3:-} results=$4
  printf '%s\t%s\t%s\n' "$n" "$verdict" "$detail" >>"$results"
  printf '%s: %s%s (%d s, at %s)\n' "$(label_of "$n")" "$verdict" "${detail:+: $detail}" \
    $((SECONDS - began)) "$(elapsed)"
}

# A window test stopped part-way may leave mounted the small disk it fills (ui_save_test mounts a
# tmpfs where the machine lets it): whatever is mounted under the directory goes before its files.
unmount_under() {
  local at
  while read -r at; do
    umount "$at" 2>/dev/null || umount -l "$at" 2>/dev/null || true
  done < <(awk -v under="$1/" 'index($2, under) == 1 { print $2 }' /proc/self/mounts | sort -r)
}

# One worker: takes the next mutant of the queue. A switched one runs its tests with its number in
# VELMORA_MUTANT; any other is compiled beside its original in the scratch copy with the build's
# own command, its library linked into the worker's directory, and the tests run against that.
worker() {
  local k=$1 n
  local own=$scratch/w$k
  local results=$scratch/results-w$k
  unmount_under "$own"
  rm -rf "$own"
  mkdir -p "$own/lib" "$own/config" "$own/tmp"
  export LD_LIBRARY_PATH=$own/lib TMPDIR=$own/tmp XDG_CONFIG_HOME=$own/config
  declare -A compile link
  while n=$(next_mutant); do
    began=$SECONDS
    local file=${files[$n]}
    local mutant_log=$log/mutant-$((n + 1)).log
    : >"$mutant_log"
    rm -f "$own/lib"/*
    if [ "${how[$n]}" = switch ]; then
      record "$n" "$(VELMORA_MUTANT=$((n + 1)) verdict_of "$file" "$mutant_log")" "" "$results"
      continue
    fi
    local twin=$src/$(dirname "$file")/.mutant-w$k-$(basename "$file") stale
    if ! stale=$(apply "$n" "$twin"); then
      record "$n" STALE "$stale" "$results"
      continue
    fi
    local object library
    read -r object library <<<"$(object_of "$file")"
    if [ -z "${compile[$file]:-}" ]; then
      local c l
      c=$(ninja -C "$build" -t commands "$object" | tail -n 1)
      l=$(ninja -C "$build" -t commands "$library" | tail -n 1)
      # The build's own commands, with the mutant for the source and the worker's files for the
      # object and the library.
      c=${c/ -o $object / -o $own/mutant.o }
      c=${c/ -MF $object.d / -MF $own/mutant.o.d }
      c=${c/ -c $src\/$file/ -c $twin}
      l=${l/ $object / $own/mutant.o }
      l=${l/ -o $library / -o $own/lib/${library##*/} }
      if [[ "$c" != *" -c $twin"* || "$c" != *" -o $own/mutant.o "* ||
        "$l" != *" $own/mutant.o "* || "$l" != *" -o $own/lib/"* ]]; then
        rm -f "$twin"
        record "$n" "DOES NOT BUILD" "the build commands of $file are not understood" "$results"
        continue
      fi
      compile[$file]=$c link[$file]=$l
    fi
    local built=true
    (cd "$build" && bash -c "${compile[$file]}" && bash -c "${link[$file]}") \
      >>"$mutant_log" 2>&1 || built=false
    rm -f "$twin"
    if ! $built; then
      record "$n" "DOES NOT BUILD" "build/mutate/log/mutant-$((n + 1)).log" "$results"
      continue
    fi
    record "$n" "$(verdict_of "$file" "$mutant_log")" "" "$results"
  done
  unmount_under "$own"
}

# The queue: the numbers of the mutants still to run, one a line; a worker takes the first.
next_mutant() {
  local n
  {
    flock 9
    n=$(head -n 1 "$scratch/queue")
    [ -n "$n" ] || return 1
    sed -i 1d "$scratch/queue"
  } 9>"$scratch/queue.lock"
  echo "$n"
}

# A header's mutant, applied to the scratch tree itself: everything that includes it, test
# programs too, compiles again.
in_tree() {
  local n=$1 file=${files[$1]} stale
  local mutant_log=$log/mutant-$((n + 1)).log results=$scratch/results-tree
  began=$SECONDS
  if ! stale=$(apply "$n" "$scratch/mutant"); then
    record "$n" STALE "$stale" "$results"
    return
  fi
  cp "$scratch/mutant" "$src/$file"
  : >"$mutant_log"
  local verdict detail=
  # shellcheck disable=SC2046
  if cmake --build "$build" -j "$jobs" --target $(tests_for "$file") >"$mutant_log.build" 2>&1
  then
    verdict=$(verdict_of "$file" "$mutant_log")
  else
    verdict="DOES NOT BUILD" detail="build/mutate/log/mutant-$((n + 1)).log"
  fi
  cat "$mutant_log.build" >>"$mutant_log"
  rm -f "$mutant_log.build"
  # Newer than the mutant's objects: the next build redoes them.
  cp "$(version_of "$file")" "$src/$file"
  record "$n" "$verdict" "$detail" "$results"
}

: >"$scratch/queue"
tree=()
switched=0
for n in "${selected[@]}"; do
  case ${how[$n]} in
    tree) tree+=("$n") ;;
    stale) began=$SECONDS && record "$n" STALE "$(apply "$n" /dev/null)" "$scratch/results-plan" ;;
    unnamed)
      began=$SECONDS
      record "$n" STALE "it is in ${function_of[$n]}, which it must name (in: ${function_of[$n]})" \
        "$scratch/results-plan"
      ;;
    switch) switched=$((switched + 1)) && echo "$n" >>"$scratch/queue" ;;
    # A source file outside the shared libraries is built like a header.
    *)
      if object_of "${files[$n]}" >/dev/null; then
        echo "$n" >>"$scratch/queue"
      else
        tree+=("$n")
      fi
      ;;
  esac
done
echo "mutate: ${#selected[@]} mutants, $switched behind switches, ${#tree[@]} built in the tree," \
  "$workers at a time ($(elapsed))"
for ((k = 0; k < workers; ++k)); do worker "$k" & done
wait
for n in "${tree[@]}"; do in_tree "$n"; done

total=0 killed=0
problems=()
declare -A seen
while IFS=$'\t' read -r n verdict detail; do
  seen[$n]=1
  label=$(label_of "$n")
  case $verdict in
    killed) killed=$((killed + 1)) ;;
    SURVIVED) problems+=("$label: survived") ;;
    STALE) problems+=("$label: stale: $detail; the table must follow the code") ;;
    "NO TESTS") problems+=("$label: a test program of its file is missing") ;;
    *) problems+=("$label: does not build ($detail)") ;;
  esac
done < <(cat "$scratch"/results-* 2>/dev/null | sort -n -k 1,1)
for n in "${selected[@]}"; do
  total=$((total + 1))
  [ -n "${seen[$n]:-}" ] || problems+=("$(label_of "$n"): no result (see build/mutate/log)")
done

echo "mutate: $killed of $total mutants killed in $(elapsed)"
if [ "${#problems[@]}" -gt 0 ]; then
  printf 'mutate: %s\n' "${problems[@]}"
  exit 1
fi
