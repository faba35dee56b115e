# The back key (Escape) on the main menu opens the quit question, drawn in front; "no" closes
# it and the app goes on. It does nothing while the loading screen shows, and nothing while
# the settings popup or the shop is open over the menu.
# Receives -DPIGMORA=<pigmora> -DSOURCE=<repo root> -DWORK=<scratch dir>.
include(${SOURCE}/tests/scenarios/lib/Scenario.cmake)
set(data ${WORK}/data)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${data})

# The dump's popups (back to front) and whether the app was asked to quit.
function(expect_popups file expected)
  file(READ ${WORK}/${file} text)
  string(JSON popups GET "${text}" game popups)
  if(NOT "${popups}" STREQUAL "${expected}")
    message(FATAL_ERROR "${file}: popups ${popups}, expected ${expected}")
  endif()
  string(JSON quit GET "${text}" quitRequested)
  if(NOT quit STREQUAL "OFF")
    message(FATAL_ERROR "${file}: the app was asked to quit")
  endif()
endfunction()

file(WRITE ${WORK}/menu.jsonl [[
{"frame":300,"key":"Escape","action":"tap"}
{"frame":310,"dump":"loading.json"}
{"frame":560,"key":"Escape","action":"tap"}
{"frame":570,"dump":"quit.json"}
{"frame":571,"click":"QuitGamePopup.btnNo"}
{"frame":580,"dump":"stay.json"}
{"frame":581,"click":"MenuPage.btnSettings"}
{"frame":680,"key":"Escape","action":"tap"}
{"frame":690,"dump":"settings.json"}
{"frame":691,"quit":true}
]])
run_game(--data-dir ${data} --script ${WORK}/menu.jsonl)
expect_popups(loading.json "[ \"LoadingPopup\" ]")
expect_popups(quit.json "[ \"QuitGamePopup\" ]")
expect_popups(stay.json "[]")
expect_popups(settings.json "[ \"SettingsPopup\" ]")

file(WRITE ${WORK}/shop.jsonl [[
{"frame":560,"click":"MenuPage.btnShop"}
{"frame":660,"key":"Escape","action":"tap"}
{"frame":670,"dump":"shop.json"}
{"frame":671,"quit":true}
]])
run_game(--data-dir ${data} --script ${WORK}/shop.jsonl)
expect_popups(shop.json "[ \"ShopPopup\" ]")
