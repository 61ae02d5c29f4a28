# Runs vostral-sim on INPUT (with \n for line breaks) and requires exit status STATUS and
# exactly EXPECTED on standard error.
string(REPLACE "\\n" "\n" script "${INPUT}\n")
string(SHA1 hash "${INPUT}")
set(input_file ${CMAKE_CURRENT_BINARY_DIR}/sim-error-${hash}.txt)
file(WRITE ${input_file} "${script}")
execute_process(COMMAND ${SIM} ${input_file} RESULT_VARIABLE status ERROR_VARIABLE err
                OUTPUT_QUIET)
file(REMOVE ${input_file})
string(STRIP "${err}" err)
if(NOT status EQUAL STATUS)
  message(FATAL_ERROR "expected exit status ${STATUS}, got ${status} (stderr: ${err})")
endif()
if(NOT err STREQUAL EXPECTED)
  message(FATAL_ERROR "expected stderr\n  ${EXPECTED}\ngot\n  ${err}")
endif()
