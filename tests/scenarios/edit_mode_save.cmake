# The edit mode saves the level being played back to the file the level catalogue names for
# it, in the assets folder the game runs from, keeping the previous file as .bak; no other
# level file changes. Runs on a scratch copy of the assets.
# Receives -DPIGMORA=<pigmora> -DSOURCE=<repo root> -DWORK=<scratch dir>.
include(${SOURCE}/tests/scenarios/lib/Scenario.cmake)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data)
file(COPY ${SOURCE}/assets DESTINATION ${WORK})
set(levels ${WORK}/assets/DataBase/Levels)

run_game(--language en --frames 800 --data-dir ${WORK}/data --assets ${WORK}/assets --log ${WORK}/game.log --script ${SOURCE}/tests/scenarios/edit_mode_save.jsonl)

file(READ ${WORK}/game.log log)
expect_contains("the log" "${log}" "Level saved to ${levels}/Level_00.json")

# The previous file is the .bak; the saved one has the painted drop after the others.
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${SOURCE}/assets/DataBase/Levels/Level_00.json
                        ${levels}/Level_00.json.bak RESULT_VARIABLE same)
if(NOT same EQUAL 0)
  message(FATAL_ERROR "Level_00.json.bak is not the file as it was before the save")
endif()
file(READ ${SOURCE}/assets/DataBase/Levels/Level_00.json original)
string(JSON before LENGTH "${original}" drops)
math(EXPR expected "${before} + 1")
file(READ ${levels}/Level_00.json saved)
string(JSON count LENGTH "${saved}" drops)
if(NOT count EQUAL expected)
  message(FATAL_ERROR "the saved level has ${count} drops, expected ${before} and the painted one")
endif()
string(JSON y GET "${saved}" drops ${before} position 1)
if(NOT y GREATER 7)
  message(FATAL_ERROR "the last saved drop is at y ${y}, not where it was painted (8.5)")
endif()
string(JSON hint GET "${saved}" hint)
if(NOT hint STREQUAL "Prefabs/Hints/Level_00")
  message(FATAL_ERROR "the save changed the level's hint to '${hint}'")
endif()

# Nothing else was written.
file(GLOB written ${levels}/*.bak)
list(LENGTH written backups)
if(NOT backups EQUAL 1)
  message(FATAL_ERROR "expected one .bak, found: ${written}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${SOURCE}/assets/DataBase/Levels/Level_01.json
                        ${levels}/Level_01.json RESULT_VARIABLE same)
if(NOT same EQUAL 0)
  message(FATAL_ERROR "Level_01.json changed")
endif()
