# The game's hintSwipe script command: read with the script (a value other than true is a
# malformed line, exit 2), and with no hint showing it only writes its log line; the state
# dump carries the rules' "level" section.
# Receives -DPIGMORA=<pigmora> -DSOURCE=<repo root> -DWORK=<scratch dir>.
include(${SOURCE}/tests/scenarios/lib/Scenario.cmake)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

file(WRITE ${WORK}/bad.jsonl "{\"frame\":1,\"hintSwipe\":false}\n")
run_game(--frames 5 --data-dir ${WORK}/data --script ${WORK}/bad.jsonl EXIT 2)
if(NOT err MATCHES "bad.jsonl line 1: \"hintSwipe\": must be true")
  message(FATAL_ERROR "the message does not name the line:\n${err}")
endif()

file(WRITE ${WORK}/idle.jsonl "{\"frame\":5,\"hintSwipe\":true}\n{\"frame\":30,\"dump\":\"state.json\"}\n")
run_game(--frames 40 --data-dir ${WORK}/data --log ${WORK}/log.txt --script ${WORK}/idle.jsonl)
file(READ ${WORK}/log.txt log)
expect_contains("the log" "${log}" "hintSwipe: no hint is showing, nothing to follow")
file(READ ${WORK}/state.json dump)
string(JSON running GET "${dump}" game level isGameRunning)
string(JSON drops GET "${dump}" game level dropCount)
string(JSON showing GET "${dump}" game level hintShowing)
if(NOT running STREQUAL "OFF" OR NOT drops EQUAL 0 OR NOT showing STREQUAL "OFF")
  message(FATAL_ERROR "the menu's level section: running ${running}, drops ${drops}, hint ${showing}\n${dump}")
endif()
