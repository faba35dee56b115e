#pragma once
// A level's hint path: the swipe steps that solve it, each from the world position of one
// marker object to that of another, kept on a hint template object.

#include <vector>

#include "engine/scene/Component.h"
#include "game/Hints/HintInfo.h"

namespace Tovik::Pigmora {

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
