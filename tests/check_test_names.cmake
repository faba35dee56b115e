# Fails when a value-parameterised test lists its parameter as a byte dump ("16-byte object
# <58-CB ...>"), which would put raw bytes, pointers among them, into the test's name: every
# parameter type needs a PrintTo (or operator<<) that says what the case is.
# PROGRAMS: the test programs, ;-separated.
set(bad "")
foreach(program ${PROGRAMS})
  execute_process(COMMAND ${program} --gtest_list_tests RESULT_VARIABLE rc OUTPUT_VARIABLE listing ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${program} --gtest_list_tests exited with ${rc}: ${err}")
  endif()
  string(REGEX MATCHALL "[^\n]*GetParam\\(\\) = [0-9]+-byte object[^\n]*" dumps "${listing}")
  foreach(line ${dumps})
    string(STRIP "${line}" line)
    list(APPEND bad "${program}: ${line}")
  endforeach()
endforeach()
if(bad)
  list(JOIN bad "\n" text)
  message(FATAL_ERROR "parameters printed as bytes (give the type a PrintTo):\n${text}")
endif()
