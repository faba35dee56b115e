# Screenshots of the swipe's feedback and of the colour symbols, into <WORK>/shots:
#   press_2_frames.png / press_6_frames.png  a press on level 1's middle blob held still, 2 and 6
#                                            frames after it: the glow at the finger and the
#                                            start blob brighter than the other colour
#   drag_2_frames.png / drag_6_frames.png    a quick drag 2 and 6 frames after its press: the
#                                            start blob brighter and the stroke from the press
#                                            point to the finger
#   symbols_6_colours.png                    a settled six-colour level with "Colour symbols" on
# Receives -DPIGMORA=<pigmora> -DSOURCE=<repo root> -DWORK=<scratch dir>.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/shots)

# A player past both tutorials, on level `level`, with the symbols `symbols` (true or false).
function(play name level symbols script)
  set(data ${WORK}/${name})
  file(MAKE_DIRECTORY ${data})
  file(WRITE ${data}/data.dat "{\"appLanguage\":2,\"currentLevel\":${level},\"lastLevel\":${level},"
                              "\"tutorialBaseFinished\":true,\"tutorialExtraMovesFinished\":true,"
                              "\"isColourSymbolsOn\":${symbols}}")
  file(WRITE ${WORK}/${name}.jsonl "${script}")
  execute_process(COMMAND ${PIGMORA} --headless --language en --seed 3 --data-dir ${data} --script ${WORK}/${name}.jsonl
                  WORKING_DIRECTORY ${WORK}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "pigmora (${name}) exited with ${rc}\nstdout: ${out}\nstderr: ${err}")
  endif()
endfunction()

play(press 0 false "{\"frame\":600,\"click\":\"MenuPage.btnPlay\"}
{\"frame\":900,\"press\":[0.0,0.6]}
{\"frame\":902,\"screenshot\":\"shots/press_2_frames.png\"}
{\"frame\":906,\"screenshot\":\"shots/press_6_frames.png\"}
{\"frame\":908,\"release\":[0.0,0.6]}
{\"frame\":960,\"press\":[0.0,0.6]}
{\"frame\":961,\"move\":[1.5,-1.0]}
{\"frame\":962,\"screenshot\":\"shots/drag_2_frames.png\"}
{\"frame\":964,\"move\":[3.0,-2.5]}
{\"frame\":966,\"screenshot\":\"shots/drag_6_frames.png\"}
{\"frame\":967,\"quit\":true}
")
play(symbols 75 true "{\"frame\":600,\"click\":\"MenuPage.btnPlay\"}
{\"frame\":1000,\"screenshot\":\"shots/symbols_6_colours.png\"}
{\"frame\":1000,\"dump\":\"symbols.json\"}
{\"frame\":1001,\"quit\":true}
")
foreach(shot press_2_frames press_6_frames drag_2_frames drag_6_frames symbols_6_colours)
  if(NOT EXISTS ${WORK}/shots/${shot}.png)
    message(FATAL_ERROR "no screenshot ${shot}.png")
  endif()
endforeach()
