#pragma once
// A level's hint path: the swipe steps that solve it, each from the world position of one
// marker object to that of another, kept on a hint template object.

#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
class Transform;
}

namespace Tovik::Pigmora {

struct HintInfo {
  Engine::Transform* posStart = nullptr;
  Engine::Transform* posEnd = nullptr;
};

class HintComponent : public Engine::Component {
 public:
  const std::vector<HintInfo>& HintInfos() const { return _hintInfos; }
  void SetHintInfos(std::vector<HintInfo> infos) { _hintInfos = std::move(infos); }
  void SetAddHintInfo(HintInfo info) { _hintInfos.push_back(info); }
  void SetDeleTeHintInfo(int index);

  // Template field "hintInfos": [ { "posStart": path, "posEnd": path } ].
  void Load(const nlohmann::json& fields, Engine::TemplateContext& context) override;

 private:
  std::vector<HintInfo> _hintInfos;
};

}  // namespace Tovik::Pigmora
