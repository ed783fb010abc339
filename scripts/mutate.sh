#!/usr/bin/env bash
# Mutation check: each mutant of scripts/mutants.txt changes one line of the program, the way a
# real fault would, and the tests must fail on it. The mutants are applied one at a time to a
# scratch copy of the tree (build/mutate/src), which is built incrementally with the release
# preset; only the test programs a mutant's file can reach are built and run: engine_tests for
# engine/, the window tests for ui/.
#
#   scripts/mutate.sh            every mutant
#   scripts/mutate.sh WORD       only the mutants whose file or reason contains WORD
#
# Prints one line per mutant, "killed" or "survived". Fails when a mutant survives, when its
# original text is not found exactly once in its file (the table must follow the code), when it
# does not build, or when the tests fail without any mutant.
set -euo pipefail
# Replacement texts are taken literally: "&" in them is C++, not the matched text.
shopt -u patsub_replacement 2>/dev/null || true

root=$(cd "$(dirname "$0")/.." && pwd)
table=$root/scripts/mutants.txt
scratch=$root/build/mutate
src=$scratch/src
build=$src/build/release
log=$scratch/log
filter=${1:-}
jobs=${JOBS:-2}

mkdir -p "$src" "$log"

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
# Every mutant of the window layer runs these; a few files add the tests that watch them alone.
ui_tests="ui_run_test ui_layout_test ui_sheet_test ui_language_test ui_save_test ui_menu_test ui_figure_test"
tests_for() {
  case "$1" in
    engine/*) echo "engine_tests" ;;
    ui/prompt_protocol.cpp | ui/typed_answer.cpp) echo "ui_protocol_test fieldbook_tests $ui_tests" ;;
    ui/message_box.cpp | ui/input_box.cpp) echo "ui_dialogs_test $ui_tests" ;;
    ui/box_placement.cpp | ui/form1.cpp) echo "ui_small_screen_test $ui_tests" ;;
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

# Builds the given test programs; their output goes to the log named by the first argument.
build_tests() {
  local out=$1
  shift
  cmake --build "$build" -j "$jobs" --target "$@" >"$out" 2>&1
}

# Runs the given test programs, their output appended to the log; true when all pass.
run_tests() {
  local out=$1 t
  shift
  for t in "$@"; do
    # In a subshell that outlives the test, so that the shell's word of a crash goes to the log.
    local platform=offscreen
    [ "$t" = ui_small_screen_test ] &&
      platform="offscreen:configfile=$src/tests/ui/screen_800x600.json"  # an 800 x 600 screen
    (QT_QPA_PLATFORM=$platform timeout 120 "$(test_path "$t")" || exit 1) >>"$out" 2>&1 || return 1
  done
}

echo "mutate: configuring the scratch copy in ${build#"$root"/}"
(cd "$src" && cmake --preset release >"$log/configure.log" 2>&1) || {
  cat "$log/configure.log"
  exit 1
}
all_tests=(engine_tests $ui_tests ui_protocol_test ui_dialogs_test ui_small_screen_test)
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

# The table: blocks of "file:", "from:", "to:" and "why:" lines, separated by blank lines; lines
# starting with "#" are comments. "from" is the exact original text, found once in the file.
declare -a files froms tos whys
file= from= to= why=
flush() {
  if [ -n "$file$from$to$why" ]; then
    if [ -z "$file" ] || [ -z "$from" ] || [ -z "$to" ] || [ -z "$why" ]; then
      echo "mutate: incomplete mutant in the table: file '$file' from '$from'" >&2
      exit 1
    fi
    files+=("$file") froms+=("$from") tos+=("$to") whys+=("$why")
  fi
  file= from= to= why=
}
while IFS= read -r line || [ -n "$line" ]; do
  case "$line" in
    "#"*) ;;
    "") flush ;;
    "file: "*) file=${line#file: } ;;
    "from: "*) from=${line#from: } ;;
    "to: "*) to=${line#to: } ;;
    "why: "*) why=${line#why: } ;;
    *)
      echo "mutate: unreadable line in the table: $line" >&2
      exit 1
      ;;
  esac
done <"$table"
flush

total=0 killed=0
problems=()
start=$SECONDS
for n in "${!files[@]}"; do
  file=${files[$n]} from=${froms[$n]} to=${tos[$n]} why=${whys[$n]}
  [ -z "$filter" ] || [[ "$file $why" == *"$filter"* ]] || continue
  total=$((total + 1))
  label=$(printf '%3d %s: %s' "$((n + 1))" "$file" "$why")
  if [ ! -f "$root/$file" ]; then
    echo "$label: NO SUCH FILE"
    problems+=("$label: no such file")
    continue
  fi
  # The original text must occur exactly once, so the mutant is the change the table says.
  original=$(cat "$root/$file"; printf x)
  original=${original%x}
  rest=${original//"$from"/}
  count=$(((${#original} - ${#rest}) / ${#from}))
  if [ "$count" -ne 1 ]; then
    echo "$label: ORIGINAL FOUND $count TIMES: $from"
    problems+=("$label: original found $count times")
    continue
  fi
  read -r -a tests <<<"$(tests_for "$file")"
  printf '%s%s' "${original/"$from"/"$to"}" >"$src/$file"
  # One test program at a time, built and run, until one fails: a window mutant then costs one
  # link and one test run instead of all of them, and a survivor still meets every test.
  mutant_log=$log/mutant-$((n + 1)).log
  : >"$mutant_log"
  verdict="SURVIVED"
  for t in "${tests[@]}"; do
    if ! build_tests "$mutant_log.build" "$t"; then
      cat "$mutant_log.build" >>"$mutant_log"
      verdict="DOES NOT BUILD"
      break
    fi
    if ! run_tests "$mutant_log" "$t"; then
      verdict="killed"
      break
    fi
  done
  rm -f "$mutant_log.build"
  case $verdict in
    killed) killed=$((killed + 1)) ;;
    SURVIVED) problems+=("$label: survived") ;;
    *) problems+=("$label: does not build (build/mutate/log/mutant-$((n + 1)).log)") ;;
  esac
  # Restored with a new time stamp, so that the next build compiles the original again.
  printf '%s' "$original" >"$src/$file"
  echo "$label: $verdict"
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
