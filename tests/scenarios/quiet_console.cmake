# A new player's first level, won, then a loss (the level playthrough scripts): a normal run
# prints nothing per level on standard error (no info lines, no rich-text markup, no Firebase
# naming warnings), while the --log file keeps every line as plain text; with --verbose the
# info lines show on standard error too, also as plain text.
# Receives -DPIGMORA=<pigmora> -DSOURCE=<repo root> -DWORK=<scratch dir>.
file(REMOVE_RECURSE ${WORK})
include(${SOURCE}/tests/scenarios/lib/Scenario.cmake)
include(${SOURCE}/tests/scenarios/lib/StarterAssets.cmake)
make_starter_assets(${WORK}/assets)

# Runs the won first level with the options after `result`; its standard error into `result`.
function(play name result)
  file(MAKE_DIRECTORY ${WORK}/${name}/data)
  run_game(--language en --data-dir ${WORK}/${name}/data --assets ${WORK}/assets --log ${WORK}/${name}/game.log
           --script ${SOURCE}/tests/scenarios/level_playthrough.jsonl ${ARGN} IN ${WORK}/${name})
  set(${result} "${err}" PARENT_SCOPE)
endfunction()

play(normal err)
expect_lacks("standard error" "${err}" "NEXT LEVEL")
expect_lacks("standard error" "${err}" "<color")
expect_lacks("standard error" "${err}" "Firebase would")
file(READ ${WORK}/normal/game.log log)
expect_contains("the log file" "${log}" "NEXT LEVEL = 1")
expect_lacks("the log file" "${log}" "<color")
expect_lacks("the log file" "${log}" "Firebase would")

play(verbose err --verbose)
expect_contains("standard error with --verbose" "${err}" "NEXT LEVEL = 1")
expect_lacks("standard error with --verbose" "${err}" "<color")
