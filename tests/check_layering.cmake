# Fails when a folder includes a header of a layer above it: the engine knows nothing of the
# game, and the player's record, the playfield and the services know nothing of the screens.
# Receives -DROOT=<repo root>.
set(rules
  "engine|core|playfield|game|player|ui|services|backend|designer"
  "player|ui"
  "playfield|ui"
  "services|ui")
set(bad "")
foreach(rule ${rules})
  string(REPLACE "|" ";" layers "${rule}")
  list(POP_FRONT layers folder)
  list(JOIN layers "|" above)
  file(GLOB_RECURSE files ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cpp)
  foreach(f ${files})
    file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"(${above})/")
    if(lines)
      file(RELATIVE_PATH name ${ROOT} ${f})
      list(APPEND bad "${folder}/ must not include ${above}/: ${name}: ${lines}")
    endif()
  endforeach()
endforeach()
if(bad)
  list(JOIN bad "\n" text)
  message(FATAL_ERROR "layering broken:\n${text}")
endif()
