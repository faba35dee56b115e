# The settings popup from the main menu, as a player opens it: opening sends the six switch
# events (each switch's state, Facebook then Firebase) and shows the menu's panel; the music
# switch silences the running menu music in the very frame of the tap, keeps it silent, and
# brings it back, each tap sending only the two events of the music's new state; back closes
# the popup and leaves the menu as it was.
# Receives -DPIGMORA=<pigmora> -DSOURCE=<repo root> -DWORK=<scratch dir>.
include(${SOURCE}/tests/scenarios/lib/Scenario.cmake)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data)
run_game(--data-dir ${WORK}/data --events-log events.jsonl --language en --script ${SOURCE}/tests/scenarios/settings_menu.jsonl)

# "NAME/CHANNEL/data" of the switch events sent in frames [first, last].
function(switch_events first last out)
  file(STRINGS ${WORK}/events.jsonl lines)
  set(found "")
  foreach(line IN LISTS lines)
    string(JSON name ERROR_VARIABLE bad GET "${line}" name)
    if(bad)
      continue()
    endif()
    string(JSON frame GET "${line}" frame)
    if(frame LESS first OR frame GREATER last OR NOT name MATCHES "^(SOUNDS|MUSIC|VIBRATION)_")
      continue()
    endif()
    string(JSON channel GET "${line}" channel)
    string(JSON count LENGTH "${line}" params)
    string(JSON data GET "${line}" params data)
    if(NOT count EQUAL 1)
      message(FATAL_ERROR "${name} carries other parameters: ${line}")
    endif()
    list(APPEND found "${name}/${channel}/${data}")
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# The volumes of the playing music, from the dump's sound section.
function(music_volumes file out)
  read_game(${file} game)
  string(JSON count LENGTH "${game}" sound playing)
  set(volumes "")
  if(count GREATER 0)
    math(EXPR last "${count} - 1")
    foreach(i RANGE ${last})
      string(JSON isMusic GET "${game}" sound playing ${i} isMusic)
      string(JSON playing GET "${game}" sound playing ${i} isPlaying)
      if(isMusic AND playing)
        string(JSON volume GET "${game}" sound playing ${i} volume)
        list(APPEND volumes ${volume})
      endif()
    endforeach()
  endif()
  set(${out} "${volumes}" PARENT_SCOPE)
endfunction()

expect_screenshot(settings_menu.png)

# The menu, music playing, nothing reported yet.
read_game(before.json game)
string(JSON popups GET "${game}" popups)
expect_equal("before: popups" "${popups}" "[]")
music_volumes(before.json volumes)
expect_equal("before: music volumes" "${volumes}" "1.0")
switch_events(0 559 sent)
expect_equal("switch events before opening" "${sent}" "")

# Opened: six events, in order, with a new player's switches all on.
switch_events(560 659 sent)
expect_equal("switch events of the opening" "${sent}"
             "SOUNDS_ON/FACEBOOK/True;SOUNDS_ON/FIREBASE/True;MUSIC_ON/FACEBOOK/True;MUSIC_ON/FIREBASE/True;VIBRATION_ON/FACEBOOK/True;VIBRATION_ON/FIREBASE/True")
read_game(open.json game)
string(JSON popups GET "${game}" popups)
expect_equal("open: popups" "${popups}" "[ \"SettingsPopup\" ]")
string(JSON fromMenu GET "${game}" screens SettingsPopup panelFromMenu visible)
string(JSON fromGame GET "${game}" screens SettingsPopup panelFromGame visible)
expect_equal("open: the menu's panel" "${fromMenu}/${fromGame}" "ON/OFF")

# Music off: silent in the frame of the tap, and after; only the two MUSIC_OFF events.
music_volumes(music_off.json volumes)
expect_equal("music off: volumes" "${volumes}" "0.0")
music_volumes(music_still_off.json volumes)
expect_equal("music still off: volumes" "${volumes}" "0.0")
switch_events(660 759 sent)
expect_equal("switch events of the first tap" "${sent}" "MUSIC_OFF/FACEBOOK/False;MUSIC_OFF/FIREBASE/False")
read_game(music_off.json game)
string(JSON saved GET "${game}" profile isMusicOn)
expect_equal("music off: saved switch" "${saved}" OFF)

# Music on again.
music_volumes(music_on.json volumes)
expect_equal("music on: volumes" "${volumes}" "1.0")
switch_events(760 772 sent)
expect_equal("switch events of the second tap" "${sent}" "MUSIC_ON/FACEBOOK/True;MUSIC_ON/FIREBASE/True")

# Back: closed, still the menu.
read_game(closed.json game)
string(JSON popups GET "${game}" popups)
expect_equal("closed: popups" "${popups}" "[]")
string(JSON state GET "${game}" appState)
expect_equal("closed: appState" "${state}" MAIN_MENU)
