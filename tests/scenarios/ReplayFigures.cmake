# Plays SCRIPT with the game-over boxes shown whole (its figures under the score), records its
# last ended game with vostral-sim --record-games as the front ends record theirs, plays that
# replay back with --replay-box, and requires the box the game showed at its end and the box
# the replay's game showed to be the same, figures and all.
get_filename_component(name ${SCRIPT} NAME_WE)
set(script ${CMAKE_CURRENT_BINARY_DIR}/${name}.figures.sim)
set(replay ${CMAKE_CURRENT_BINARY_DIR}/${name}.figures.vsrp)
file(READ ${SCRIPT} lines)
file(WRITE ${script} "figures\n${lines}")
execute_process(COMMAND ${SIM} --record-games ${replay} ${script} RESULT_VARIABLE status
                OUTPUT_VARIABLE recorded ERROR_VARIABLE err)
file(REMOVE ${script})
if(NOT status EQUAL 0)
  message(FATAL_ERROR "recording failed (${status}): ${err}")
endif()
# The game-over box of the last game that ended: the last one the script showed.
string(REGEX MATCHALL "message ゲームオーバー [^\n]*" boxes "${recorded}")
list(LENGTH boxes count)
if(count EQUAL 0)
  file(REMOVE ${replay})
  message(FATAL_ERROR "the script showed no game-over box:\n${recorded}")
endif()
list(GET boxes -1 shown)
string(REGEX MATCH "replay [^\n]*\n$" ended "${recorded}")
execute_process(COMMAND ${SIM} --replay-box ${replay} RESULT_VARIABLE status
                OUTPUT_VARIABLE replayed ERROR_VARIABLE err)
file(REMOVE ${replay})
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the replay was refused (${status}): ${err}")
endif()
if(NOT replayed STREQUAL "${ended}${shown}\n")
  message(FATAL_ERROR "the game showed\n  ${ended}  ${shown}\nits replay\n  ${replayed}")
endif()
message(STATUS "${shown}")
