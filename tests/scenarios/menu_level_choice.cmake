# Level selection played through the real input path: a player with 5 stars opens the level
# packs from the menu; the locked second pack (15 stars) reports the ten stars still missing;
# the first pack's popup shows won, open and locked levels; tapping the open level 3 (the
# button labelled 4) starts exactly level 3.
# Receives -DPIGMORA=<pigmora> -DSOURCE=<repo root> -DWORK=<scratch dir>.
include(${SOURCE}/tests/scenarios/lib/Scenario.cmake)
set(data ${WORK}/data)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${data})

# A new player's save, then levels 0-2 won (2, 2 and 1 stars) and level 3 open: the frontier.
new_player_save(${data} save)
won_levels("${save}" save 0:2 1:2 2:1)
file(WRITE ${data}/data.dat "${save}")

file(WRITE ${WORK}/choice.jsonl [[
{"frame":560,"click":"MenuPage.btnLevels"}
{"frame":660,"dump":"packs.json"}
{"frame":661,"click":"LevelPack[SECOND].btnLevelPack"}
{"frame":700,"dump":"locked_pack.json"}
{"frame":701,"click":"NotEnoughStarsForPackPopup.btnClosePopup"}
{"frame":720,"click":"LevelPack[FIRST].btnLevelPack"}
{"frame":820,"dump":"levels.json"}
{"frame":821,"click":"LevelsInPack[3].selfButton"}
{"frame":840,"dump":"game.json"}
{"frame":841,"quit":true}
]])
run_game(--data-dir ${data} --script ${WORK}/choice.jsonl)

read_game(packs.json game)
string(JSON state GET "${game}" appState)
expect_equal("after Levels: appState" "${state}" LEVELS)
string(JSON first GET "${game}" screens "LevelPack[FIRST]" isOpen)
string(JSON second GET "${game}" screens "LevelPack[SECOND]" isOpen)
expect_equal("pack FIRST open" ${first} ON)
expect_equal("pack SECOND open" ${second} OFF)
string(JSON current GET "${game}" screens "LevelPack[SECOND]" txtStarsUnlockCurrent)
string(JSON needed GET "${game}" screens "LevelPack[SECOND]" txtStarsUnlockNeeded)
expect_equal("SECOND's tile: stars" "${current}${needed}" "5/15")

read_game(locked_pack.json game)
string(JSON popups GET "${game}" popups)
expect_equal("the locked pack's popups" "${popups}" "[ \"NotEnoughStarsForPackPopup\" ]")
string(JSON missing GET "${game}" screens NotEnoughStarsForPackPopup txtNumOfStars)
expect_equal("missing stars" "${missing}" 10)

read_game(levels.json game)
string(JSON title GET "${game}" screens LevelsPopup txtStarMax)
expect_equal("the first pack's maximum" "${title}" "/30")
foreach(entry "0;ON;2;1" "2;ON;1;3" "3;ON;0;4" "4;OFF;0;5")
  list(GET entry 0 level)
  list(GET entry 1 open)
  list(GET entry 2 stars)
  list(GET entry 3 label)
  string(JSON isOpen GET "${game}" screens "LevelsInPack[${level}]" isOpen)
  string(JSON won GET "${game}" screens "LevelsInPack[${level}]" stars)
  string(JSON text GET "${game}" screens "LevelsInPack[${level}]" txtLevelNum)
  expect_equal("level ${level}: open" ${isOpen} ${open})
  expect_equal("level ${level}: stars" ${won} ${stars})
  expect_equal("level ${level}: label" "${text}" ${label})
endforeach()
string(JSON other ERROR_VARIABLE hidden GET "${game}" screens "LevelsInPack[10]")
if(NOT hidden)
  message(FATAL_ERROR "a button of the second pack shows in the first pack's popup")
endif()

# Level 3 as the catalogue holds it: its drops and its move budget.
file(READ ${SOURCE}/assets/DataBase/Levels/AllLevels.json catalogue)
string(JSON count LENGTH "${catalogue}" allLevelsInfos)
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  string(JSON number GET "${catalogue}" allLevelsInfos ${i} levelNumber)
  if(number EQUAL 3)
    string(JSON asset GET "${catalogue}" allLevelsInfos ${i} level)
    string(JSON budget GET "${catalogue}" allLevelsInfos ${i} numOfMoveForWinLevel)
  endif()
endforeach()
file(READ ${SOURCE}/assets/${asset}.json level)
string(JSON drops LENGTH "${level}" drops)

read_game(game.json game)
string(JSON state GET "${game}" appState)
expect_equal("after the level button: appState" "${state}" GAME)
string(JSON page GET "${game}" currentPage)
expect_equal("after the level button: page" "${page}" GamePage)
string(JSON chosen GET "${game}" profile currentLevel)
expect_equal("the profile's current level" ${chosen} 3)
string(JSON played GET "${game}" level current)
expect_equal("the level played" ${played} 3)
string(JSON onField GET "${game}" level dropCount)
expect_equal("drops on the playfield" ${onField} ${drops})
string(JSON moves GET "${game}" level movesLeft)
expect_equal("moves left" ${moves} ${budget})
