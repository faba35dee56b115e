# The language row of the settings popup: a new player on an English device opens the settings
# from the menu and picks "Українська"; the texts switch at once (screenshot of the popup with
# its rows in Ukrainian) and the save holds the choice. Started again with --language uk, the
# game comes up in Ukrainian. Screenshots land in <WORK>/shots.
# Receives -DPIGMORA=<pigmora> -DSOURCE=<repo root> -DWORK=<scratch dir>.
set(data ${WORK}/data)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${data} ${WORK}/shots)

function(run_game script)
  file(WRITE ${WORK}/run.jsonl "${script}")
  execute_process(COMMAND ${PIGMORA} --headless --data-dir ${data} --script ${WORK}/run.jsonl ${ARGN}
                  WORKING_DIRECTORY ${WORK}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "pigmora exited with ${rc}\nstdout: ${out}\nstderr: ${err}")
  endif()
endfunction()

run_game("{\"frame\":560,\"click\":\"MenuPage.btnSettings\"}
{\"frame\":660,\"screenshot\":\"shots/settings_en.png\"}
{\"frame\":661,\"click\":\"SettingsPopup.btnLanguageUk\"}
{\"frame\":700,\"screenshot\":\"shots/settings_uk.png\"}
{\"frame\":700,\"dump\":\"settings_uk.json\"}
{\"frame\":701,\"quit\":true}
" --language en)
file(READ ${data}/data.dat save)
string(JSON language GET "${save}" appLanguage)
if(NOT language EQUAL 3)
  message(FATAL_ERROR "the save holds the language ${language}, not Ukrainian (3):\n${save}")
endif()

run_game("{\"frame\":560,\"screenshot\":\"shots/menu_uk.png\"}
{\"frame\":561,\"click\":\"MenuPage.btnLevels\"}
{\"frame\":680,\"dump\":\"packs_uk.json\"}
{\"frame\":681,\"quit\":true}
" --language uk)
file(READ ${WORK}/packs_uk.json dump)
string(JSON title GET "${dump}" game screens "LevelPack[FIRST]" txtLevelPackTitle 0)
if(NOT title STREQUAL "ПЕРШІ КРАПЛІ")
  message(FATAL_ERROR "the first pack is titled '${title}', not in Ukrainian")
endif()
