# Fails when the English translation is not complete and current: lupdate brings a copy of the ts
# file up to date with the sources, and no entry may then be unfinished (a word without its
# English) or obsolete or vanished (an English entry whose word is gone). Without -no-obsolete,
# which would drop those unseen.
file(COPY_FILE ${TS} ${WORK}/velmora_en.ts)
execute_process(
  COMMAND ${LUPDATE} -locations none -source-language zh_CN -target-language en
          ${SOURCES} -ts ${WORK}/velmora_en.ts
  RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate failed")
endif()
file(READ ${WORK}/velmora_en.ts updated)
foreach(state unfinished obsolete vanished)
  string(REGEX MATCHALL "<source>[^<]*</source>[^<]*<translation type=\"${state}\"" found
         "${updated}")
  if(found)
    message(FATAL_ERROR "English entries ${state}:\n${found}")
  endif()
endforeach()
