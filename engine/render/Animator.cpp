/*
 * Plays sprite sheet animations by moving a quad's texture coordinates from cell to cell. Load
 * fills the states, Awake finds the renderer and starts the default state, and OnEnable subscribes
 * Step to the update stream until OnDisable. Play and Step both work on _time, the seconds into
 * the current state, from which the frame number is worked out anew each time.
 */
#include "engine/render/Animator.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Frames.h"
#include "engine/runtime/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

namespace Engine {

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
  if (layer != 0) {
    Log::Warning("Animator on '" + Object().Name() + "': no layer " + std::to_string(layer));
    return;
  }
  const auto it = std::find_if(states.begin(), states.end(), [&](const State& s) { return s.name == stateName; });
  if (it == states.end()) {
    Log::Warning("Animator on '" + Object().Name() + "': no state '" + std::string(stateName) + "'");
    return;
  }
  _state = static_cast<int>(it - states.begin());
  // With 8 frames at 8 fps a cycle lasts 1 second, so a normalizedTime of 0.5 gives 0.5 seconds,
  // and Step(0) shows frame 4 at once.
  _time = std::max(0.f, normalizedTime) * it->Length();
  // Forces a redraw: the new state may start on the same frame number as the old one, and Step
  // would otherwise skip it.
  _frame = -1;
  Step(0);
}

float Animator::NormalizedTime() const {
  const State* s = CurrentState();
  return s && s->Length() > 0 ? _time / s->Length() : 0.f;
}

void Animator::Step(float deltaTime) {
  const State* s = CurrentState();
  if (!s || s->frames <= 0) return;
  _time += deltaTime;
  int frame = static_cast<int>(std::floor(_time * s->fps));
  // _time is not wrapped, so the frame is: with 8 frames, a raw 9 becomes 1 when looping and is
  // held at 7 otherwise.
  frame = s->loop ? frame % s->frames : std::min(frame, s->frames - 1);
  if (frame != _frame) ShowFrame(frame);
}

void Animator::ShowFrame(int frame) {
  _frame = frame;
  ShowFrameOf(states[_state], frame);
}

void Animator::ShowFrameOf(const State& s, int frame) {
  if (!_renderer || !_renderer->mesh || _renderer->mesh->vertices.size() != 4) return;
  const float du = 1.f / static_cast<float>(s.columns), dv = 1.f / static_cast<float>(s.rows);
  // In a sheet of 4 x 2, frame 5 is column 1 of row 1, giving u0 0.25 and v0 0.5.
  const float u0 = static_cast<float>(frame % s.columns) * du, v0 = static_cast<float>(frame / s.columns) * dv;
  auto& uv = _renderer->mesh->uv;
  uv.resize(4);
  // The quad's corners: bottom-left, bottom-right, top-right, top-left (v grows downwards).
  uv[0] = {u0, v0 + dv};
  uv[1] = {u0 + du, v0 + dv};
  uv[2] = {u0 + du, v0};
  uv[3] = {u0, v0};
}

void Animator::Awake() {
  _renderer = Object().GetComponent<MeshRenderer>();
  if (!_defaultState.empty())
    Play(_defaultState);
  else if (!states.empty())
    ShowFrameOf(states.front(), 0);  // until the first Play: a sheet of frames never shows whole
}

void Animator::OnEnable() {
  // A second subscription would advance the time twice per frame.
  if (Runtime::HasCurrent() && !_tick.IsActive()) _tick = Frames::EveryUpdate([this] { Step(Frames::DeltaTime()); });
}

// _state and _time stay, so enabling again resumes where the animation stopped.
void Animator::OnDisable() { _tick.Dispose(); }

void Animator::Load(const nlohmann::json& f, TemplateContext& ctx) {
  if (auto it = f.find("states"); it != f.end()) {
    if (!it->is_object()) ctx.Fail("states", "must be an object of named states");
    states.clear();
    // Keys come in sorted order, so states.front() is the name that sorts first, not the first one
    // written.
    for (auto s = it->begin(); s != it->end(); ++s) {
      if (!s.value().is_object()) ctx.Fail("states." + s.key(), "must be an object");
      State state;
      state.name = s.key();
      state.columns = ctx.Int(s.value(), "columns", state.columns);
      state.rows = ctx.Int(s.value(), "rows", state.rows);
      state.frames = ctx.Int(s.value(), "frames", state.columns * state.rows);
      state.fps = ctx.Float(s.value(), "fps", state.fps);
      state.loop = ctx.Bool(s.value(), "loop", state.loop);
      if (state.columns < 1 || state.rows < 1) ctx.Fail("states." + s.key(), "columns and rows must be 1 or more");
      if (state.frames < 1 || state.frames > state.columns * state.rows)
        ctx.Fail("states." + s.key(), "frames must be from 1 to columns x rows");
      if (!(state.fps > 0)) ctx.Fail("states." + s.key(), "fps must be more than 0");
      states.push_back(std::move(state));
    }
  }
  _defaultState = ctx.String(f, "defaultState", _defaultState);
  if (!_defaultState.empty() &&
      std::none_of(states.begin(), states.end(), [&](const State& s) { return s.name == _defaultState; }))
    ctx.Fail("defaultState", "names no state '" + _defaultState + "'");
}

}  // namespace Engine
