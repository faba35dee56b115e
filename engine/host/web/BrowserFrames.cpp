#include "engine/host/web/BrowserFrames.h"

#include <emscripten.h>

#include <cstdio>
#include <utility>

namespace Engine {

namespace {

struct BrowserLoop {
  std::function<bool()> pass;
  std::function<int()> finish;
  bool drawn = false;
};

void OnAnimationFrame(void* arg) {
  auto* loop = static_cast<BrowserLoop*>(arg);
  const bool goOn = loop->pass();
  if (!loop->drawn) {
    // The first pass always runs a step and draws it: the page marks the time.
    loop->drawn = true;
    EM_ASM({
      if (Module.onFirstFrame) Module.onFirstFrame();
    });
  }
  if (goOn) return;
  emscripten_cancel_main_loop();
  const int code = loop->finish();
  std::fprintf(stderr, "the game has ended (exit code %d)\n", code);
  // The page keeps the last picture; nothing of the run is called again.
  delete loop;
}

}  // namespace

void RunInBrowserFrames(std::function<bool()> pass, std::function<int()> finish) noexcept {
  auto* loop = new BrowserLoop{std::move(pass), std::move(finish)};
  // 0 frames a second: the browser's animation frames; true: unwind to the browser now.
  emscripten_set_main_loop_arg(&OnAnimationFrame, loop, 0, true);
  __builtin_unreachable();
}

}  // namespace Engine
