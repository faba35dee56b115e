#pragma once
// Draws the particles of the ParticleSystem on the same object as part of the UI canvas, at
// the widget's place and in canvas units, so a screen's burst shows on that screen. (A particle
// system draws in the world on its own, beneath every screen.) The system simulates in local
// space and draws with its sprite; its own world drawing is switched off and this component
// steps it every late frame while the widget is active:
//
//   { "type": "ParticleSystem", "enabled": false, "playOnAwake": false, "sprite": "Images/UI/Sparkle",
//     "bursts": [{ "time": 0, "count": 24 }], ... },
//   { "type": "UiParticles" }

#include "engine/runtime/Subscription.h"
#include "engine/ui/Graphic.h"

namespace Engine {
class ParticleSystem;
}

namespace Tovik::Pigmora {

class UiParticles : public Engine::UI::Graphic {
 public:
  Engine::ParticleSystem* System() const { return _system; }

  // Throws when the object has no ParticleSystem.
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Paint(Engine::RenderContext& ctx, const Engine::UI::WidgetNode& node) override;

 private:
  Engine::ParticleSystem* _system = nullptr;
  Engine::Subscription _step;
};

}  // namespace Tovik::Pigmora
