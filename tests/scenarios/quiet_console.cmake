# A new player's first level, won, then a loss (the level playthrough scripts): a normal run
# prints nothing per level on standard error (no info lines, no rich-text markup, no Firebase
# naming warnings), while the --log file keeps every line as plain text; with --verbose the
# info lines show on standard error too, also as plain text.
# Receives -DPIGMORA=<pigmora> -DSOURCE=<repo root> -DWORK=<scratch dir>.
file(REMOVE_RECURSE ${WORK})
include(${SOURCE}/tests/scenarios/lib/StarterAssets.cmake)
make_starter_assets(${WORK}/assets)

# Runs the won first level with `extra` options; its standard error into `out`.
function(play name out)
  file(MAKE_DIRECTORY ${WORK}/${name}/data)
  execute_process(COMMAND ${PIGMORA} --headless --language en --data-dir ${WORK}/${name}/data --assets ${WORK}/assets
                          --log ${WORK}/${name}/game.log --script ${SOURCE}/tests/scenarios/level_playthrough.jsonl
                          ${ARGN}
                  WORKING_DIRECTORY ${WORK}/${name}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr TIMEOUT 180)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "pigmora exited with ${rc}\nstdout: ${stdout}\nstderr: ${stderr}")
  endif()
  set(${out} "${stderr}" PARENT_SCOPE)
endfunction()

function(expect_absent what text needle)
  string(FIND "${text}" "${needle}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "${what} holds '${needle}':\n${text}")
  endif()
endfunction()

function(expect_present what text needle)
  string(FIND "${text}" "${needle}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${what} lacks '${needle}':\n${text}")
  endif()
endfunction()

play(normal err)
expect_absent("standard error" "${err}" "NEXT LEVEL")
expect_absent("standard error" "${err}" "<color")
expect_absent("standard error" "${err}" "Firebase would")
file(READ ${WORK}/normal/game.log log)
expect_present("the log file" "${log}" "NEXT LEVEL = 1")
expect_absent("the log file" "${log}" "<color")
expect_absent("the log file" "${log}" "Firebase would")

play(verbose err --verbose)
expect_present("standard error with --verbose" "${err}" "NEXT LEVEL = 1")
expect_absent("standard error with --verbose" "${err}" "<color")
