# Screenshots of the menus and the level selection, for a player with 5 stars (levels 0-2
# won, level 3 open): the main menu in English, German and Ukrainian; the level-pack page with
# the open first pack and the locked second one; the first pack's levels popup with won, open
# and locked levels; the locked-level and locked-pack popups. The pictures land in
# <WORK>/shots; the run checks that each was written and that the texts follow the language.
# Receives -DPIGMORA=<pigmora> -DSOURCE=<repo root> -DWORK=<scratch dir>.
include(${SOURCE}/tests/scenarios/lib/Scenario.cmake)
set(data ${WORK}/data)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${data} ${WORK}/shots)

new_player_save(${data} save)
won_levels("${save}" save 0:3 1:1 2:1)

# The language stored in the save decides (Ukrainian is never taken from the device).
foreach(run "en;2;FIRST DROPS" "de;1;ERSTE TROPFEN" "uk;3;ПЕРШІ КРАПЛІ")
  list(GET run 0 code)
  list(GET run 1 language)
  list(GET run 2 title)
  string(JSON saved SET "${save}" appLanguage ${language})
  file(WRITE ${data}/data.dat "${saved}")
  set(script ${WORK}/${code}.jsonl)
  file(WRITE ${script} "{\"frame\":560,\"screenshot\":\"shots/menu_${code}.png\"}\n"
                       "{\"frame\":561,\"click\":\"MenuPage.btnLevels\"}\n"
                       "{\"frame\":680,\"screenshot\":\"shots/packs_${code}.png\"}\n"
                       "{\"frame\":680,\"dump\":\"packs_${code}.json\"}\n")
  if(code STREQUAL "en")
    file(APPEND ${script} [[
{"frame":681,"click":"LevelPack[FIRST].btnLevelPack"}
{"frame":800,"screenshot":"shots/levels_en.png"}
{"frame":801,"click":"LevelsInPack[4].selfButton"}
{"frame":830,"screenshot":"shots/level_locked_en.png"}
{"frame":831,"click":"LevelClosedPopup.btnClosePopup"}
{"frame":840,"click":"LevelsPopup.btnClosePopup"}
{"frame":940,"click":"LevelPack[SECOND].btnLevelPack"}
{"frame":970,"screenshot":"shots/pack_locked_en.png"}
]])
  endif()
  file(APPEND ${script} "{\"frame\":971,\"quit\":true}\n")
  run_game(--data-dir ${data} --language ${code} --script ${script})

  file(READ ${WORK}/packs_${code}.json dump)
  string(JSON shown GET "${dump}" game screens "LevelPack[FIRST]" txtLevelPackTitle 0)
  expect_equal("${code}: the first pack's title" "${shown}" "${title}")
  string(JSON locked GET "${dump}" game screens "LevelPack[SECOND]" isOpen)
  expect_equal("${code}: the second pack" ${locked} OFF)
endforeach()

foreach(shot menu_en menu_de menu_uk packs_en packs_de packs_uk levels_en level_locked_en pack_locked_en)
  expect_screenshot(shots/${shot}.png 20000)
endforeach()
