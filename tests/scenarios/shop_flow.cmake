# The shop as a player uses it, from a new player's main menu: eight rewarded videos give 400
# coins (50 each, the counter following); the 400-coin skin on the partly hidden third row is
# bought (the list scrolls it into view first), becomes the skin in use and leaves the random
# button hidden; on the grounds panel three more videos buy the 150-coin "Night", now in use;
# closed and reopened, the shop shows the grounds panel; SHOP_OPEN goes out once per opening to
# each channel; the next level shows the bought ground behind the drops, and the save file
# holds both purchases. Screenshots of both panels and of the level.
# Receives -DPIGMORA=<pigmora> -DSOURCE=<repo root> -DWORK=<scratch dir>.
include(${SOURCE}/tests/scenarios/lib/Scenario.cmake)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data)
run_game(--data-dir ${WORK}/data --events-log events.jsonl --language en --script ${SOURCE}/tests/scenarios/shop_flow.jsonl)

# A member of a screen or item of the dump: get(<game> <what> <screen> <path...>).
function(screen_value game out)
  string(JSON value ERROR_VARIABLE missing GET "${game}" screens ${ARGN})
  if(missing)
    message(FATAL_ERROR "the dump has no screens ${ARGN}")
  endif()
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

foreach(shot shop_skins shop_skins_bought shop_grounds game_ground)
  expect_screenshot(${shot}.png)
endforeach()

# A new player: the skins panel, the first skin in use, the random button hidden.
read_game(opened.json game)
screen_value("${game}" panel ShopPopup objPanelSkins visible)
expect_equal("opened: skins panel" "${panel}" ON)
screen_value("${game}" random ShopPopup btnGetRandomScin visible)
expect_equal("opened: random button" "${random}" OFF)
screen_value("${game}" active "ShopScinItem[0]" isActive)
expect_equal("opened: skin 0 in use" "${active}" ON)
screen_value("${game}" title "ShopScinItem[0]" txtTitle)
expect_equal("opened: skin 0's title" "${title}" ROUND)

read_game(coins.json game)
screen_value("${game}" counter ShopPopup txtCoinsCount)
expect_equal("after eight videos: counter" "${counter}" 400)
screen_value("${game}" random ShopPopup btnGetRandomScin visible)
expect_equal("after eight videos: random button" "${random}" ON)

read_game(bought_skin.json game)
string(JSON coins GET "${game}" profile coins)
expect_equal("skin bought: coins" "${coins}" 0)
string(JSON skin GET "${game}" profile currentActiveSkin)
expect_equal("skin bought: active skin" "${skin}" 7)
screen_value("${game}" state "ShopScinItem[7]" isActive)
screen_value("${game}" shown "ShopScinItem[7]" objPanelUsingNow visible)
screen_value("${game}" buy "ShopScinItem[7]" objPanelBuy visible)
expect_equal("skin 7: active, in use, no price" "${state}/${shown}/${buy}" "ON/ON/OFF")
screen_value("${game}" state "ShopScinItem[0]" isActive)
expect_equal("skin 0: no longer in use" "${state}" OFF)
screen_value("${game}" random ShopPopup btnGetRandomScin visible)
expect_equal("skin bought: random button" "${random}" OFF)

read_game(bought_ground.json game)
screen_value("${game}" panel ShopPopup objPanelGrounds visible)
expect_equal("ground bought: grounds panel" "${panel}" ON)
string(JSON ground GET "${game}" profile currentActiveGround)
expect_equal("ground bought: active ground" "${ground}" 3)
screen_value("${game}" state "ShopGroundItem[3]" isActive)
screen_value("${game}" shown "ShopGroundItem[3]" objPanelUsingNow visible)
expect_equal("ground 3: in use" "${state}/${shown}" "ON/ON")
screen_value("${game}" state "ShopGroundItem[0]" objPanelUsingNow visible)
expect_equal("ground 0: no longer in use" "${state}" OFF)
screen_value("${game}" counter ShopPopup txtCoinsCount)
expect_equal("ground bought: counter" "${counter}" 0)

read_game(reopened.json game)
screen_value("${game}" grounds ShopPopup objPanelGrounds visible)
screen_value("${game}" skins ShopPopup objPanelSkins visible)
expect_equal("reopened: grounds/skins panels" "${grounds}/${skins}" "ON/OFF")

# Once per opening, to each channel.
file(STRINGS ${WORK}/events.jsonl lines)
set(opens "")
foreach(line IN LISTS lines)
  string(JSON name ERROR_VARIABLE bad GET "${line}" name)
  if(NOT bad AND name STREQUAL "SHOP_OPEN")
    string(JSON channel GET "${line}" channel)
    string(JSON data GET "${line}" params data)
    list(APPEND opens "${channel}/${data}")
  endif()
endforeach()
expect_equal("SHOP_OPEN events" "${opens}" "FACEBOOK/shop open;FIREBASE/shop open;FACEBOOK/shop open;FIREBASE/shop open")

# The level shows the bought ground behind the drops.
file(READ ${WORK}/played.json dump)
string(JSON state GET "${dump}" game appState)
expect_equal("played: appState" "${state}" GAME)
string(JSON roots LENGTH "${dump}" sceneObjects)
math(EXPR last "${roots} - 1")
set(backgrounds "")
foreach(i RANGE ${last})
  string(JSON name GET "${dump}" sceneObjects ${i} name)
  if(name STREQUAL "LiquidCompressible (3D)")
    string(JSON children LENGTH "${dump}" sceneObjects ${i} children)
    math(EXPR lastChild "${children} - 1")
    foreach(c RANGE ${lastChild})
      string(JSON childName GET "${dump}" sceneObjects ${i} children ${c} name)
      if(childName MATCHES "^Ground_")
        list(APPEND backgrounds ${childName})
      endif()
    endforeach()
  endif()
endforeach()
expect_equal("played: the playfield's background" "${backgrounds}" Ground_Night)

# Both purchases are in the save file.
file(READ ${WORK}/data/data.dat saved)
string(JSON skin GET "${saved}" currentActiveSkin)
string(JSON ground GET "${saved}" currentActiveGround)
string(JSON skinBought GET "${saved}" shopSkinData 7 isBought)
string(JSON groundBought GET "${saved}" shopGroundData 3 isBought)
expect_equal("saved: skin, ground, owned" "${skin}/${ground}/${skinBought}/${groundBought}" "7/3/ON/ON")
