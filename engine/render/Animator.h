#pragma once
// Frame animations on the mesh renderer of its object. A state is a grid of frames over the
// renderer's texture (`columns` x `rows`, read left to right, top row first), shown at `fps`
// frames a second, looping or holding its last frame. The frames set the mesh's texture
// coordinates, so renderers that share one material still show frames of their own.
//
// Template fields: "states": { "<name>": { "columns", "rows", "frames" (default columns x
// rows), "fps", "loop" } }, "defaultState" (played at the start of its cycle when the object
// awakes; none: nothing plays until Play, and the mesh shows the first state's first frame).

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {

class MeshRenderer;

class Animator : public Component {
 public:
  struct State {
    std::string name;
    int columns = 1, rows = 1, frames = 1;
    float fps = 12.f;
    bool loop = true;
    float Length() const { return fps > 0 ? static_cast<float>(frames) / fps : 0.f; }
  };

  std::vector<State> states;

  // Starts `stateName` on `layer` at `normalizedTime` of its cycle (0 start, 1 end). Only
  // layer 0 exists; an unknown state or layer is logged and changes nothing.
  void Play(std::string_view stateName, int layer = 0, float normalizedTime = 0.f);
  // The playing state; null before the first Play.
  const State* CurrentState() const { return _state >= 0 ? &states[_state] : nullptr; }
  int CurrentFrame() const { return _frame; }
  // Time into the playing state as a fraction of its length (beyond 1 for a looping state).
  float NormalizedTime() const;
  // Advances by `deltaTime` seconds (every frame through the update stream).
  void Step(float deltaTime);

  void Load(const nlohmann::json& fields, TemplateContext& context) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowFrame(int frame);
  // The mesh's texture coordinates for `frame` of `state`.
  void ShowFrameOf(const State& state, int frame);

  std::string _defaultState;
  MeshRenderer* _renderer = nullptr;
  int _state = -1;
  float _time = 0.f;
  int _frame = -1;
  Subscription _tick;
};

}  // namespace Engine
