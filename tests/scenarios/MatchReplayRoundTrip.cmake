# Records a computer match with vostral-sim --match A B --seed S --record, plays the replay
# back with --replay, and requires the same lines from both: the result, each player's end and
# final hash, and the figures of the match.
set(replay ${CMAKE_CURRENT_BINARY_DIR}/match-${LEVELS}-${SEED}.vsrp)
string(REPLACE " " ";" levels "${LEVELS}")
execute_process(COMMAND ${SIM} --match ${levels} --seed ${SEED} --record ${replay}
                RESULT_VARIABLE status OUTPUT_VARIABLE recorded ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "recording failed (${status}): ${err}")
endif()
execute_process(COMMAND ${SIM} --replay ${replay} RESULT_VARIABLE status
                OUTPUT_VARIABLE replayed ERROR_VARIABLE err)
file(REMOVE ${replay})
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the replay was refused (${status}): ${err}")
endif()
if(NOT recorded MATCHES "^match (first-won|second-won|draw)\n" OR NOT recorded STREQUAL replayed)
  message(FATAL_ERROR "recorded\n${recorded}played back\n${replayed}")
endif()
