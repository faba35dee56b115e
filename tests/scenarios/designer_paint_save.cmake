# The level designer paints ten drops into level 2 and saves; the level's JSON then holds
# them, laid out for review, with the previous file kept as .bak, and the game plays level 2
# with them. Everything runs on a copy of the assets (--assets): the repository's files are
# never written.
# Receives -DPIGMORA=<pigmora> -DSOURCE=<repo root> -DWORK=<scratch dir>; the designer sits
# next to pigmora.
include(${SOURCE}/tests/scenarios/lib/Scenario.cmake)
get_filename_component(dir ${PIGMORA} DIRECTORY)
set(DESIGNER ${dir}/pigmora-designer)
set(level DataBase/Levels/Level_02.json)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data)
file(COPY ${SOURCE}/assets DESTINATION ${WORK})
file(SHA256 ${SOURCE}/assets/${level} repoBefore)
file(READ ${SOURCE}/assets/${level} original)
string(JSON originalDrops LENGTH "${original}" drops)

# The designer: paint and save.
run_program(${DESIGNER} --headless --level 2 --assets ${WORK}/assets --frames 200 --log ${WORK}/designer.log
    --script ${SOURCE}/tests/scenarios/designer_paint_save.jsonl)
file(READ ${WORK}/designer.json dump)
string(JSON shown GET "${dump}" game designer dropCount)
string(JSON status GET "${dump}" game designer status)
math(EXPR expected "${originalDrops} + 10")
expect("the designer shows ${shown} drops, expected ${expected}" shown EQUAL expected)
expect("the status line says '${status}'" status MATCHES "^Saved DataBase/Levels/Level_02: ${expected} drops")

# The saved level: ten drops more, the new ones in colour 3 of colour set 1; the other fields kept.
file(READ ${WORK}/assets/${level} saved)
string(JSON savedDrops LENGTH "${saved}" drops)
expect("the saved level has ${savedDrops} drops, expected ${expected}" savedDrops EQUAL expected)
set(painted 0)
math(EXPR last "${savedDrops} - 1")
foreach(i RANGE ${last})
  string(JSON colour GET "${saved}" drops ${i} colour)
  string(JSON set GET "${saved}" drops ${i} colourSetNum)
  if(colour EQUAL 3 AND set EQUAL 1)
    math(EXPR painted "${painted} + 1")
  endif()
endforeach()
expect("the saved level holds ${painted} drops of colour 3 in colour set 1, expected 10" painted EQUAL 10)
foreach(field hint dropShapeID density)
  string(JSON before GET "${original}" ${field})
  string(JSON after GET "${saved}" ${field})
  expect("${field} changed from ${before} to ${after}" before EQUAL after OR before STREQUAL after)
endforeach()
# Laid out for review: the fields in their fixed order, one drop a line.
set(previous -1)
foreach(key density repelForse foeForce boundForce repelRadius foeRadius dropShapeID hint drops)
  string(FIND "${saved}" "\"${key}\":" at)
  expect("${key} is missing or out of order in the saved level:\n${saved}" at GREATER previous)
  set(previous ${at})
endforeach()
string(REGEX MATCHALL "\n    {\"position\": \\[[^]]*\\], \"colour\": [0-9]+, \"colourSetNum\": [0-9]+}" lines "${saved}")
list(LENGTH lines dropLines)
expect("${dropLines} lines of one drop each, expected ${expected}:\n${saved}" dropLines EQUAL expected)
# The previous file is kept; the repository's own file is untouched.
file(READ ${WORK}/assets/${level}.bak backup)
expect("the .bak does not hold the level as it was" backup STREQUAL original)
file(SHA256 ${SOURCE}/assets/${level} repoAfter)
expect("the repository's ${level} was changed" repoBefore STREQUAL repoAfter)

# The game plays level 2 with the saved drops: a player whose current level is 2 presses Play.
run_game(--assets ${WORK}/assets --data-dir ${WORK}/data --frames 30)
file(READ ${WORK}/data/data.dat record)
string(JSON record SET "${record}" currentLevel 2)
string(JSON record SET "${record}" lastLevel 2)
string(JSON record SET "${record}" tutorialBaseFinished true)
file(WRITE ${WORK}/data/data.dat "${record}")
file(WRITE ${WORK}/play.jsonl "{\"frame\":540,\"click\":\"MenuPage.btnPlay\"}\n{\"frame\":700,\"dump\":\"game.json\"}\n")
run_game(--assets ${WORK}/assets --data-dir ${WORK}/data --frames 710 --script ${WORK}/play.jsonl)
file(READ ${WORK}/game.json game)
string(JSON current GET "${game}" game level current)
string(JSON drops GET "${game}" game level dropCount)
string(JSON colour3 GET "${game}" game level colours 3)
expect("the game plays level ${current}, expected 2" current EQUAL 2)
expect("the game's level 2 has ${drops} drops, expected ${expected}" drops EQUAL expected)
expect("the game's level 2 has ${colour3} drops of colour 3, expected 10" colour3 EQUAL 10)
