#pragma once
// The clips of one sound type, loaded once from the type's folder.

#include <memory>
#include <vector>

#include "core/Contracts/Enumerators.h"
#include "engine/audio/AudioClip.h"

namespace Tovik::Pigmora {

using AudioClipList = std::vector<std::shared_ptr<Engine::AudioClip>>;

struct SoundTypeList {
  Enumerators::SoundType soundType = Enumerators::SoundType::CLICK;
  // Shared with the containers that play from it.
  std::shared_ptr<const AudioClipList> audioTypeClips = std::make_shared<const AudioClipList>();
};

}  // namespace Tovik::Pigmora
