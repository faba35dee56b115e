# A new player's first level, played headless from a fresh data folder (level_playthrough.jsonl):
# the main menu's Play starts level 0 under the game page with the control tutorial, which
# takes the page's buttons away and shows the level's hint; following the hint (hintSwipe) wins
# the level; the win popup records three stars, opens level 1 and shows its stars springing in
# 0.5 s apart; its next-level button starts level 1, the buttons back. Then a player past both
# tutorials loses level 4 (level_playthrough_loss.jsonl): the game-over popup shows "TRY AGAIN"
# and restarts the level 1.65 s later. Screenshots: the game page in play (the tutorial's and
# the next level's), the win popup, TRY AGAIN.
# Receives -DPIGMORA=<pigmora> -DSOURCE=<repo root> -DWORK=<scratch dir>.
set(data ${WORK}/data)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${data})
# Played on the starter levels, whose courses the scripts follow.
include(${SOURCE}/tests/scenarios/lib/Scenario.cmake)
include(${SOURCE}/tests/scenarios/lib/StarterAssets.cmake)
make_starter_assets(${WORK}/assets)

function(run_script script)
  run_game(--language en --data-dir ${data} --assets ${WORK}/assets --script ${SOURCE}/tests/scenarios/${script})
endfunction()

# `expected` is a list of "path=value" pairs, each path a list of JSON keys joined by '.'.
function(expect_members file)
  read_game(${file} game)
  foreach(pair ${ARGN})
    string(FIND "${pair}" "=" at)
    string(SUBSTRING "${pair}" 0 ${at} path)
    math(EXPR from "${at} + 1")
    string(SUBSTRING "${pair}" ${from} -1 expected)
    string(REPLACE "." ";" keys "${path}")
    string(JSON actual ERROR_VARIABLE error GET "${game}" ${keys})
    if(error)
      message(FATAL_ERROR "${file}: ${path}: ${error}")
    endif()
    expect_equal("${file}: ${path}" "${actual}" "${expected}")
  endforeach()
endfunction()

# The popups drawn, back to front, are exactly the names given.
function(expect_popups file)
  read_game(${file} game)
  string(JSON count LENGTH "${game}" popups)
  set(popups)
  if(count GREATER 0)
    math(EXPR last "${count} - 1")
    foreach(i RANGE ${last})
      string(JSON name GET "${game}" popups ${i})
      list(APPEND popups ${name})
    endforeach()
  endif()
  expect_equal("${file}: popups" "${popups}" "${ARGN}")
endfunction()

# --- the first level -----------------------------------------------------------------------
run_script(level_playthrough.jsonl)

expect_popups(in_play.json)
expect_members(in_play.json
  appState=GAME currentPage=GamePage
  level.current=0 level.movesLeft=3 level.isGameRunning=ON level.hintShowing=ON
  screens.GamePage.txtCurrentStep=3 screens.GamePage.txtAttemptsExtraMoves=2 screens.GamePage.txtAttemptsHints=2
  screens.GamePage.trImgMoves.visible=ON screens.GamePage.btnRestart.visible=OFF
  screens.GamePage.btnWatchHint.visible=OFF)
expect_screenshot(game_in_play.png 20000)

# The move: 2 left, the old 3 fading out where it stood; the buttons locked until the check.
expect_members(after_move.json
  level.movesLeft=2 screens.GamePage.txtCurrentStep=2 screens.GamePage.txtLastStep=3
  screens.GamePage.btnRestart.enabled=OFF screens.GamePage.btnWatchHint.enabled=OFF)

expect_members(before_win.json level.isWin=ON)
expect_popups(before_win.json)

# The stars spring in one after another, half a second apart (the popup opens in frame 886).
expect_members(win_0_2s.json
  screens.WinPopup.stars.0.visible=ON screens.WinPopup.stars.1.visible=OFF screens.WinPopup.stars.2.visible=OFF
  level.isGameRunning=OFF)
expect_members(win_0_7s.json
  screens.WinPopup.stars.1.visible=ON screens.WinPopup.stars.2.visible=OFF)
expect_members(win_1_2s.json screens.WinPopup.stars.2.visible=ON)

# Won within the level's 9 s: three stars, level 1 open, the frontier one ahead.
expect_screenshot(win_popup.png 20000)
expect_members(win.json
  screens.WinPopup.txtCurrentLevelCompleted=1 screens.WinPopup.txtCurrentStarsCount=3
  screens.WinPopup.txtAllStarsCount=/36
  profile.levelsData.0.starsCount=3 profile.levelsData.1.isOpen=ON profile.lastLevel=1)

expect_popups(next_level.json)
expect_members(next_level.json
  appState=GAME currentPage=GamePage
  level.current=1 level.movesLeft=2 level.isWin=OFF profile.currentLevel=1 profile.tutorialBaseFinished=ON
  screens.GamePage.txtCurrentStep=2 screens.GamePage.btnRestart.enabled=ON)
expect_screenshot(game_next_level.png 20000)

# The saved record holds the win.
file(READ ${data}/data.dat record)
string(JSON stars GET "${record}" levelsData 0 starsCount)
expect_equal("the saved stars of level 0" "${stars}" 3)

# --- a loss --------------------------------------------------------------------------------
# The same player, now at level 4 and past both tutorials.
string(JSON record SET "${record}" currentLevel 4)
string(JSON record SET "${record}" lastLevel 4)
string(JSON record SET "${record}" tutorialBaseFinished true)
string(JSON record SET "${record}" tutorialExtraMovesFinished true)
foreach(level RANGE 4)
  string(JSON record SET "${record}" levelsData ${level} isOpen true)
endforeach()
file(WRITE ${data}/data.dat "${record}")

run_script(level_playthrough_loss.jsonl)

expect_members(loss_start.json appState=GAME level.current=4 level.movesLeft=3)
expect_members(loss_before.json level.movesLeft=0 level.isLose=OFF)
expect_popups(loss_before.json)
expect_popups(loss_popup.json GameOverPopup)
expect_members(loss_popup.json
  screens.GameOverPopup.txtGameOverRegular=TRY\ AGAIN
  level.isLose=ON level.isGameRunning=OFF)
expect_screenshot(try_again.png 20000)
# The level starts again 1.65 s after the popup opens, while the popup fades out.
expect_members(loss_1_5s.json level.movesLeft=0)
expect_members(loss_1_8s.json level.movesLeft=3 level.isLose=OFF)
expect_popups(loss_1_8s.json GameOverPopup)
expect_popups(loss_2_4s.json)
expect_members(loss_2_4s.json level.isGameRunning=ON)
