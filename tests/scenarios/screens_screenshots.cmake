# Screenshots of the shop and the levels popup in German and Ukrainian, for a player with the
# first four packs won with three stars and the fifth begun (135 stars, 12345 coins): the
# shop's drops and backgrounds, the level-pack page, and the levels of the first pack, of the
# fourth and of the fifth (the longest single-word title). The pictures land in <WORK>/shots;
# the run checks that each was written and that the popup names the pack in the language.
# Receives -DPIGMORA=<pigmora> -DSOURCE=<repo root> -DWORK=<scratch dir>.
include(${SOURCE}/tests/scenarios/lib/Scenario.cmake)
set(data ${WORK}/data)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${data} ${WORK}/shots)

set(won "")
foreach(level RANGE 44)
  list(APPEND won ${level}:3)
endforeach()
new_player_save(${data} save)
won_levels("${save}" save ${won})
string(JSON save SET "${save}" currentLevel 45)
string(JSON save SET "${save}" coins 12345)

foreach(run "de;1;ERSTE TROPFEN;FLÜSSIGES LABYRINTH;REGENBOGENRAUSCH" "uk;3;ПЕРШІ КРАПЛІ;РІДКИЙ ЛАБІРИНТ;ВЕСЕЛКОВИЙ ВИР")
  list(GET run 0 code)
  list(GET run 1 language)
  list(GET run 2 first)
  list(GET run 3 fourth)
  list(GET run 4 fifth)
  string(JSON saved SET "${save}" appLanguage ${language})
  file(WRITE ${data}/data.dat "${saved}")
  set(script ${WORK}/${code}.jsonl)
  file(WRITE ${script} "{\"frame\":560,\"click\":\"MenuPage.btnShop\"}\n"
                       "{\"frame\":660,\"screenshot\":\"shots/shop_skins_${code}.png\"}\n"
                       "{\"frame\":661,\"click\":\"ShopPopup.btnGroundsShow\"}\n"
                       "{\"frame\":700,\"screenshot\":\"shots/shop_grounds_${code}.png\"}\n"
                       "{\"frame\":701,\"click\":\"ShopPopup.btnClosePopup\"}\n"
                       "{\"frame\":780,\"click\":\"MenuPage.btnLevels\"}\n"
                       "{\"frame\":900,\"screenshot\":\"shots/packs_${code}.png\"}\n")
  set(frame 901)
  foreach(pack FIRST FOURTH FIVE)
    string(TOLOWER ${pack} name)
    math(EXPR shot "${frame} + 120")
    math(EXPR close "${shot} + 1")
    file(APPEND ${script} "{\"frame\":${frame},\"click\":\"LevelPack[${pack}].btnLevelPack\"}\n"
                          "{\"frame\":${shot},\"screenshot\":\"shots/levels_${name}_${code}.png\"}\n"
                          "{\"frame\":${shot},\"dump\":\"levels_${name}_${code}.json\"}\n"
                          "{\"frame\":${close},\"click\":\"LevelsPopup.btnClosePopup\"}\n")
    math(EXPR frame "${close} + 120")
  endforeach()
  file(APPEND ${script} "{\"frame\":${frame},\"quit\":true}\n")
  run_game(--data-dir ${data} --language ${code} --script ${script})

  foreach(entry "first;${first}" "fourth;${fourth}" "five;${fifth}")
    list(GET entry 0 name)
    list(GET entry 1 title)
    read_game(levels_${name}_${code}.json game)
    string(JSON shown GET "${game}" screens LevelsPopup txtLevelsTitle)
    expect_equal("${code}: the levels popup's title" "${shown}" "${title}")
  endforeach()
  foreach(shot shop_skins shop_grounds packs levels_first levels_fourth levels_five)
    expect_screenshot(shots/${shot}_${code}.png 20000)
  endforeach()
endforeach()
