# A malformed script line or one out of frame order stops the run before it starts: exit 2,
# and the message names the line. So do an unknown option and a bad value, and a script that
# is no regular file (a folder, a device that never ends) or is larger than any script.
# Receives -DPIGMORA=<pigmora> -DSOURCE=<repo root> -DWORK=<scratch dir>.
file(MAKE_DIRECTORY ${WORK})
function(expect_exit2 what pattern)
  execute_process(COMMAND ${PIGMORA} --headless --frames 5 ${ARGN}
                  WORKING_DIRECTORY ${WORK} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 2)
    message(FATAL_ERROR "${what}: exit ${rc}, want 2\n${out}\n${err}")
  endif()
  if(NOT err MATCHES "${pattern}")
    message(FATAL_ERROR "${what}: the message does not match '${pattern}':\n${err}")
  endif()
endfunction()
expect_exit2("malformed line" "script_malformed.jsonl line 2: not valid JSON" --script ${SOURCE}/tests/scenarios/script_malformed.jsonl)
expect_exit2("line out of order" "script_out_of_order.jsonl line 3: frame 3 comes after frame 9 of line 2"
             --script ${SOURCE}/tests/scenarios/script_out_of_order.jsonl)
expect_exit2("missing script" "cannot read script" --script ${WORK}/no-such-script.jsonl)
expect_exit2("a folder as the script" "cannot read script .*: it is not a regular file" --script ${WORK})
expect_exit2("an endless device as the script" "cannot read script /dev/zero: it is not a regular file" --script /dev/zero)
file(WRITE ${WORK}/huge.jsonl "")
execute_process(COMMAND truncate -s 65M ${WORK}/huge.jsonl)
expect_exit2("a script beyond the limit" "cannot read script .*huge.jsonl: it holds 68157440 bytes, more than the 67108864"
             --script ${WORK}/huge.jsonl)
file(REMOVE ${WORK}/huge.jsonl)
expect_exit2("unknown option" "--bogus.*\nUsage: pigmora" --bogus)
expect_exit2("bad value" "--frames.*\nUsage: pigmora" --frames ten)
expect_exit2("bad seed" "--seed.*\nUsage: pigmora" --seed minus)

# An output that cannot be written whole (a full disk: /dev/full) fails the run: exit 3 for a
# script's screenshot or dump, naming the file and the reason; exit 1 for the events log.
function(expect_exit what code pattern)
  execute_process(COMMAND ${PIGMORA} --headless --frames 20 --data-dir ${WORK}/data ${ARGN}
                  WORKING_DIRECTORY ${WORK} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL ${code})
    message(FATAL_ERROR "${what}: exit ${rc}, want ${code}\n${out}\n${err}")
  endif()
  if(NOT "${out}${err}" MATCHES "${pattern}")
    message(FATAL_ERROR "${what}: the message does not match '${pattern}':\n${out}\n${err}")
  endif()
endfunction()
file(WRITE ${WORK}/full_screenshot.jsonl "{\"frame\":5,\"screenshot\":\"/dev/full\"}\n")
expect_exit("a screenshot on a full disk" 3 "cannot write /dev/full: No space left on device"
            --script ${WORK}/full_screenshot.jsonl)
file(WRITE ${WORK}/full_dump.jsonl "{\"frame\":5,\"dump\":\"/dev/full\"}\n")
expect_exit("a dump on a full disk" 3 "cannot write /dev/full: No space left on device" --script ${WORK}/full_dump.jsonl)
expect_exit("an events log on a full disk" 1 "cannot write the events log \"/dev/full\": No space left on device"
            --events-log /dev/full)
