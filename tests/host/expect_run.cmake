# Runs the host once and checks its exit code and what it printed.
#   -DHOST=... -DARGS="a;b" -DEXPECT_CODE=N -DEXPECT_OUTPUT=regex
execute_process(COMMAND ${HOST} ${ARGS} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT "${code}" STREQUAL "${EXPECT_CODE}")
  message(FATAL_ERROR "exit ${code}, expected ${EXPECT_CODE}\n${out}${err}")
endif()
if(DEFINED EXPECT_OUTPUT AND NOT "${out}${err}" MATCHES "${EXPECT_OUTPUT}")
  message(FATAL_ERROR "output does not match '${EXPECT_OUTPUT}':\n${out}${err}")
endif()
