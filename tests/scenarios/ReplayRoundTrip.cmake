# Records the game of SCRIPT with vostral-sim --record (or RECORD, such as --record-games: the
# last game as the front ends record it), plays the replay back with --replay, and requires the
# same line from both: score, total, time, stage, start stage and the hash of the final state,
# and " assisted" at its end exactly when ASSISTED is set: a game played with an assist on.
if(NOT RECORD)
  set(RECORD --record)
endif()
get_filename_component(name ${SCRIPT} NAME_WE)
set(replay ${CMAKE_CURRENT_BINARY_DIR}/${name}${RECORD}.vsrp)
execute_process(COMMAND ${SIM} ${RECORD} ${replay} ${SCRIPT} RESULT_VARIABLE status
                OUTPUT_VARIABLE recorded ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "recording failed (${status}): ${err}")
endif()
string(REGEX MATCH "replay [^\n]*\n$" recorded "${recorded}")
execute_process(COMMAND ${SIM} --replay ${replay} RESULT_VARIABLE status
                OUTPUT_VARIABLE replayed ERROR_VARIABLE err)
file(REMOVE ${replay})
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the replay was refused (${status}): ${err}")
endif()
if(recorded STREQUAL "" OR NOT recorded STREQUAL replayed)
  message(FATAL_ERROR "recorded\n  ${recorded}played back\n  ${replayed}")
endif()
string(FIND "${replayed}" " assisted\n" marked)
if(ASSISTED AND marked EQUAL -1)
  message(FATAL_ERROR "the replay is not marked as played with an assist: ${replayed}")
elseif(NOT ASSISTED AND NOT marked EQUAL -1)
  message(FATAL_ERROR "the replay is marked as played with an assist: ${replayed}")
endif()
