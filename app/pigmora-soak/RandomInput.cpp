/*
 * Turns random rolls into gestures, laid out in _plan as one list of steps per frame, and plays
 * one entry per call through Engine::Input. A new gesture is chosen only once the plan has run
 * out, so a press gets its release before another gesture starts. Empty entries are frames without
 * input, used for idling and for holding a press. Every choice draws from one generator, so adding
 * or reordering a draw changes what follows for a given seed.
 */
#include "RandomInput.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/host/Automation.h"
#include "engine/platform/Input.h"
#include "engine/platform/KeyCode.h"

namespace Soak {

void RandomInput::Frame() {
  if (_next >= _plan.size()) {
    _plan.clear();
    _next = 0;
    // Idle most frames, as a player does; then one gesture.
    const int roll = Between(0, 99);
    // The rolls weigh choices, not frames: 70 idle, 12 tap, 11 drag, 5 click and 2 Escape in 100,
    // and one idle choice lasts up to 20 frames.
    if (roll < 70) {
      _plan.assign(static_cast<std::size_t>(Between(1, 20)), {});
    } else if (roll < 82) {
      StartTap(AnyPoint());
    } else if (roll < 93) {
      StartDrag();
    } else if (roll < 98) {
      if (!StartClick()) StartTap(AnyPoint());
    } else {
      _plan = {{{Step::Kind::EscapeDown, {}}}, {{Step::Kind::EscapeUp, {}}}};
      ++_escapes;
    }
  }
  if (_plan.empty()) return;
  Engine::Input& input = Engine::Input::Current();
  for (const Step& step : _plan[_next]) {
    switch (step.kind) {
      case Step::Kind::Move:
        input.QueuePointer(step.point);
        break;
      case Step::Kind::Press:
        input.QueuePointer(step.point);
        input.QueueMouseButton(0, true);
        break;
      case Step::Kind::Release:
        input.QueuePointer(step.point);
        input.QueueMouseButton(0, false);
        break;
      case Step::Kind::EscapeDown:
        input.QueueKey(Engine::KeyCode::Escape, true);
        break;
      case Step::Kind::EscapeUp:
        input.QueueKey(Engine::KeyCode::Escape, false);
        break;
    }
  }
  ++_next;
}

// Braces evaluate x before y, so the order of the two draws is fixed.
Engine::Vector2 RandomInput::AnyPoint() {
  // A little past every edge too: a finger slides off the screen.
  return {static_cast<float>(Between(-20, Engine::Screen::Width() + 20)),
          static_cast<float>(Between(-20, Engine::Screen::Height() + 20))};
}

void RandomInput::StartTap(Engine::Vector2 at) {
  _plan = {{{Step::Kind::Press, at}}};
  // Pads with empty frames: a draw of 3 gives size 4, the press and three held frames, and the
  // release comes fifth.
  _plan.resize(static_cast<std::size_t>(Between(1, 6)) + 1);
  _plan.push_back({{Step::Kind::Release, at}});
  ++_taps;
}

void RandomInput::StartDrag() {
  const Engine::Vector2 from = AnyPoint(), to = AnyPoint();
  const int frames = Between(2, 40);
  _plan = {{{Step::Kind::Press, from}}};
  for (int i = 1; i <= frames; ++i) {
    // With 4 frames t runs 0.25, 0.5, 0.75, 1, so the last move reaches the end point before the
    // release.
    const float t = static_cast<float>(i) / static_cast<float>(frames);
    _plan.push_back({{Step::Kind::Move, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}}});
  }
  // Now and then the finger stays down a while before it lets go.
  _plan.resize(_plan.size() + static_cast<std::size_t>(Between(0, 3) == 0 ? Between(1, 90) : 0));
  _plan.push_back({{Step::Kind::Release, to}});
  ++_drags;
}

bool RandomInput::StartClick() {
  // Buttons are the dump's fields with "visible" and "enabled".
  const nlohmann::ordered_json game = Engine::Automation::GameDump();
  std::vector<std::pair<std::string, std::string>> buttons;
  if (const auto screens = game.find("screens"); screens != game.end() && screens->is_object())
    for (const auto& [screen, fields] : screens->items())
      if (fields.is_object())
        for (const auto& [field, value] : fields.items())
          if (value.is_object() && value.value("visible", false) && value.value("enabled", false))
            buttons.emplace_back(screen, field);
  if (buttons.empty()) return false;
  const auto& [screen, field] = buttons[static_cast<std::size_t>(Between(0, static_cast<int>(buttons.size()) - 1))];
  const Engine::ClickTarget target = Engine::Automation::ResolveClick(screen, field);
  if (!target.found) return false;
  StartTap(target.point);
  // StartTap counted a tap; it is taken back so that this gesture counts once, as a click.
  --_taps;
  ++_clicks;
  return true;
}

}  // namespace Soak
