# Runs the built program as a user would from a terminal without a display: --help and --version
# must be answered without a window (reaching QApplication here would abort the program), every
# other command line must get what is wrong with it, the usage line and status 2, and no arguments
# must start the window.
#   cmake -DVELMORA=<program> -DVERSION=<project version> -P command_line_test.cmake
include(${CMAKE_CURRENT_LIST_DIR}/no_display.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/command_of.cmake)

set(usage "usage: velmora [--help | --version | --grade NAME]
       velmora --batch FIGURES.csv [-o RESULTS.csv] [--grade NAME] [--sheets DIR]
                       [--drawings DIR] [--directions DIRECTIONS.csv]
       velmora --reduce DIRECTIONS.csv [-o OUT.csv] [--grade NAME] [--instrument 1|2|6]\n")

function(fail case what)
  message(SEND_ERROR "velmora ${case}: ${what}")
endfunction()

# Runs the program with the arguments of `line` (split as a shell would) and checks its status,
# its standard output against a regular expression and its standard error exactly.
function(expect line status out_regex err)
  run_command_line("${VELMORA}" "${line}" "${CMAKE_CURRENT_BINARY_DIR}")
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

# An answer that cannot be written is an error, not a silent success.
function(expect_full_disk err)
  execute_process(COMMAND "${VELMORA}" --version RESULT_VARIABLE full_status
                  OUTPUT_FILE /dev/full ERROR_VARIABLE full_err TIMEOUT 20)
  if(NOT full_status STREQUAL "1" OR NOT full_err STREQUAL err)
    fail("--version >/dev/full" "exit status '${full_status}', stderr '${full_err}'")
  endif()
endfunction()

string(REPLACE "." "\\." version_regex "${VERSION}")
expect("--version" 0 "^velmora ${version_regex}\n$" "")

# The help in the operator's language, as the window chooses it: English only where the
# environment puts English before Chinese. The usage line and the option names never change.
set(help_start "^usage: velmora \\[--help \\| --version \\| --grade NAME\\]\n       velmora --batch [^\n]+\n                       \\[--drawings [^\n]+\n       velmora --reduce [^\n]+\n\n")
set(zh_help "${help_start}Velmora 在已知点 A、B、C [^\n]+\n.*\n  --help     显示本帮助后退出\n  --version  显示版本后退出\n  --batch FIGURES.csv\n             不用窗口和显示器，[^\n]+\n(             [^ ][^\n]+\n)+  -o RESULTS.csv\n             把结果写入该文件[^\n]+\n(             [^\n]+\n)*  --sheets DIR\n(             [^\n]+\n)+  --drawings DIR\n(             [^\n]+\n)+  --grade NAME\n             本次按某一限差等级[^\n]+\n(             [^\n]+\n)+  --directions DIRECTIONS.csv\n(             [^\n]+\n)+  --reduce DIRECTIONS.csv\n(             [^\n]+\n)+  --instrument 1\\|2\\|6\n(             [^\n]+\n)+\n--batch 的退出状态：[^\n]+\n([^\n]+\n)+\n示例：\n  velmora --batch job17.csv [^\n]+\n$")
set(en_help "${help_start}Velmora inserts a new point P [^\n]+\n.*\n  --help     show this help and exit\n  --version  show the version and exit\n  --batch FIGURES.csv\n             compute every figure of a CSV file [^\n]+\n(             [^ ][^\n]+\n)+  -o RESULTS.csv\n             write the results there [^\n]+\n(             [^\n]+\n)*  --sheets DIR\n(             [^\n]+\n)+  --drawings DIR\n(             [^\n]+\n)+  --grade NAME\n             judge the figures [^\n]+\n(             [^\n]+\n)+  --directions DIRECTIONS.csv\n(             [^\n]+\n)+  --reduce DIRECTIONS.csv\n(             [^\n]+\n)+  --instrument 1\\|2\\|6\n(             [^\n]+\n)+\nExit status of --batch: [^\n]+\n([^\n]+\n)+\nExample:\n  velmora --batch job17.csv [^\n]+\n$")
# LANG, LANGUAGE (- for none) and the language expected.
foreach(language IN ITEMS "C - zh" "zh_CN.UTF-8 - zh" "de_DE.UTF-8 - zh" "en_US.UTF-8 zh_CN:en zh"
                          "C en_US zh" "en_US.UTF-8 - en" "de_DE.UTF-8 de:en_GB en")
  string(REPLACE " " ";" language "${language}")
  list(GET language 0 lang)
  list(GET language 1 preferred)
  list(GET language 2 expected)
  string(REPLACE "-" "" preferred "${preferred}")
  set(ENV{LANG} "${lang}")
  set(ENV{LANGUAGE} "${preferred}")
  expect("--help" 0 "${${expected}_help}" "")
endforeach()
set(ENV{LANGUAGE} "")
# Nothing but printable ASCII in the English help, the Chinese grade names it lists aside.
set(ENV{LANG} en_US.UTF-8)
execute_process(COMMAND "${VELMORA}" --help OUTPUT_VARIABLE en_out TIMEOUT 20)
string(REPLACE "不检验, 二等, 三等, 四等,\n             一级, 二级" "" en_out "${en_out}")
if(en_out MATCHES "[^ -~\n]")
  fail("--help" "Chinese in the English help: ${en_out}")
endif()
expect("--grade fifth" 2 "^$"
       "velmora: no survey grade is called “fifth”; the grades are: not judged, second order, third order, fourth order, first class, second class\n")
expect_full_disk("velmora: cannot write to standard output\n")
expect("--verbose" 2 "^$" "velmora: unknown argument: --verbose\n${usage}")
set(ENV{LANG} C)

# Anything else, also the two answered options in company or with a value: what is wrong with it,
# then the usage line.
foreach(case IN ITEMS "-h|未知的参数：-h" "-v|未知的参数：-v" "survey.txt|未知的参数：survey.txt"
                      "-|未知的参数：-" "--|未知的参数：--" "--verbose|未知的参数：--verbose"
                      "--help=all|未知的参数：--help=all" "--help --version|多余的参数：--version"
                      "--version --version|多余的参数：--version"
                      "--version 1|多余的参数：1"
                      "-platform offscreen|未知的参数：-platform" "--grade|--grade 后面缺少值"
                      "--grade 三等 --help|多余的参数：--help"
                      "--sheets out|--sheets 只用于 --batch")
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 line)
  list(GET case 1 problem)
  expect("${line}" 2 "^$" "velmora: ${problem}\n${usage}")
endforeach()

# A grade that is none: its name and the names there are, before any window.
expect("--grade 五等" 2 "^$"
       "velmora: 没有名为“五等”的限差等级；可选：不检验 二等 三等 四等 一级 二级\n")

# An empty name, given to the program as an argument of its own, is no grade either.
expect("--grade ''" 2 "^$"
       "velmora: 没有名为“”的限差等级；可选：不检验 二等 三等 四等 一级 二级\n")

expect_full_disk("velmora: 无法写入标准输出\n")

# No arguments: the window starts and the program keeps running until it is closed.
set(ENV{QT_QPA_PLATFORM} offscreen)
execute_process(COMMAND "${VELMORA}" RESULT_VARIABLE window_status OUTPUT_VARIABLE window_out
                ERROR_VARIABLE window_err TIMEOUT 3)
if(NOT window_status MATCHES "timeout")
  fail("(no arguments)" "ended with '${window_status}' instead of showing the window; stderr: ${window_err}")
endif()
