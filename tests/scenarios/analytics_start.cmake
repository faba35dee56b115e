# A fresh headless start sends PRELOADER_COMPLETE with "data" "App was started" to Firebase in
# frame 0 and, held back until Facebook's SDK has started (ten frames later), to Facebook:
# once each.
# Receives -DPIGMORA=<pigmora> -DSOURCE=<repo root> -DWORK=<scratch dir>.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data)
execute_process(COMMAND ${PIGMORA} --headless --frames 30 --data-dir ${WORK}/data --events-log events.jsonl
                WORKING_DIRECTORY ${WORK}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "pigmora exited with ${rc}\nstdout: ${out}\nstderr: ${err}")
endif()
if(NOT EXISTS ${WORK}/events.jsonl)
  message(FATAL_ERROR "pigmora wrote no events log\nstderr: ${err}")
endif()

file(STRINGS ${WORK}/events.jsonl lines)
set(found "")
foreach(line IN LISTS lines)
  string(JSON name ERROR_VARIABLE bad GET "${line}" name)
  if(bad)
    message(FATAL_ERROR "not an event line: ${line}")
  endif()
  if(name STREQUAL "PRELOADER_COMPLETE")
    string(JSON channel GET "${line}" channel)
    string(JSON frame GET "${line}" frame)
    string(JSON count LENGTH "${line}" params)
    string(JSON data GET "${line}" params data)
    if(NOT count EQUAL 1 OR NOT data STREQUAL "App was started")
      message(FATAL_ERROR "PRELOADER_COMPLETE carries other parameters: ${line}")
    endif()
    list(APPEND found "${channel}@${frame}")
  endif()
endforeach()
if(NOT found STREQUAL "FIREBASE@0;FACEBOOK@10")
  file(READ ${WORK}/events.jsonl text)
  message(FATAL_ERROR "PRELOADER_COMPLETE went out as '${found}', expected 'FIREBASE@0;FACEBOOK@10'\n${text}")
endif()
