#pragma once
// The particle effects a drop plays when it is recoloured.

#include <vector>

namespace Engine {
class ParticleSystem;
}

struct EffectsStruct {
  bool isParticleEffect = false;
  std::vector<Engine::ParticleSystem*> particleEffects;
};
