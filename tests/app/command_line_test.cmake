# Runs the built program as a user would from a terminal without a display: --help and --version
# must be answered without a window (reaching QApplication here would abort the program), every
# other command line must get the usage line and status 2, and no arguments must start the window.
#   cmake -DVELMORA=<program> -DVERSION=<project version> -P command_line_test.cmake
unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})
unset(ENV{QT_QPA_PLATFORM})

set(usage "usage: velmora [--help | --version | --grade NAME]
       velmora --batch FIGURES.csv [-o RESULTS.csv] [--grade NAME] [--sheets DIR]\n")

function(fail case what)
  message(SEND_ERROR "velmora ${case}: ${what}")
endfunction()

# Runs the program with the arguments of `line` (split as a shell would) and checks its status,
# its standard output against a regular expression and its standard error exactly.
function(expect line status out_regex err)
  separate_arguments(arguments UNIX_COMMAND "${line}")
  execute_process(COMMAND "${VELMORA}" ${arguments} RESULT_VARIABLE got_status
                  OUTPUT_VARIABLE got_out ERROR_VARIABLE got_err TIMEOUT 20)
  if(NOT got_status STREQUAL status)
    fail("${line}" "exit status '${got_status}', expected ${status}; stderr: ${got_err}")
  endif()
  if(NOT got_out MATCHES "${out_regex}")
    fail("${line}" "standard output '${got_out}' does not match '${out_regex}'")
  endif()
  if(NOT got_err STREQUAL err)
    fail("${line}" "standard error '${got_err}', expected '${err}'")
  endif()
endfunction()

string(REPLACE "." "\\." version_regex "${VERSION}")
expect("--version" 0 "^velmora ${version_regex}\n$" "")
expect("--help" 0 "^usage: velmora \\[--help \\| --version \\| --grade NAME\\]\n       velmora --batch [^\n]+\n\n[^\n]+\n.*\n  --help  [^\n]+\n  --version  [^\n]+\n  --batch FIGURES.csv\n.*\nExample:\n  velmora --batch [^\n]+\n$" "")

# Anything else, also the two answered options in company or with a value.
foreach(line IN ITEMS "-h" "-v" "survey.txt" "-" "--" "--verbose" "--help=all" "--help --version"
                      "--version --version" "--version 1" "-platform offscreen" "--grade"
                      "--grade 三等 --help")
  expect("${line}" 2 "^$" "${usage}")
endforeach()

# A grade that is none: its name and the names there are, before any window.
expect("--grade 五等" 2 "^$"
       "velmora: 没有名为“五等”的限差等级；可选：不检验 二等 三等 四等 一级 二级\n")

# An answer that cannot be written is an error, not a silent success.
execute_process(COMMAND "${VELMORA}" --version RESULT_VARIABLE full_status OUTPUT_FILE /dev/full
                ERROR_VARIABLE full_err TIMEOUT 20)
if(NOT full_status STREQUAL "1" OR NOT full_err MATCHES "cannot write")
  fail("--version >/dev/full" "exit status '${full_status}', stderr '${full_err}'")
endif()

# No arguments: the window starts and the program keeps running until it is closed.
set(ENV{QT_QPA_PLATFORM} offscreen)
execute_process(COMMAND "${VELMORA}" RESULT_VARIABLE window_status OUTPUT_VARIABLE window_out
                ERROR_VARIABLE window_err TIMEOUT 3)
if(NOT window_status MATCHES "timeout")
  fail("(no arguments)" "ended with '${window_status}' instead of showing the window; stderr: ${window_err}")
endif()
