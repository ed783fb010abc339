#!/usr/bin/env bash
# Mutation check: each mutant of scripts/mutants.txt changes one line of the program, the way a
# real fault would, and the tests must fail on it. The tree is copied to a scratch directory
# (build/mutate/src) and built once with the release preset's flags at -O1 without debug
# information (the same code, compiled and linked faster), with Ninja, and with the engine and the
# window as shared libraries. A mutant of a source file is then compiled on its own, beside the
# original, and linked into a private copy of its library; the test programs its file can reach
# (engine_tests for engine/, the window tests for ui/) run against that copy through
# LD_LIBRARY_PATH, so no test program is linked again and the scratch tree itself is never
# changed. Workers (JOBS, 2 by default) take mutants from the table in turn. A mutant of a header
# reaches the test programs themselves: those are applied to the tree, built and tested one at a
# time after the rest.
#
#   scripts/mutate.sh            every mutant
#   scripts/mutate.sh WORD       only the mutants whose file or reason contains WORD
#
# Prints one line per mutant in the table's order, "killed" or "survived". Fails when a mutant
# survives, when it is stale (its code is not found exactly once in its function: the table must
# follow the code), when it does not build, or when the tests fail without any mutant.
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

mkdir -p "$src" "$log"
rm -f "$log"/mutant-*.log "$scratch"/results-* "$scratch"/queue*
rm -rf "$scratch/killer"
mkdir -p "$scratch/killer"

# The scratch copy: every tracked and untracked source file of the tree. A file is copied only
# when it differs, so that unchanged files keep the time stamps their objects were built from;
# a file the tree no longer has goes from the copy too.
cd "$root"
sources() {
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -z --cached --others --exclude-standard
  else
    find . -path ./build -prune -o -type f -printf '%P\0'
  fi
}
declare -A wanted
while IFS= read -r -d '' file; do
  [ -f "$file" ] || continue
  wanted[$file]=1
  if ! cmp -s "$file" "$src/$file"; then
    mkdir -p "$src/$(dirname "$file")"
    cp "$file" "$src/$file"
  fi
done < <(sources)
while IFS= read -r -d '' file; do
  [ -n "${wanted[$file]:-}" ] || rm -f "$src/$file"
done < <(cd "$src" && find . -path ./build -prune -o -type f -printf '%P\0')

# The tests a mutant of this file must fail: engine_tests for the engine, the window tests that
# read the window's tables and failure messages, the computation sheet, its saving and Qt's
# dialogs for the window.
# Every mutant of the window layer runs these, the quicker first; a few files add the tests that
# watch them alone.
ui_tests="ui_run_test ui_layout_test ui_language_test ui_menu_test ui_save_test ui_sheet_test"
tests_for() {
  case "$1" in
    engine/*) echo "engine_tests" ;;
    ui/prompt_protocol.cpp | ui/typed_answer.cpp) echo "ui_protocol_test fieldbook_tests $ui_tests" ;;
    ui/message_box.cpp | ui/message_box.h | ui/dialog_guard.cpp) echo "ui_dialogs_test $ui_tests" ;;
    # The box holds the value F5 proposes, which the field book's tests drive.
    ui/input_box.cpp) echo "ui_dialogs_test ui_figure_test $ui_tests" ;;
    # The window's fields are put back when a run is abandoned, which the dialogs' tests drive.
    ui/form1.cpp) echo "ui_small_screen_test ui_dialogs_test ui_fields_test $ui_tests" ;;
    ui/field_edit.cpp) echo "ui_fields_test $ui_tests" ;;
    ui/box_placement.cpp) echo "ui_small_screen_test $ui_tests" ;;
    ui/sheet_face.cpp) echo "ui_sheet_face_test $ui_tests" ;;
    ui/qt_language.cpp) echo "ui_english_test ui_caption_fit_test $ui_tests" ;;
    ui/control_table.cpp) echo "ui_caption_fit_test $ui_tests" ;;
    ui/figure_actions.cpp | ui/figure_choice.cpp) echo "ui_figure_test ui_menu_test" ;;
    ui/*) echo "$ui_tests" ;;
    fieldbook/*) echo "fieldbook_tests batch_test" ;;
    app/batch_*) echo "batch_test" ;;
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

# Builds the given test programs in the scratch tree; the output goes to the log named first.
build_tests() {
  local out=$1
  shift
  cmake --build "$build" -j "$jobs" --target "$@" >"$out" 2>&1
}

# Runs one test program, with its arguments, its output appended to the log; true when it passes.
# The libraries are those of LD_LIBRARY_PATH when it is set, else the scratch tree's. A program
# stops at its first failing check: Google Test by its own option, a Qt test when its "FAIL!"
# line is seen, as one failure already fails the program.
run_one() {
  local out=$1 t=$2
  shift 2
  local platform=offscreen
  [ "$t" = ui_small_screen_test ] &&
    platform="offscreen:configfile=$src/tests/ui/screen_800x600.json"  # an 800 x 600 screen
  if [ "$t" = engine_tests ]; then
    # In a subshell that outlives the test, so that the shell's word of a crash goes to the log.
    (timeout 120 "$(test_path "$t")" --gtest_fail_fast --gtest_brief=1 "$@" || exit 1) \
      >>"$out" 2>&1
    return
  fi
  local part=$out.part status=0
  : >"$part"
  QT_QPA_PLATFORM=$platform timeout 120 "$(test_path "$t")" "$@" >"$part" 2>&1 &
  local pid=$!
  while kill -0 "$pid" 2>/dev/null; do
    if grep -q '^FAIL!' "$part"; then
      kill "$pid" 2>/dev/null || true
      break
    fi
    sleep 0.2
  done
  wait "$pid" || status=$?
  grep -q '^FAIL!' "$part" && status=1
  [ "$status" -eq 0 ] || echo "mutate: $t failed (status $status)" >>"$part"
  cat "$part" >>"$out"
  rm -f "$part"
  return "$status"
}

# Runs the given test programs whole; true when all pass.
run_tests() {
  local out=$1 t
  shift
  for t in "$@"; do run_one "$out" "$t" || return 1; done
}

echo "mutate: configuring the scratch copy in ${build#"$root"/}"
launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
# RUNPATH rather than RPATH, so that LD_LIBRARY_PATH comes first.
(cd "$src" && cmake --preset release -B "$build" -G Ninja -DVELMORA_SHARED_LIBS=ON \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -DNDEBUG" \
  -DCMAKE_EXE_LINKER_FLAGS=-Wl,--enable-new-dtags \
  -DCMAKE_SHARED_LINKER_FLAGS=-Wl,--enable-new-dtags \
  "${launcher[@]}" >"$log/configure.log" 2>&1) || {
  cat "$log/configure.log"
  exit 1
}
all_tests=(engine_tests $ui_tests ui_protocol_test ui_dialogs_test ui_small_screen_test
  ui_sheet_face_test)
build_tests "$log/baseline-build.log" "${all_tests[@]}" || {
  tail -40 "$log/baseline-build.log"
  echo "mutate: the unmutated tree does not build"
  exit 1
}
: >"$log/baseline-tests.log"
run_tests "$log/baseline-tests.log" "${all_tests[@]}" || {
  tail -40 "$log/baseline-tests.log"
  echo "mutate: the tests fail without any mutant"
  exit 1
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

# Writes the mutant of table entry n to the given file; prints nothing and is true when it applies,
# else prints why it is stale.
apply() {
  local n=$1 out=$2 status=0 count
  local file=${files[$n]} in=${ins[$n]}
  local place="$file${in:+, in $in}"
  if [ ! -f "$root/$file" ]; then
    echo "there is no file $file"
    return 1
  fi
  count=$(MUTANT_IN=$in MUTANT_FROM=${froms[$n]} MUTANT_TO=${tos[$n]} \
    perl "$root/scripts/mutant.pl" "$root/$file" "$out") || status=$?
  case $status in
    0) return 0 ;;
    3) echo "$file has no function $in" ;;
    4) echo "the code '${froms[$n]}' is not in $place" ;;
    5) echo "the code '${froms[$n]}' is in $place $count times, not once" ;;
    *) echo "mutant.pl failed with status $status" ;;
  esac
  return 1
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
  local file=$1 mutant_log=$2 t
  local memo=$scratch/killer/${file//\//_} first= function=
  [ -f "$memo" ] && read -r first function <"$memo"
  if [ -n "$function" ] && ! run_one "$mutant_log" "$first" "$function" &&
    ! grep -q "Unknown test function" "$mutant_log"; then
    echo killed
    return
  fi
  for t in $(ordered_tests "$first" "$file"); do
    : >"$mutant_log.run"
    if ! run_one "$mutant_log.run" "$t"; then
      # The first failing Qt test function, as "FAIL!  : Class::function(tag) ...".
      function=$(sed -n 's/^FAIL!  : [A-Za-z0-9_]*::\([A-Za-z0-9_]*\).*/\1/p' \
        "$mutant_log.run" | head -n 1)
      echo "$t $function" >"$memo"
      cat "$mutant_log.run" >>"$mutant_log"
      rm -f "$mutant_log.run"
      echo killed
      return
    fi
    cat "$mutant_log.run" >>"$mutant_log"
  done
  rm -f "$mutant_log.run"
  echo SURVIVED
}

# The label of entry n, as the results show it.
label_of() {
  printf '%3d %s: %s' "$(($1 + 1))" "${files[$1]}" "${whys[$1]}"
}

# One worker: takes the next mutant of the queue, compiles it beside its original in the scratch
# copy with the build's own command, links its library into the worker's directory and runs the
# tests against that. Writes "n<TAB>verdict<TAB>detail" lines to its results file.
worker() {
  local k=$1 n
  local own=$scratch/w$k
  local results=$scratch/results-w$k
  rm -rf "$own"
  mkdir -p "$own/lib" "$own/config" "$own/tmp"
  export LD_LIBRARY_PATH=$own/lib TMPDIR=$own/tmp XDG_CONFIG_HOME=$own/config
  declare -A compile link
  while n=$(next_mutant); do
    local file=${files[$n]} stale
    local mutant_log=$log/mutant-$((n + 1)).log
    local twin=$src/$(dirname "$file")/.mutant-w$k-$(basename "$file")
    if ! stale=$(apply "$n" "$twin"); then
      printf '%s\tSTALE\t%s\n' "$n" "$stale" >>"$results"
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
        printf '%s\tDOES NOT BUILD\tthe build commands of %s are not understood\n' "$n" \
          "$file" >>"$results"
        continue
      fi
      compile[$file]=$c link[$file]=$l
    fi
    : >"$mutant_log"
    rm -f "$own/lib"/*
    local built=true
    (cd "$build" && bash -c "${compile[$file]}" && bash -c "${link[$file]}") \
      >>"$mutant_log" 2>&1 || built=false
    rm -f "$twin"
    if ! $built; then
      printf '%s\tDOES NOT BUILD\tbuild/mutate/log/mutant-%s.log\n' "$n" "$((n + 1))" \
        >>"$results"
      continue
    fi
    printf '%s\t%s\t\n' "$n" "$(verdict_of "$file" "$mutant_log")" >>"$results"
  done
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
  local mutant_log=$log/mutant-$((n + 1)).log
  if ! stale=$(apply "$n" "$scratch/mutant"); then
    printf '%s\tSTALE\t%s\n' "$n" "$stale" >>"$scratch/results-tree"
    return
  fi
  cp "$scratch/mutant" "$src/$file"
  : >"$mutant_log"
  local verdict
  # shellcheck disable=SC2046
  if build_tests "$mutant_log.build" $(tests_for "$file"); then
    verdict=$(verdict_of "$file" "$mutant_log")
  else
    verdict="DOES NOT BUILD"
  fi
  cat "$mutant_log.build" >>"$mutant_log"
  rm -f "$mutant_log.build"
  cp "$root/$file" "$src/$file"  # newer than the mutant's objects: the next build redoes them
  printf '%s\t%s\t%s\n' "$n" "$verdict" \
    "$([ "$verdict" = "DOES NOT BUILD" ] && echo "build/mutate/log/mutant-$((n + 1)).log")" \
    >>"$scratch/results-tree"
}

start=$SECONDS
selected=() headers=()
for n in "${!files[@]}"; do
  [ -z "$filter" ] || [[ "${files[$n]} ${whys[$n]}" == *"$filter"* ]] || continue
  selected+=("$n")
  if [ -f "$root/${files[$n]}" ] && ! object_of "${files[$n]}" >/dev/null; then
    headers+=("$n")
  fi
done
: >"$scratch/queue"
for n in "${selected[@]}"; do
  [[ " ${headers[*]} " == *" $n "* ]] || echo "$n" >>"$scratch/queue"
done
echo "mutate: ${#selected[@]} mutants, $jobs at a time"
for ((k = 0; k < jobs; ++k)); do worker "$k" & done
wait
for n in "${headers[@]}"; do in_tree "$n"; done

total=0 killed=0
problems=()
declare -A seen
while IFS=$'\t' read -r n verdict detail; do
  seen[$n]=1
  label=$(label_of "$n")
  case $verdict in
    killed) killed=$((killed + 1)); echo "$label: killed" ;;
    SURVIVED) echo "$label: SURVIVED"; problems+=("$label: survived") ;;
    STALE)
      echo "$label: STALE: $detail"
      problems+=("$label: stale: $detail; the table must follow the code")
      ;;
    *) echo "$label: $verdict"; problems+=("$label: does not build ($detail)") ;;
  esac
done < <(cat "$scratch"/results-* 2>/dev/null | sort -n -k 1,1)
for n in "${selected[@]}"; do
  total=$((total + 1))
  [ -n "${seen[$n]:-}" ] || problems+=("$(label_of "$n"): no result (see build/mutate/log)")
done

minutes=$(((SECONDS - start) / 60)) seconds=$(((SECONDS - start) % 60))
echo "mutate: $killed of $total mutants killed in ${minutes}m${seconds}s"
if [ "${#problems[@]}" -gt 0 ]; then
  printf 'mutate: %s\n' "${problems[@]}"
  exit 1
fi
if [ "$total" -eq 0 ]; then
  echo "mutate: no mutant matches '$filter'"
  exit 1
fi
