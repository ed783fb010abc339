# Runs the program with the arguments of a command line, split as a shell would split it. An
# unquoted list expanded into a command loses its empty elements, so `-o ''` would reach the
# program as `-o` alone: each argument is quoted into the command instead.
#   run_command_line(<program> <line> <working directory>) sets got_status, got_out, got_err.
macro(run_command_line program line directory)
  separate_arguments(_arguments UNIX_COMMAND "${line}")
  set(_command "[==[${program}]==]")
  foreach(_argument IN LISTS _arguments)
    string(APPEND _command " [==[${_argument}]==]")
  endforeach()
  cmake_language(EVAL CODE
    "execute_process(COMMAND ${_command} WORKING_DIRECTORY [==[${directory}]==]
                     RESULT_VARIABLE got_status OUTPUT_VARIABLE got_out ERROR_VARIABLE got_err
                     TIMEOUT 20)")
endmacro()
