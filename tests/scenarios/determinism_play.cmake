# Two headless runs of the same script with the same seed, through loading, the menu, a won
# level, the next one, swipes, taps and Escape, leave identical dumps, screenshots, events logs
# and save files.
# Receives -DPIGMORA=<pigmora> -DSOURCE=<repo root> -DWORK=<scratch dir>.
# Played on the starter levels, whose courses the script follows.
include(${SOURCE}/tests/scenarios/lib/Scenario.cmake)
set(script ${SOURCE}/tests/scenarios/determinism_play.jsonl)
include(${SOURCE}/tests/scenarios/lib/StarterAssets.cmake)
make_starter_assets(${WORK}/assets)
foreach(run a b)
  file(REMOVE_RECURSE ${WORK}/${run})
  file(MAKE_DIRECTORY ${WORK}/${run}/data)
  run_game(--seed 777 --frames 1600 --language en --script ${script} --data-dir ${WORK}/${run}/data --events-log events.jsonl --assets ${WORK}/assets IN ${WORK}/${run})
endforeach()
set(outputs menu.json play.json swipe-1.json swipe-2.json escape.json won.json level-2.json level-2-swipe-1.json
            level-2-swipe-2.json end.json play.png escape.png won.png end.png events.jsonl data/data.dat)
expect_same_files(${WORK}/a ${WORK}/b ${outputs})
# Nothing set the save aside: the run's own save reads back.
if(EXISTS ${WORK}/a/data/data.dat.corrupt)
  message(FATAL_ERROR "the run set its own save file aside")
endif()
