# The game under seeded random input (pigmora-soak) for 6000 frames, three seeds: no crash, no
# exception, no sanitizer report (in a sanitizer build), the save file a readable record after
# every write, resident memory flat after the first minute. `make soak` runs the long form.
# Receives -DPIGMORA=<pigmora> -DSOURCE=<repo root> -DWORK=<scratch dir>.
include(${SOURCE}/tests/scenarios/lib/Scenario.cmake)
get_filename_component(bin ${PIGMORA} DIRECTORY)
foreach(seed 1 2 3)
  set(run ${WORK}/seed-${seed})
  file(REMOVE_RECURSE ${run})
  file(MAKE_DIRECTORY ${run})
  run_program(${bin}/pigmora-soak --input-seed ${seed} --frames 6000 --headless --language en --data-dir ${run}/data
              --events-log ${run}/events.jsonl --log ${run}/game.log IN ${run} TIMEOUT 300)
  if(NOT out MATCHES "pigmora-soak: input seed ${seed}, 6000 frames")
    message(FATAL_ERROR "soak with input seed ${seed} did not play its frames\n${out}\n${err}")
  endif()
  message(STATUS "${out}")
endforeach()
