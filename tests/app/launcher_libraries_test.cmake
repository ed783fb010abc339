# The program answers the command line and runs the batch mode without loading Qt Gui, Widgets or
# PrintSupport, whose libraries (and theirs: X11, GL, fonts...) cost most of a short batch's
# time; a batch with sheets, which draws them, loads them in the window's program it becomes.
# The dynamic loader names every library it loads when LD_DEBUG=files.
#   cmake -DVELMORA=<program> -DWORK=<scratch folder> -P launcher_libraries_test.cmake
include(${CMAKE_CURRENT_LIST_DIR}/no_display.cmake)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(WRITE "${WORK}/figures.csv" "name,Xa,Ya,Xb,Yb,Xc,Yc,b1,b2,b3,b4,b5,b6,b7,b8\nP17,5000,3000,6200,4000,5100,5200,42.1745,47.3529,47.3613,42.3039,44.5957,44.5315,45.0646,45.0005\n")

set(window_libraries "libQt6(Gui|Widgets|PrintSupport)\\.so")

# Runs the program with the arguments of `line` and the loader's list of what it loads; checks the
# exit status and whether the window's libraries were among them.
function(expect line status window)
  separate_arguments(arguments UNIX_COMMAND "${line}")
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LD_DEBUG=files "${VELMORA}" ${arguments}
                  WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE got_status OUTPUT_QUIET
                  ERROR_VARIABLE loaded TIMEOUT 60)
  if(NOT got_status STREQUAL status)
    message(SEND_ERROR "velmora ${line}: exit status '${got_status}', expected ${status}")
  endif()
  # Qt Core is always seen: the loader did list what it loaded.
  if(NOT loaded MATCHES "file=libQt6Core\\.so")
    message(SEND_ERROR "velmora ${line}: the loader listed no libQt6Core:\n${loaded}")
  endif()
  string(REGEX MATCHALL "file=${window_libraries}[^ ]*" found "${loaded}")
  list(REMOVE_DUPLICATES found)
  if(window AND NOT found)
    message(SEND_ERROR "velmora ${line}: loaded none of the window's libraries")
  elseif(NOT window AND found)
    message(SEND_ERROR "velmora ${line}: loaded ${found}")
  endif()
endfunction()

expect("--version" 0 FALSE)
expect("--help" 0 FALSE)
expect("--verbose" 2 FALSE)
expect("--grade 五等" 2 FALSE)
expect("--batch" 2 FALSE)
expect("--batch figures.csv -o results.csv" 0 FALSE)
if(NOT EXISTS "${WORK}/results.csv")
  message(SEND_ERROR "velmora --batch figures.csv -o results.csv: wrote no results")
endif()
expect("--batch figures.csv -o results.csv --sheets sheets" 0 TRUE)
