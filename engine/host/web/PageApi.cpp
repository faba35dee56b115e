// What the page (web/page/pigmora-page.js) calls in the game: the state dump as JSON, the back
// key for the browser's back gesture, and where a widget or a world point is on the page (for
// tests that touch the canvas as a finger would).

#include <emscripten.h>

#include <nlohmann/json.hpp>

#include <string>

#include "engine/host/Automation.h"
#include "engine/host/StateDump.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/platform/Input.h"
#include "engine/runtime/Runtime.h"

namespace {

std::string g_answer;

// A logical-screen point (origin bottom-left, y up) in the canvas's CSS pixels, as "[x,y]".
const char* OnPage(Engine::Vector2 screen) {
  const Engine::RenderSystem* render = Engine::RenderSystem::Current();
  if (render == nullptr || render->Width() <= 0 || render->Height() <= 0) return "null";
  const Engine::Rect box = render->LetterboxInWindow();
  const float x = box.x + screen.x * box.width / static_cast<float>(render->Width());
  const float y =
      box.y + (static_cast<float>(render->Height()) - screen.y) * box.height / static_cast<float>(render->Height());
  g_answer = nlohmann::json::array({x, y}).dump();
  return g_answer.c_str();
}

}  // namespace

extern "C" {

// The same JSON as a script's "dump" of the current frame; "null" before the game runs.
EMSCRIPTEN_KEEPALIVE const char* pigmora_page_state() {
  g_answer = Engine::Runtime::HasCurrent() ? Engine::BuildStateDump(Engine::Runtime::Current()).dump() : "null";
  return g_answer.c_str();
}

// Where a script's click on `screen`.`field` ("MenuPage", "btnPlay") would press; "null" when
// the widget is not there.
EMSCRIPTEN_KEEPALIVE const char* pigmora_page_widget_point(const char* screen, const char* field) {
  const Engine::ClickTarget target = Engine::Automation::ResolveClick(screen, field);
  return target.found ? OnPage(target.point) : "null";
}

// A point of the playfield (world coordinates, the main camera); "null" without a camera.
EMSCRIPTEN_KEEPALIVE const char* pigmora_page_world_point(float x, float y) {
  const Engine::Camera* camera = Engine::Camera::Main();
  if (camera == nullptr) return "null";
  const Engine::Vector3 s = camera->WorldToScreenPoint({x, y, 0});
  return OnPage({s.x, s.y});
}

// The game clock's frame number, -1 before the game runs: cheap enough for every animation frame.
EMSCRIPTEN_KEEPALIVE double pigmora_page_frame() {
  return Engine::Runtime::HasCurrent() ? static_cast<double>(Engine::Runtime::Current().GetClock().FrameCount()) : -1;
}

// Pressed and released within the coming frame, as a quick tap of the Escape key.
EMSCRIPTEN_KEEPALIVE void pigmora_page_back() {
  Engine::Input& input = Engine::Input::Current();
  input.QueueKey(Engine::KeyCode::Escape, true);
  input.QueueKey(Engine::KeyCode::Escape, false);
}
}
