# Start-up from a fresh data folder: for the first 7.5 s the loading popup shows over the menu
# page, its logo growing then fading and its progress bar filling; then the app is on the main
# menu with no popup. Screenshots at 1 s, 5 s and 8 s.
# Receives -DPIGMORA=<pigmora> -DSOURCE=<repo root> -DWORK=<scratch dir>.
include(${SOURCE}/tests/scenarios/lib/Scenario.cmake)
set(data ${WORK}/data)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${data})

run_game(--data-dir ${data} --script ${SOURCE}/tests/scenarios/loading_screen.jsonl)

foreach(shot loading_1s loading_5s loading_8s)
  expect_screenshot(${shot}.png)
endforeach()

# While loading: the menu page is current, the loading popup alone is drawn over it.
foreach(dump loading_1s loading_3_75s loading_5s loading_6s)
  read_game(${dump}.json game)
  string(JSON state GET "${game}" appState)
  expect_equal("${dump}: appState" "${state}" APP_INIT_LOADING)
  string(JSON page GET "${game}" currentPage)
  expect_equal("${dump}: currentPage" "${page}" MenuPage)
  string(JSON popups GET "${game}" popups)
  expect_equal("${dump}: popups" "${popups}" "[ \"LoadingPopup\" ]")
  string(JSON menu ERROR_VARIABLE missing GET "${game}" screens MenuPage)
  if(missing)
    message(FATAL_ERROR "${dump}: the menu page is not visible under the loading popup")
  endif()
endforeach()

# 1 s: the logo shows on its backdrop; the bar has not moved.
read_game(loading_1s.json game)
string(JSON alpha GET "${game}" screens LoadingPopup imgLogo alpha)
expect_number("1 s: logo alpha" ${alpha} 1)
string(JSON alpha GET "${game}" screens LoadingPopup imgLogoBackground alpha)
expect_number("1 s: backdrop alpha" ${alpha} 1)
string(JSON value GET "${game}" screens LoadingPopup slider)
expect_number("1 s: progress" ${value} 0)

# 3.75 s: the logo and its backdrop are fading out.
read_game(loading_3_75s.json game)
string(JSON alpha GET "${game}" screens LoadingPopup imgLogo alpha)
expect_between("3.75 s: logo alpha" ${alpha} 0 1)

# 5 s and 6 s: the logo is gone and the bar fills.
read_game(loading_5s.json game)
string(JSON visible GET "${game}" screens LoadingPopup imgLogo visible)
expect_equal("5 s: logo visible" ${visible} OFF)
string(JSON at5 GET "${game}" screens LoadingPopup slider)
expect_between("5 s: progress" ${at5} 0 1)
read_game(loading_6s.json game)
string(JSON at6 GET "${game}" screens LoadingPopup slider)
expect_between("6 s: progress" ${at6} ${at5} 1)

# 8 s: the main menu, no popup.
read_game(loading_8s.json game)
string(JSON state GET "${game}" appState)
expect_equal("8 s: appState" "${state}" MAIN_MENU)
string(JSON page GET "${game}" currentPage)
expect_equal("8 s: currentPage" "${page}" MenuPage)
string(JSON popups GET "${game}" popups)
expect_equal("8 s: popups" "${popups}" "[]")
string(JSON loading ERROR_VARIABLE gone GET "${game}" screens LoadingPopup)
if(NOT gone)
  message(FATAL_ERROR "8 s: the loading popup is still visible")
endif()
string(JSON scene GET "${game}" sceneName)
expect_equal("8 s: sceneName" "${scene}" GamePart)
string(JSON profileType TYPE "${game}" profile)
expect_equal("8 s: profile" "${profileType}" OBJECT)
