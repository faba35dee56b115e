#pragma once
// Template field readers of the render module (also handy for the UI module's components).
// Colours are "#RRGGBB", "#RRGGBBAA" or [r, g, b] / [r, g, b, a] with components 0..1.

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/render/RenderTypes.h"

namespace Engine {

class TemplateContext;
class Sprite;
class Texture;
class Material;

// Parses a colour value; false when it is not one.
bool ParseColor(const nlohmann::json& value, Color& out);
Color ReadColor(const nlohmann::json& fields, const std::string& name, Color fallback, TemplateContext& context);
Vector2 ReadVector2(const nlohmann::json& fields, const std::string& name, Vector2 fallback, TemplateContext& context);
Vector3 ReadVector3(const nlohmann::json& fields, const std::string& name, Vector3 fallback, TemplateContext& context);
// A sprite by resource path ("Images/Drop"); absent field: `fallback`; a path that does not
// resolve fails naming the field.
std::shared_ptr<Sprite> ReadSprite(const nlohmann::json& fields, const std::string& name,
                                   std::shared_ptr<Sprite> fallback, TemplateContext& context);
// A material by resource path ("Materials/Ground", a .mat JSON file) or inline object
// ({ "shader": "Gradient", "colors": { "_Color": "#..." } }).
std::shared_ptr<Material> ReadMaterial(const nlohmann::json& fields, const std::string& name,
                                       std::shared_ptr<Material> fallback, TemplateContext& context);
BlendMode ReadBlendMode(const nlohmann::json& fields, const std::string& name, BlendMode fallback,
                        TemplateContext& context);

}  // namespace Engine
