# A malformed script line or one out of frame order stops the run before it starts: exit 2,
# and the message names the line. So do an unknown option and a bad value.
# Receives -DPIGMORA=<pigmora> -DSOURCE=<repo root> -DWORK=<scratch dir>.
include(${SOURCE}/tests/scenarios/lib/Scenario.cmake)
file(MAKE_DIRECTORY ${WORK})
function(expect_exit2 what pattern)
  run_game(--frames 5 ${ARGN} EXIT 2)
  if(NOT err MATCHES "${pattern}")
    message(FATAL_ERROR "${what}: the message does not match '${pattern}':\n${err}")
  endif()
endfunction()
expect_exit2("malformed line" "script_malformed.jsonl line 2: not valid JSON" --script ${SOURCE}/tests/scenarios/script_malformed.jsonl)
expect_exit2("line out of order" "script_out_of_order.jsonl line 3: frame 3 comes after frame 9 of line 2"
             --script ${SOURCE}/tests/scenarios/script_out_of_order.jsonl)
expect_exit2("missing script" "cannot read script" --script ${WORK}/no-such-script.jsonl)
expect_exit2("unknown option" "--bogus.*\nUsage: pigmora" --bogus)
expect_exit2("bad value" "--frames.*\nUsage: pigmora" --frames ten)
expect_exit2("bad seed" "--seed.*\nUsage: pigmora" --seed minus)
