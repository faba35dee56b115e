# Two headless runs with the same seed and script write identical dumps and identical screenshots.
# Receives -DPIGMORA=<pigmora> -DSOURCE=<repo root> -DWORK=<scratch dir>.
set(script ${SOURCE}/tests/scenarios/determinism.jsonl)
foreach(run a b)
  file(REMOVE_RECURSE ${WORK}/${run})
  file(MAKE_DIRECTORY ${WORK}/${run}/data)
  execute_process(
    COMMAND ${PIGMORA} --headless --seed 12345 --frames 200 --script ${script}
            --data-dir ${WORK}/${run}/data --events-log events.jsonl --log game.log
    WORKING_DIRECTORY ${WORK}/${run}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "run ${run} exited ${rc}\n${out}\n${err}")
  endif()
endforeach()
foreach(f dump-30.json dump-60.json shot-30.png shot-60.png)
  if(NOT EXISTS ${WORK}/a/${f})
    message(FATAL_ERROR "run a wrote no ${f}")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/a/${f} ${WORK}/b/${f} RESULT_VARIABLE same)
  if(NOT same EQUAL 0)
    message(FATAL_ERROR "${f} differs between two identical runs (${WORK}/a and ${WORK}/b)")
  endif()
endforeach()
file(READ ${WORK}/a/dump-60.json dump)
foreach(key "\"frame\": 60" "\"time\"" "\"vibrations\"" "\"openedLinks\"" "\"quitRequested\"" "\"sceneObjects\"" "\"game\"")
  string(FIND "${dump}" "${key}" at)
  if(at LESS 0)
    message(FATAL_ERROR "dump-60.json lacks ${key}")
  endif()
endforeach()
