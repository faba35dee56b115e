/*
 * Fills a rectangle with randomly placed template copies once, at start, after Load has read the
 * count, size and template.
 */
#include "playfield/LiquidGenarate.h"

#include <nlohmann/json.hpp>

#include "engine/runtime/Frames.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

void LiquidGenarate::Start() {
  if (!liquidTemplate) return;
  for (int k = 0; k < _numLiquid; ++k) {
    Engine::SceneObject* copy = liquidTemplate->Instantiate(nullptr);
    const float u = Engine::Frames::Rng().Range(-1.0f, 1.0f);
    const float v = Engine::Frames::Rng().Range(-1.0f, 1.0f);
    // The random factors span -1 to 1, so halving the size keeps copies inside the rectangle:
    // width 4 and u = -0.5 give x = -1. The copy has no parent yet, so this is a world position.
    copy->GetTransform().SetPosition({u * _width * 0.5f, v * _height * 0.5f, 0});
    copy->SetParent(&Object(), true);
  }
}

void LiquidGenarate::Load(const nlohmann::json& fields, Engine::TemplateContext& context) {
  _numLiquid = context.Int(fields, "_numLiquid", _numLiquid);
  _width = context.Float(fields, "_width", _width);
  _height = context.Float(fields, "_height", _height);
  if (auto path = context.String(fields, "template", ""); !path.empty()) {
    liquidTemplate = Engine::Resources::LoadTemplate(path);
    if (!liquidTemplate) context.Fail("template", "no template '" + path + "'");
  }
}
