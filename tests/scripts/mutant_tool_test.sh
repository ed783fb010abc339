#!/usr/bin/env bash
# The mutation tool on a fixture: each mutant is placed by its function and code, or told stale
# with the reason; the switched file compiles and runs each switched mutant only when
# VELMORA_MUTANT holds its number.
#   mutant_tool_test.sh MUTANT_PL FIXTURE CXX WORK
set -euo pipefail
tool=$1 fixture=$2 cxx=$3 work=$4
mkdir -p "$work"
failures=0
expect() {  # what, expected, actual
  if [ "$2" != "$3" ]; then
    echo "FAILED: $1: expected '$2', got '$3'"
    failures=$((failures + 1))
  fi
}

# number, in, from, to, and how the tool must take it: a function inside a switched one is left
# to the compiler.
cases=(
  "1|Sum|return a + b;|return a * b;|switch"
  "2|Next|return ++count_;|return count_++;|switch"
  "3||constexpr int kTable[] = {1, 2, 3};|constexpr int kTable[] = {2, 2, 3};|compile"
  "4|Twice|return 2 * x;|return 3 * x;|compile"
  "5|Counter|: count_(start)|: count_(start + 1)|compile"
  "6||return a - b;|return b - a;|unnamed	Sum"
  "7|NoSuchFunction|return a + b;|return a;|stale	3"
  "8|Sum|return b;|return a;|stale	4"
  "9|Sum|a|b|stale	5"
  "10|Helper|return a * b;|return a;|stale	3"
  "11|Outer|return Local().Inner() + 1;|return Local().Inner() + 2;|switch"
  "12|Inner|return 7;|return 8;|compile"
)
: >"$work/plan"
expected=
for c in "${cases[@]}"; do
  IFS='|' read -r number in from to how <<<"$c"
  printf '%s\t%s\t%s\t%s\n' "$number" "$in" "$from" "$to" >>"$work/plan"
  expected+="$number	$how"$'\n'
done
actual=$(perl "$tool" schema "$fixture" "$work/switched.cpp" "$work/plan")
expect "how each mutant is taken" "${expected%$'\n'}" "$actual"

# The function whose body holds each code, blanks aside: a comment or a string is never a
# definition, and a constructor's initialisers are outside its body.
for c in "return a+b;|Sum" "return a-b;|Sum" "return ++count_;|Next" "return 7;|Inner" "count_(start)|" "{1, 2, 3}|"; do
  IFS='|' read -r from function <<<"$c"
  expect "the function of '$from'" "$function" "$(MUTANT_FROM=$from perl "$tool" where "$fixture")"
done

# The switched file behaves as written without a number and as each switched mutant with its own.
"$cxx" -std=c++20 -Wall -Wextra -Werror -o "$work/switched" "$work/switched.cpp"
for c in "|5 6 2 8" "0|5 6 2 8" "1|6 6 2 8" "2|5 6 1 8" "3|5 6 2 8" "11|5 6 2 9" "12|5 6 2 8"; do
  IFS='|' read -r number output <<<"$c"
  expect "VELMORA_MUTANT=$number" "$output" "$(VELMORA_MUTANT=$number "$work/switched")"
done

# A mutant applied on its own, as one outside a function body is compiled.
MUTANT_IN=Counter MUTANT_FROM=': count_(start)' MUTANT_TO=': count_(start + 1)' \
  perl "$tool" apply "$fixture" "$work/applied.cpp"
"$cxx" -std=c++20 -o "$work/applied" "$work/applied.cpp"
expect "the constructor's mutant applied" "5 6 3 8" "$("$work/applied")"
status=0
MUTANT_IN=Sum MUTANT_FROM=a MUTANT_TO=b perl "$tool" apply "$fixture" /dev/null >/dev/null ||
  status=$?
expect "code found more than once" 5 "$status"

[ "$failures" -eq 0 ] && echo "mutant tool: every case as expected"
[ "$failures" -eq 0 ]
