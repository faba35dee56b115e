# What the scenario scripts (tests/scenarios/*.cmake) share. A script receives
# -DPIGMORA=<pigmora> -DSOURCE=<repo root> -DWORK=<scratch dir> and starts with
#   include(${SOURCE}/tests/scenarios/lib/Scenario.cmake)
#
#   run_game(ARGS...)                    runs ${PIGMORA} --headless ARGS
#   run_program(PROGRAM ARGS...)         runs any program
#       both in ${WORK} (IN dir for another folder), fail with the program's output unless it
#       exits with 0 (EXIT code for another), within 180 s (TIMEOUT s); they leave its standard
#       output and error in the caller's `out` and `err` (overwriting variables of those names)
#   new_player_save(dir out)             the save a new player's first frames write in `dir`
#   won_levels(save out ENTRIES...)      `save` with each entry "level:stars" won with those stars,
#                                        and the level after the last one open as the player's last
#   read_dump(file out)                  the text of the state dump ${WORK}/<file>
#   read_game(file out)                  its "game" member
#   expect(what CONDITION...)            fails with `what` unless the if() condition holds
#   expect_equal(what actual expected)   the same text
#   expect_number(what actual expected)  the same number
#   expect_between(what value low high)  strictly between two numbers
#   expect_contains(what text part)      `text` holds `part`
#   expect_lacks(what text part)         `text` does not hold `part`
#   expect_same_files(first second FILES...)  each file the same in both folders
#   expect_screenshot(file [min_bytes])  a picture of more than min_bytes (10000) was written

function(run_program program)
  cmake_parse_arguments(PARSE_ARGV 1 RUN "" "IN;EXIT;TIMEOUT" "")
  if(NOT DEFINED RUN_IN)
    set(RUN_IN ${WORK})
  endif()
  if(NOT DEFINED RUN_EXIT)
    set(RUN_EXIT 0)
  endif()
  if(NOT DEFINED RUN_TIMEOUT)
    set(RUN_TIMEOUT 180)
  endif()
  execute_process(COMMAND ${program} ${RUN_UNPARSED_ARGUMENTS}
                  WORKING_DIRECTORY ${RUN_IN}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr TIMEOUT ${RUN_TIMEOUT})
  if(NOT "${rc}" STREQUAL "${RUN_EXIT}")
    get_filename_component(name ${program} NAME)
    list(JOIN RUN_UNPARSED_ARGUMENTS " " line)
    message(FATAL_ERROR "${name} ${line} exited with ${rc}, expected ${RUN_EXIT}\nstdout: ${stdout}\nstderr: ${stderr}")
  endif()
  set(out "${stdout}" PARENT_SCOPE)
  set(err "${stderr}" PARENT_SCOPE)
endfunction()

function(run_game)
  run_program(${PIGMORA} --headless ${ARGN})
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

function(new_player_save dir saveVar)
  run_game(--data-dir ${dir} --frames 5)  # sets `out` here: the result goes to `saveVar`
  file(READ ${dir}/data.dat text)
  set(${saveVar} "${text}" PARENT_SCOPE)
endfunction()

function(won_levels save out)
  set(last -1)
  foreach(entry ${ARGN})
    string(REPLACE ":" ";" pair ${entry})
    list(GET pair 0 level)
    list(GET pair 1 stars)
    string(JSON save SET "${save}" levelsData ${level} starsCount ${stars})
    string(JSON save SET "${save}" levelsData ${level} isOpen true)
    if(level GREATER last)
      set(last ${level})
    endif()
  endforeach()
  math(EXPR next "${last} + 1")
  string(JSON save SET "${save}" levelsData ${next} isOpen true)
  string(JSON save SET "${save}" lastLevel ${next})
  set(${out} "${save}" PARENT_SCOPE)
endfunction()

function(read_dump file out)
  if(NOT EXISTS ${WORK}/${file})
    message(FATAL_ERROR "no dump ${file}")
  endif()
  file(READ ${WORK}/${file} text)
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(read_game file out)
  read_dump(${file} text)
  string(JSON game GET "${text}" game)
  set(${out} "${game}" PARENT_SCOPE)
endfunction()

function(expect what)
  if(NOT (${ARGN}))
    message(FATAL_ERROR "${what}")
  endif()
endfunction()

function(expect_equal what actual expected)
  if(NOT "${actual}" STREQUAL "${expected}")
    message(FATAL_ERROR "${what} is '${actual}', expected '${expected}'")
  endif()
endfunction()

function(expect_number what actual expected)
  if(NOT actual EQUAL expected)
    message(FATAL_ERROR "${what} is ${actual}, expected ${expected}")
  endif()
endfunction()

function(expect_between what value low high)
  if(NOT value GREATER low OR NOT value LESS high)
    message(FATAL_ERROR "${what} is ${value}, expected between ${low} and ${high}")
  endif()
endfunction()

function(expect_contains what text part)
  string(FIND "${text}" "${part}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${what} lacks '${part}':\n${text}")
  endif()
endfunction()

function(expect_lacks what text part)
  string(FIND "${text}" "${part}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "${what} holds '${part}':\n${text}")
  endif()
endfunction()

function(expect_same_files first second)
  foreach(f ${ARGN})
    if(NOT EXISTS ${first}/${f})
      message(FATAL_ERROR "no ${first}/${f}")
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${first}/${f} ${second}/${f} RESULT_VARIABLE differs)
    if(NOT differs EQUAL 0)
      message(FATAL_ERROR "${f} differs between ${first} and ${second}")
    endif()
  endforeach()
endfunction()

function(expect_screenshot file)
  set(least 10000)
  if(ARGC GREATER 1)
    set(least ${ARGV1})
  endif()
  if(NOT EXISTS ${WORK}/${file})
    message(FATAL_ERROR "no screenshot ${file}")
  endif()
  file(SIZE ${WORK}/${file} size)
  if(size LESS least)
    message(FATAL_ERROR "screenshot ${file} is nearly empty (${size} bytes)")
  endif()
endfunction()
