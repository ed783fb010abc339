# Runs the batch mode as a user would over SSH, without a display: results to standard output or
# to a file, the exit statuses 0, 1 and 2, and the usage line for a command line it cannot use.
#   cmake -DVELMORA=<program> -DWORK=<scratch folder> -P batch_command_test.cmake
include(${CMAKE_CURRENT_LIST_DIR}/no_display.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/command_of.cmake)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

set(usage "usage: velmora [--help | --version | --grade NAME]
       velmora --batch FIGURES.csv [-o RESULTS.csv] [--grade NAME] [--sheets DIR]
                       [--drawings DIR] [--directions DIRECTIONS.csv]
       velmora --reduce DIRECTIONS.csv [-o OUT.csv] [--grade NAME] [--instrument 1|2|6]\n")
set(header "line,name,status,place,XpA,YpA,XpB,YpB,XpC,YpC,w1,w2,w(1),w(2),w(3),w(4),mb,1/Pb,1/Ps,md,m,suspect,grade,verdict,check,remarks")
set(figure_header "name,Xa,Ya,Xb,Yb,Xc,Yc,b1,b2,b3,b4,b5,b6,b7,b8,remarks\n")
set(example "5000,3000,6200,4000,5100,5200,42.1745,47.3529,47.3613,42.3039,44.5957,44.5315,45.0646,45.0005")
file(WRITE "${WORK}/good.csv" "${figure_header}P17,${example},\"first, of two\"\n")
string(REPLACE "47.3613" "47.36x3" bad_b3 "${example}")
string(REPLACE "44.5957" "" empty_b5 "${example}")
file(WRITE "${WORK}/mixed.csv" "${figure_header}P17,${example},\nP18,${bad_b3},\n\nP19,${empty_b5}\n")

function(fail case what)
  message(SEND_ERROR "velmora ${case}: ${what}")
endfunction()

# Runs the program with the arguments of `line` (split as a shell would) and checks its status,
# its standard output exactly and its standard error against a regular expression.
function(expect line status out err_regex)
  run_command_line("${VELMORA}" "${line}" "${WORK}")
  if(NOT got_status STREQUAL status)
    fail("${line}" "exit status '${got_status}', expected ${status}; stderr: ${got_err}")
  endif()
  # execute_process takes the CR of a CRLF away; the results file below keeps it.
  string(REPLACE "\r" "" out "${out}")
  if(NOT got_out STREQUAL out)
    fail("${line}" "standard output '${got_out}', expected '${out}'")
  endif()
  if(NOT got_err MATCHES "${err_regex}")
    fail("${line}" "standard error '${got_err}' does not match '${err_regex}'")
  endif()
endfunction()

set(P17 "2,P17,ok,,3899.98,4099.989,3899.98,4099.989,3899.98,4099.989,6,3,-3.22,5.3,0.5,-0.92,2.78,0.2387,1.1105,21.69,148000,无,,,")
expect("--batch good.csv" 0 "${header}\r\n${P17},\"first, of two\"\r\n" "^$")
string(REPEAT "," 17 no_results)
# Judged against the grade: the worked example is no third-order figure; a run stopped before
# its closures is judged as far as it came.
set(P17_third "2,P17,ok,,3899.98,4099.989,3899.98,4099.989,3899.98,4099.989,6,3,-3.22,5.3,0.5,-0.92,2.78,0.2387,1.1105,21.69,148000,无,三等,超限 w(1) w(2) mb,")
expect("--batch mixed.csv --grade 三等" 1
       "${header}\r\n${P17_third},\r\n3,P18,输入的不是数值,观测角 B(3)${no_results},未作,三等,未完成,,\r\n5,P19,error,b5${no_results},,,,,\r\n"
       "^velmora: mixed.csv:5: 列 b5：这一格是空的\n$")
expect("--batch good.csv --grade 五等" 2 ""
       "^velmora: 没有名为“五等”的限差等级；可选：不检验 二等 三等 四等 一级 二级\n$")
expect("--batch absent.csv" 2 "" "^velmora: absent.csv: [^\n]+\n$")
expect("--batch ." 2 "" "^velmora: \\.: 是文件夹，不是文件\n$")

# To a file: the same rows after a byte-order mark, nothing on standard output.
expect("-o results.csv --batch good.csv" 0 "" "^$")
file(READ "${WORK}/results.csv" written HEX)
string(SUBSTRING "${written}" 0 6 bom)
if(NOT bom STREQUAL "efbbbf")
  fail("-o results.csv" "the file starts with ${bom}, not the byte-order mark")
endif()
# Compared as bytes: CMake reads a CRLF as LF.
string(HEX "${header}\r\n${P17},\"first, of two\"\r\n" expected)
string(SUBSTRING "${written}" 6 -1 written)
if(NOT written STREQUAL expected)
  fail("-o results.csv" "the file holds ${written}, not ${expected}")
endif()
expect("--batch good.csv -o no-such-folder/results.csv" 2 "" "^velmora: [^\n]*no-such-folder[^\n]*\n$")

# With sheets, through the window's program: the same results, and a PDF sheet for the figure; a
# folder that cannot be made is a file error. Its PDF writer wants the session's runtime folder.
file(MAKE_DIRECTORY "${WORK}/runtime")
file(CHMOD "${WORK}/runtime" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
set(ENV{XDG_RUNTIME_DIR} "${WORK}/runtime")
expect("--batch good.csv --sheets sheets" 0 "${header}\r\n${P17},\"first, of two\"\r\n" "^$")
file(GLOB sheets "${WORK}/sheets/*")
list(LENGTH sheets sheet_count)
if(sheet_count EQUAL 1 AND sheets MATCHES "/P17-[0-9-]+\\.pdf$")
  file(READ "${sheets}" sheet_start LIMIT 5 HEX)
endif()
if(NOT sheet_start STREQUAL "255044462d")  # %PDF-
  fail("--batch good.csv --sheets sheets" "the folder holds '${sheets}', not one PDF sheet P17-date.pdf")
endif()
expect("--batch good.csv --sheets good.csv/sheets" 2 "" "^velmora: good.csv/sheets：无法创建此文件夹\n$")

# Drawings alone, through the window's program: one SVG per figure under the sheet's name, no PDF;
# a second batch into the same folder adds " (2)".
expect("--batch good.csv --drawings drawings" 0 "${header}\r\n${P17},\"first, of two\"\r\n" "^$")
expect("--batch good.csv --drawings drawings" 0 "${header}\r\n${P17},\"first, of two\"\r\n" "^$")
file(GLOB drawings RELATIVE "${WORK}/drawings" "${WORK}/drawings/*")
list(SORT drawings)
if(NOT drawings MATCHES "^P17-[0-9-]+ \\(2\\)\\.svg;P17-[0-9-]+\\.svg$")
  fail("--batch good.csv --drawings drawings" "the folder holds '${drawings}', not two SVG drawings")
endif()
list(GET drawings 1 first)
file(READ "${WORK}/drawings/${first}" svg)
if(NOT svg MATCHES "<svg" OR NOT svg MATCHES ">P17</text>" OR NOT svg MATCHES "误差椭圆放大 [0-9]+ 倍")
  fail("--batch good.csv --drawings drawings" "${first} is no drawing of P17")
endif()
expect("--batch good.csv --drawings good.csv/drawings" 2 "" "^velmora: good.csv/drawings：无法创建此文件夹\n$")

# A command line it cannot use: what is wrong, then the usage line. Empty values reach the program
# as empty arguments.
foreach(case IN ITEMS "--batch|--batch 后面缺少值"
                      "--batch good.csv -o|-o 后面缺少值"
                      "--batch good.csv --batch good.csv|--batch 给了两次"
                      "--batch good.csv --verbose|--batch 不接受 --verbose"
                      "--batch good.csv -o ''|-o 后面缺少值"
                      "--batch good.csv -o -results.csv|-o 后面缺少值"
                      "--batch good.csv --sheets|--sheets 后面缺少值"
                      "-o x.csv --grade 三等|-o 只用于 --batch"
                      "--batch good.csv --grade ''|--grade 后面缺少值"
                      "--batch good.csv --sheets ''|--sheets 后面缺少值"
                      "--batch good.csv --drawings ''|--drawings 后面缺少值"
                      "--batch ''|--batch 后面缺少值"
                      "--batch '' good.csv|--batch 后面缺少值"
                      "-o '' --batch good.csv|-o 后面缺少值"
                      "--help --batch good.csv|--batch 不接受 --help")
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 line)
  list(GET case 1 problem)
  run_command_line("${VELMORA}" "${line}" "${WORK}")
  if(NOT got_status STREQUAL "2" OR NOT got_out STREQUAL "" OR
     NOT got_err STREQUAL "velmora: ${problem}\n${usage}")
    fail("${line}" "exit status '${got_status}', stdout '${got_out}', stderr '${got_err}'")
  endif()
endforeach()

execute_process(COMMAND "${VELMORA}" --batch good.csv WORKING_DIRECTORY "${WORK}"
                RESULT_VARIABLE full_status OUTPUT_FILE /dev/full ERROR_VARIABLE full_err TIMEOUT 20)
if(NOT full_status STREQUAL "2" OR NOT full_err STREQUAL "velmora: 无法写入标准输出\n")
  fail("--batch good.csv >/dev/full" "exit status '${full_status}', stderr '${full_err}'")
endif()

# In English: the words of the results and of the messages in English, the column names and the
# status values ok and error as ever.
set(ENV{LANG} en_US.UTF-8)
string(REPLACE ",无,三等,超限 w(1) w(2) mb," ",none,third order,beyond w(1) w(2) mb," P17_en "${P17_third}")
expect("--batch mixed.csv --grade third-order" 1
       "${header}\r\n${P17_en},\r\n3,P18,the input is not a number,observed angle B(3)${no_results},not made,third order,incomplete,,\r\n5,P19,error,b5${no_results},,,,,\r\n"
       "^velmora: mixed.csv:5: column b5: the cell is empty\n$")
expect("--batch ." 2 "" "^velmora: \\.: is a directory\n$")
expect("--batch good.csv -o" 2 "" "^velmora: -o needs a value after it\n")
execute_process(COMMAND "${VELMORA}" --batch good.csv WORKING_DIRECTORY "${WORK}"
                RESULT_VARIABLE full_status OUTPUT_FILE /dev/full ERROR_VARIABLE full_err TIMEOUT 20)
if(NOT full_status STREQUAL "2" OR NOT full_err STREQUAL "velmora: cannot write to standard output\n")
  fail("--batch good.csv >/dev/full in English" "exit status '${full_status}', stderr '${full_err}'")
endif()
