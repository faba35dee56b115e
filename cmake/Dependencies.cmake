# The libraries the game's own code links against (Debian's packages), for the game's build and
# for the fuzzers' separate build (tools/fuzz). The browser build brings its own: cmake/Web.cmake.
find_package(SDL2 CONFIG REQUIRED)
find_package(SDL2_ttf CONFIG REQUIRED)
find_package(SDL2_image CONFIG REQUIRED)
find_package(SDL2_mixer CONFIG REQUIRED)
find_package(box2d 2.4 CONFIG REQUIRED)
find_package(nlohmann_json 3.11 CONFIG REQUIRED)
find_package(CURL REQUIRED)
find_package(CLI11 CONFIG REQUIRED)
find_path(TWEENY_INCLUDE_DIR tweeny/tweeny.h REQUIRED)
