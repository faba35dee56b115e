#pragma once
// The flight of one butterfly released by a recoloured drop: it drifts away from the vertical
// line x = 0 on the side it starts (to the right when exactly on it), a little at random,
// while rising towards the camera; it flaps from a random point of its wing cycle.
//
// Our transforms turn about z only: the butterfly's head (its picture's up) turns along its
// drift, its wings facing the camera.
//
// Template fields: "zSpeed" (-5), "speed" (2), "smoothness" (0.5), "randomness" (0.2), "anim"
// (path of the object with the Animator).

#include "engine/runtime/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class Animator;
}

class ButterflyCourse : public Engine::Component {
 public:
  static constexpr const char* kFlapState = "Butterfly_anim";

  float zSpeed = -5.f;
  float speed = 2.f;
  float smoothness = 0.5f;
  float randomness = 0.2f;
  Engine::Animator* anim = nullptr;
  Engine::Vector3 currentVelocity{};
  Engine::Vector3 dir{};

  // One frame of flight.
  void Fly(float deltaTime);

  void Load(const nlohmann::json& fields, Engine::TemplateContext& context) override;
  // The course is set when the butterfly starts, where its drop placed it.
  void Start() override;
  void OnDisable() override;

 private:
  Engine::Subscription _frames;
};
