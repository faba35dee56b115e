# The game program starts, runs headless for a number of frames and shuts down cleanly;
# a bad command line is refused with a usage line.
include(${SOURCE}/tests/scenarios/lib/Scenario.cmake)
file(MAKE_DIRECTORY ${WORK})

run_game(--frames 120 --data-dir ${WORK}/data)

function(expect_usage_error)
  run_program(${PIGMORA} ${ARGN} EXIT 2)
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
