#include "designer/HintTemplateText.h"

#include "game/Levels/LevelAssetText.h"

namespace Tovik::Designer {

namespace {

std::string Position(const Engine::Vector3& p, const std::string& field) {
  using Tovik::Pigmora::AssetNumberText;
  return "[" + AssetNumberText(p.x, field) + ", " + AssetNumberText(p.y, field) + ", " + AssetNumberText(p.z, field) + "]";
}

}  // namespace

std::string HintTemplateText(const std::vector<Tovik::Pigmora::HintStep>& steps) {
  std::string infos, markers;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const std::string n = std::to_string(i);
    const std::string start = "Hint_" + n + "_StartPoint", end = "Hint_" + n + "_EndPoint";
    const std::string separator = i + 1 < steps.size() ? ",\n" : "\n";
    infos += "        {\"posStart\": \"" + start + "\", \"posEnd\": \"" + end + "\"}" + separator;
    markers += "    {\"name\": \"" + start + "\", \"position\": " + Position(steps[i].posStart, "step " + n + " start") + "},\n";
    markers += "    {\"name\": \"" + end + "\", \"position\": " + Position(steps[i].posEnd, "step " + n + " end") + "}" + separator;
  }
  std::string text = "{\n  \"name\": \"HintLevel\", \"position\": [0, 0, 0],\n  \"components\": [\n";
  if (steps.empty()) {
    text += "    {\"type\": \"HintComponent\", \"hintInfos\": []}\n  ],\n  \"children\": []\n}\n";
    return text;
  }
  text += "    {\"type\": \"HintComponent\", \"hintInfos\": [\n" + infos + "    ]}\n  ],\n";
  text += "  \"children\": [\n" + markers + "  ]\n}\n";
  return text;
}

}  // namespace Tovik::Designer
