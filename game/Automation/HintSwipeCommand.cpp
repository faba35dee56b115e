/*
 * Replays the hint step on show as a mouse drag queued into the engine's input. Definition pairs a
 * check of the script's value with Start, which picks the camera and the two end points and
 * returns a step function. That function takes the frame number and returns true until the frame
 * that releases the button.
 */
#include "game/Automation/HintSwipeCommand.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "core/App/GameClient.h"
#include "core/Contracts/IGameManager.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Log.h"
#include "engine/scene/Transform.h"
#include "game/GameController.h"
#include "game/HintController.h"
#include "game/Hints/HintInfo.h"
#include "playfield/Liquid.h"

namespace Tovik::Pigmora::HintSwipeCommand {

namespace {

void PointAt(const Engine::Camera& camera, Engine::Vector3 world) {
  // Projected anew on each call, so the drag follows a camera that moves meanwhile.
  const Engine::Vector3 screen = camera.WorldToScreenPoint(world);
  Engine::Input::Current().QueuePointer({screen.x, screen.y});
}

Engine::CustomScriptCommand::Step Start() {
  const GameController* controller =
      GameClient::HasInstance() ? GameClient::Get<IGameManager>()->GameController() : nullptr;
  const HintInfo* step = controller ? controller->HintController()->CurrentStep() : nullptr;
  // Covers a missing game client, a missing controller and no current step alike.
  if (!step) {
    Engine::Log::Info(kNoHintLine);
    return nullptr;
  }
  // The playfield reads the pointer through its own camera.
  const Engine::Camera* camera = controller->Liquid()->cam ? controller->Liquid()->cam : Engine::Camera::Main();
  if (!camera) throw std::runtime_error("hintSwipe: no camera to put the hint's points on the screen");
  // The points are copied, so the drag no longer needs the hint step. The camera is kept by
  // pointer and must outlive the drag.
  const Engine::Vector3 from = step->posStart->Position();
  const Engine::Vector3 to = step->posEnd->Position();
  return [camera, from, to](int frame) {
    Engine::Input& input = Engine::Input::Current();
    if (frame == 0) {
      // The pointer is moved before the press, so that the press lands on the start point.
      PointAt(*camera, from);
      input.QueueMouseButton(0, true);
      return true;
    }
    if (frame < kDragFrames) {
      // The cast avoids integer division: frame 3 of 12 gives 0.25, a quarter of the way.
      PointAt(*camera, Engine::Vector3::Lerp(from, to, static_cast<float>(frame) / kDragFrames));
      return true;
    }
    PointAt(*camera, to);
    input.QueueMouseButton(0, false);
    return false;
  };
}

}  // namespace

Engine::CustomScriptCommand Definition() {
  Engine::CustomScriptCommand command;
  // Only the JSON boolean passes; the number 1 is refused.
  command.check = [](const nlohmann::json& value) -> std::string { return value == true ? "" : "must be true"; };
  command.start = [](const nlohmann::json&) { return Start(); };
  return command;
}

}  // namespace Tovik::Pigmora::HintSwipeCommand
