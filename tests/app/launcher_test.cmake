# The program `velmora` becomes the window's program for the window and for a batch with sheets:
# the one beside it, else the one installed for it (INSTALLED, from its own folder), with the
# arguments unchanged and in the same process. Without either it says so and ends with status 2,
# while what it answers itself still works. PROBE stands in for the window's program.
#   cmake -DVELMORA=<program> -DPROBE=<exec_probe> -DWINDOW=<window program's name>
#         -DINSTALLED=<its path from the program's folder> -DWORK=<scratch folder>
#         -P launcher_test.cmake
include(${CMAKE_CURRENT_LIST_DIR}/no_display.cmake)
file(REMOVE_RECURSE "${WORK}")

function(fail case what)
  message(SEND_ERROR "velmora ${case}: ${what}")
endfunction()

# A program `velmora` alone in WORK/<place>/bin.
function(lay_out place)
  file(MAKE_DIRECTORY "${WORK}/${place}/bin")
  file(COPY_FILE "${VELMORA}" "${WORK}/${place}/bin/velmora")
endfunction()

# Runs WORK/<place>/bin/velmora with the arguments of `line` and checks its status and its
# standard output and standard error exactly.
function(expect place line status out err)
  separate_arguments(arguments UNIX_COMMAND "${line}")
  execute_process(COMMAND "${WORK}/${place}/bin/velmora" ${arguments} WORKING_DIRECTORY "${WORK}"
                  RESULT_VARIABLE got_status OUTPUT_VARIABLE got_out ERROR_VARIABLE got_err
                  TIMEOUT 20)
  if(NOT got_status STREQUAL status OR NOT got_out STREQUAL out OR NOT got_err STREQUAL err)
    fail("${line} (${place})" "exit status '${got_status}', expected ${status}\nstdout '${got_out}', expected '${out}'\nstderr '${got_err}', expected '${err}'")
  endif()
endfunction()

# What the probe prints when started as the window's program at `program` with these arguments.
function(probe_says program line result)
  separate_arguments(arguments UNIX_COMMAND "${line}")
  set(said "")
  foreach(argument IN LISTS arguments)
    string(APPEND said "argument: ${argument}\n")
  endforeach()
  set(${result} "${said}program: ${program}\nparent: cmake\n" PARENT_SCOPE)
endfunction()

file(WRITE "${WORK}/figures.csv" "name,Xa,Ya,Xb,Yb,Xc,Yc,b1,b2,b3,b4,b5,b6,b7,b8\nP17,5000,3000,6200,4000,5100,5200,42.1745,47.3529,47.3613,42.3039,44.5957,44.5315,45.0646,45.0005\n")
set(results "line,name,status,place,XpA,YpA,XpB,YpB,XpC,YpC,w1,w2,w(1),w(2),w(3),w(4),mb,1/Pb,1/Ps,md,m,suspect,grade,verdict,check\n2,P17,ok,,3899.98,4099.989,3899.98,4099.989,3899.98,4099.989,6,3,-3.22,5.3,0.5,-0.92,2.78,0.2387,1.1105,21.69,148000,无,,,\n")
set(window_lines "" "--grade 三等" "--batch figures.csv --sheets sheets -o results.csv")

# Alone: the window and the sheets are not to be had, and it says where it looked.
lay_out(alone)
cmake_path(SET installed NORMALIZE "${WORK}/alone/bin/${INSTALLED}")
foreach(line IN LISTS window_lines)
  expect(alone "${line}" 2 "" "velmora: 无法启动窗口程序 ${installed}：No such file or directory\n")
endforeach()
if(EXISTS "${WORK}/sheets")
  fail("--sheets (alone)" "made the sheets' folder without the window's program")
endif()
set(ENV{LANG} en_US.UTF-8)
expect(alone "" 2 "" "velmora: cannot start the window program ${installed}: No such file or directory\n")
set(ENV{LANG} C)
# What it answers itself needs nothing else.
expect(alone "--version" 0 "velmora ${VERSION}\n" "")
expect(alone "--batch figures.csv" 0 "${results}" "")

# The window's program beside it, as in the build tree: started in this process (its parent is
# this script), with the arguments as given.
lay_out(build)
file(COPY_FILE "${PROBE}" "${WORK}/build/bin/${WINDOW}")
foreach(line IN LISTS window_lines)
  probe_says("${WORK}/build/bin/${WINDOW}" "${WORK}/build/bin/velmora ${line}" said)
  expect(build "${line}" 0 "${said}" "")
endforeach()

# Installed: found from the program's own folder, wherever the tree was put.
lay_out(installed)
cmake_path(SET installed NORMALIZE "${WORK}/installed/bin/${INSTALLED}")
cmake_path(GET installed PARENT_PATH folder)
file(MAKE_DIRECTORY "${folder}")
file(COPY_FILE "${PROBE}" "${installed}")
probe_says("${installed}" "${WORK}/installed/bin/velmora --grade 三等" said)
expect(installed "--grade 三等" 0 "${said}" "")
# One beside it that cannot be run is told, not passed over for the installed one.
file(WRITE "${WORK}/installed/bin/${WINDOW}" "")
expect(installed "" 2 "" "velmora: 无法启动窗口程序 ${WORK}/installed/bin/${WINDOW}：Permission denied\n")
