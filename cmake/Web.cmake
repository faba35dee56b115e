# What differs between the browser build (emscripten) and the native ones.
#
# Sources: a file under a folder named `web` is compiled only for the browser; the libcurl
# client (backend/Http/HttpClient.cpp, HttpTransfer.cpp) only natively.
#
# The browser build (make web: emcmake cmake -DPIGMORA_WEB_DEPS=<prefix>) takes its libraries
# from the prefix scripts/install-web-deps.sh builds, under the same target names as the native
# packages, and makes only the game: bin/index.html with its .js, .wasm and .data.

set(PIGMORA_WEB_ONLY_SOURCES "/web/")
set(PIGMORA_NATIVE_ONLY_SOURCES "/backend/Http/HttpClient\\.cpp$|/backend/Http/HttpTransfer\\.cpp$")

# Drops the sources of the other platform from `target`.
function(pigmora_platform_sources target)
  get_target_property(sources ${target} SOURCES)
  if(EMSCRIPTEN)
    list(FILTER sources EXCLUDE REGEX "${PIGMORA_NATIVE_ONLY_SOURCES}")
  else()
    list(FILTER sources EXCLUDE REGEX "${PIGMORA_WEB_ONLY_SOURCES}")
  endif()
  set_property(TARGET ${target} PROPERTY SOURCES ${sources})
endfunction()

if(NOT EMSCRIPTEN)
  return()
endif()

set(PIGMORA_WEB_DEPS "" CACHE PATH "Prefix of the libraries built by scripts/install-web-deps.sh")
if(NOT EXISTS "${PIGMORA_WEB_DEPS}/.complete")
  message(FATAL_ERROR "PIGMORA_WEB_DEPS (${PIGMORA_WEB_DEPS}) holds no complete build of the browser libraries: "
                      "run scripts/install-web-deps.sh (make web does)")
endif()

# pigmora_web_library(target lib...): an imported target over static libraries of the prefix.
function(pigmora_web_library target)
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  set(files "")
  foreach(lib ${ARGN})
    list(APPEND files ${PIGMORA_WEB_DEPS}/lib/lib${lib}.a)
  endforeach()
  set_target_properties(${target} PROPERTIES INTERFACE_LINK_LIBRARIES "${files}")
endfunction()

pigmora_web_library(SDL2::SDL2 SDL2)
# Plain -I, not -isystem: SDL2's folder searched before libc++'s headers breaks them.
set_target_properties(SDL2::SDL2 PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${PIGMORA_WEB_DEPS}/include/SDL2"
                                            INTERFACE_SYSTEM_INCLUDE_DIRECTORIES "")
pigmora_web_library(SDL2_ttf::SDL2_ttf SDL2_ttf freetype)
pigmora_web_library(SDL2_image::SDL2_image SDL2_image)
pigmora_web_library(SDL2_mixer::SDL2_mixer SDL2_mixer)
pigmora_web_library(box2d::box2d box2d)
foreach(target SDL2_ttf::SDL2_ttf SDL2_image::SDL2_image SDL2_mixer::SDL2_mixer)
  set_property(TARGET ${target} APPEND PROPERTY INTERFACE_LINK_LIBRARIES SDL2::SDL2)
endforeach()
set_target_properties(box2d::box2d PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${PIGMORA_WEB_DEPS}/include")
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${PIGMORA_WEB_DEPS}/include")
add_library(CLI11::CLI11 INTERFACE IMPORTED GLOBAL)
set_target_properties(CLI11::CLI11 PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${PIGMORA_WEB_DEPS}/include")
set(TWEENY_INCLUDE_DIR "${PIGMORA_WEB_DEPS}/include")
# The browser's fetch stands in for libcurl.
add_library(CURL::libcurl INTERFACE IMPORTED GLOBAL)

# Standard-library pieces emscripten 3.1.6's libc++ lacks (web/shims), ahead of its own headers.
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/web/shims)
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine)
# WebAssembly's vector lanes (the liquid surface's per-cell loops run on them, as natively) and
# float-to-int conversions without range checks. Every phone browser since 2023 has both; the
# page tells an older one that it cannot run the game (web/page/pigmora-page.js). The lanes
# compute what a scalar loop would, bit for bit. (Bulk memory would need atomics for the
# thread-local storage with this linker.)
add_compile_options(-msimd128 -mnontrapping-fptoint)

# The packaged assets are preloaded under /assets in the page's file system.
set(PIGMORA_RUNTIME_ASSETS_DIR /assets)
# The fonts the build copies from the system go under /resources, where the font lookup looks.
set(PIGMORA_RUNTIME_FONTS_DIR /resources)

# The game program as the page: index.html (from web/index.html) with index.js, index.wasm and
# index.data in the build folder, next to the manifest and the icon.
function(pigmora_web_game)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/app/pigmora/*.cpp)
  add_executable(pigmora ${sources})
  target_compile_options(pigmora PRIVATE ${PIGMORA_WARNINGS})
  target_link_libraries(pigmora PRIVATE pigmora_game)
  add_dependencies(pigmora pigmora_fonts)
  set(page ${CMAKE_SOURCE_DIR}/web/page)
  set_target_properties(pigmora PROPERTIES OUTPUT_NAME index SUFFIX .html RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
  target_link_options(pigmora PRIVATE
    -fexceptions
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=67108864
    -sFETCH=1
    -sENVIRONMENT=web
    -sMINIFY_HTML=0
    -sEXPORTED_RUNTIME_METHODS=[FS,IDBFS,ccall]
    --js-library ${page}/sdl-runtime.js
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=[pigmora_sdl_runtime]
    -lidbfs.js
    -sEXIT_RUNTIME=1
    -sEXPORTED_FUNCTIONS=[_main,_pigmora_page_state,_pigmora_page_back,_pigmora_page_widget_point,_pigmora_page_world_point,_pigmora_page_fetch,_pigmora_page_fetched,_pigmora_page_frame]
    --pre-js ${page}/save-mount.js
    --shell-file ${page}/index.html
    "SHELL:--preload-file ${PIGMORA_ASSETS_DIR}@/assets"
    "SHELL:--preload-file ${PIGMORA_FONTS_DIR}/Fonts@/resources/Fonts"
    --exclude-file "*.bak")
  # -DPIGMORA_WEB_DEBUG=ON: the runtime's checks and function names in the page's stack traces.
  option(PIGMORA_WEB_DEBUG "Browser build with runtime assertions and function names" OFF)
  if(PIGMORA_WEB_DEBUG)
    target_link_options(pigmora PRIVATE -sASSERTIONS=1 --profiling-funcs)
  endif()
  set_property(TARGET pigmora APPEND PROPERTY LINK_DEPENDS "${page}/index.html;${page}/save-mount.js;${page}/sdl-runtime.js")
  # The page's own files, next to what the link writes, kept current on every build.
  add_custom_target(pigmora_page_files ALL
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${page}/manifest.json ${page}/icon.png ${page}/pigmora-page.js
            ${CMAKE_BINARY_DIR})
endfunction()
