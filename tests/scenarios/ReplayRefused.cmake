# Records the game of SCRIPT, whose set-up steps are no commands and so are not in its replay,
# and requires --replay to refuse the replay with EXPECTED on standard error.
get_filename_component(name ${SCRIPT} NAME_WE)
set(replay ${CMAKE_CURRENT_BINARY_DIR}/${name}-refused.vsrp)
execute_process(COMMAND ${SIM} --record ${replay} ${SCRIPT} RESULT_VARIABLE status
                OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "recording failed (${status}): ${err}")
endif()
execute_process(COMMAND ${SIM} --replay ${replay} RESULT_VARIABLE status OUTPUT_QUIET
                ERROR_VARIABLE err)
file(REMOVE ${replay})
string(STRIP "${err}" err)
string(REPLACE "${replay}" "FILE" err "${err}")
if(NOT status EQUAL 1 OR NOT err STREQUAL EXPECTED)
  message(FATAL_ERROR "expected status 1 and\n  ${EXPECTED}\ngot ${status} and\n  ${err}")
endif()
