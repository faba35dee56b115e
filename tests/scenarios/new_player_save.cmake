# A headless run with a fresh data folder leaves "data.dat" holding the new-player record of
# the packaged catalogues (written when the services are disposed), with the language the
# start applied: German (1) for a device whose language the game does not offer; a second run
# without a change leaves the same bytes.
# Receives -DPIGMORA=<pigmora> -DSOURCE=<repo root> -DWORK=<scratch dir>.
set(data ${WORK}/data)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${data})

function(run_game)
  execute_process(COMMAND ${PIGMORA} --headless --frames 60 --data-dir ${data} --language fr
                  WORKING_DIRECTORY ${WORK}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "pigmora exited with ${rc}\nstdout: ${out}\nstderr: ${err}")
  endif()
endfunction()

function(expect_equal what actual expected)
  if(NOT "${actual}" STREQUAL "${expected}")
    message(FATAL_ERROR "${what} is '${actual}', expected '${expected}'")
  endif()
endfunction()

# The new-player record: the members in order, compact, numbers for enumerations.
function(expect_new_player file)
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "no ${file}")
  endif()
  file(READ ${file} text)
  if(text MATCHES "[ \n\r\t]")
    message(FATAL_ERROR "${file} is not compact:\n${text}")
  endif()
  set(members appLanguage currentLevel lastLevel lastLevelWhenFinishedAll isSoundsOn isMusicOn isVibrateOn coins
              extraHintCount extraMovesCount tutorialBaseFinished tutorialExtraMovesFinished levelsData
              currentActiveSkin shopSkinData currentActiveGround shopGroundData isColourSymbolsOn)
  set(values 1 0 0 0 ON ON ON 0 2 2 OFF OFF - 0 - 0 - OFF)  # -: an array, checked below
  string(JSON count LENGTH "${text}")
  expect_equal("the number of members" ${count} 18)
  # CMake lists JSON members sorted, so the order is checked on the text.
  set(previous -1)
  foreach(i RANGE 16)
    list(GET members ${i} name)
    string(FIND "${text}" "\"${name}\":" at)
    if(at LESS_EQUAL previous)
      message(FATAL_ERROR "member ${name} is missing or out of order in ${file}:\n${text}")
    endif()
    set(previous ${at})
    list(GET values ${i} value)
    if(NOT value STREQUAL "-")
      string(JSON actual GET "${text}" ${name})
      expect_equal("${name}" "${actual}" "${value}")
    endif()
  endforeach()

  file(READ ${SOURCE}/assets/DataBase/Levels/AllLevels.json catalogue)
  string(JSON levels LENGTH "${catalogue}" allLevelsInfos)
  string(JSON stored LENGTH "${text}" levelsData)
  expect_equal("the number of level entries" ${stored} ${levels})
  math(EXPR last "${stored} - 1")
  foreach(i RANGE ${last})
    string(JSON number GET "${text}" levelsData ${i} levelNum)
    string(JSON stars GET "${text}" levelsData ${i} starsCount)
    string(JSON open GET "${text}" levelsData ${i} isOpen)
    string(JSON pack TYPE "${text}" levelsData ${i} packType)
    expect_equal("levelsData[${i}].levelNum" ${number} ${i})
    expect_equal("levelsData[${i}].starsCount" ${stars} 0)
    expect_equal("packType type" ${pack} NUMBER)
    if(i EQUAL 0)
      expect_equal("levelsData[0].isOpen" ${open} ON)
    else()
      expect_equal("levelsData[${i}].isOpen" ${open} OFF)
    endif()
  endforeach()
  foreach(shop shopSkinData shopGroundData)
    string(JSON first GET "${text}" ${shop} 0 isBought)
    string(JSON second GET "${text}" ${shop} 1 isBought)
    expect_equal("${shop}[0].isBought" ${first} ON)
    expect_equal("${shop}[1].isBought" ${second} OFF)
  endforeach()
endfunction()

run_game()
expect_new_player(${data}/data.dat)
file(READ ${data}/data.dat first)

run_game()
file(READ ${data}/data.dat second)
expect_equal("the file after a run without a change" "${second}" "${first}")

