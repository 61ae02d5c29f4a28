# Runs a generator of a committed file again and fails if the committed file differs from what
# it writes now (the code page 932 table, the page's constants).
# Run as: cmake -DGENERATOR=... -DCOMMITTED=... -DFRESH=... -P this file
execute_process(COMMAND ${GENERATOR} OUTPUT_FILE ${FRESH} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${GENERATOR} failed: ${result}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${COMMITTED} ${FRESH}
                RESULT_VARIABLE differs)
if(NOT differs EQUAL 0)
  message(FATAL_ERROR "${COMMITTED} is not what ${GENERATOR} writes now; see ${FRESH}")
endif()
