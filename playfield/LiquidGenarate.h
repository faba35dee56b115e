#pragma once
// A drop generator: when its object starts, it scatters `_numLiquid` copies of its template
// over a `_width` x `_height` rectangle around the world origin and keeps them as children.
// The copies belong to no playfield.
//
// Template fields: "_numLiquid" (10), "_width" (1), "_height" (1), "template" (template path).

#include <memory>

#include "engine/scene/Component.h"

namespace Engine {
class Template;
}

class LiquidGenarate : public Engine::Component {
 public:
  int _numLiquid = 10;
  float _width = 1;
  float _height = 1;
  std::shared_ptr<const Engine::Template> liquidTemplate;

  void Start() override;
  void Load(const nlohmann::json& fields, Engine::TemplateContext& context) override;
};
