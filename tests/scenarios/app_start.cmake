# The game program starts, runs headless for a number of frames and shuts down cleanly;
# a bad command line is refused with a usage line.
file(MAKE_DIRECTORY ${WORK})

execute_process(COMMAND ${PIGMORA} --headless --frames 120 --data-dir ${WORK}/data
                WORKING_DIRECTORY ${WORK}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "pigmora --headless --frames 120 exited with ${rc}\nstdout: ${out}\nstderr: ${err}")
endif()

function(expect_usage_error)
  execute_process(COMMAND ${PIGMORA} ${ARGN}
                  WORKING_DIRECTORY ${WORK}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  if(NOT rc EQUAL 2)
    message(FATAL_ERROR "pigmora ${ARGN} exited with ${rc}, expected 2\nstdout: ${out}\nstderr: ${err}")
  endif()
  if(NOT err MATCHES "Usage: pigmora")
    message(FATAL_ERROR "pigmora ${ARGN} printed no usage line\nstderr: ${err}")
  endif()
  list(GET ARGN 0 option)
  string(FIND "${err}" "${option}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "pigmora ${ARGN} did not name ${option}\nstderr: ${err}")
  endif()
endfunction()

expect_usage_error(--bogus)
expect_usage_error(--frames abc)
expect_usage_error(--frames -1)
