#pragma once
// Materials: a shader kind, a blend mode and named properties (colours, floats, textures).
//
// Shaders:
//   "Unlit"     texture `_MainTex` (none: white) x `_Color` x vertex colour
//   "Gradient"  vertical two-colour gradient over the mesh's height: `_BottomColor` at the
//               bottom, `_Color` at the top (the playfield ground), times `_MainTex`
// Loaded from "<path>.mat" (JSON):
//   { "shader": "Gradient", "blend": "alpha", "colors": { "_Color": "#3050A0", "_BottomColor": "#102040" },
//     "floats": { "_Length": 1 }, "textures": { "_MainTex": "Images/Ground" } }
// A missing colour reads as transparent black, a missing float as 0 (HasProperty tells).

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/render/RenderTypes.h"

namespace Engine {

class Texture;

class Material {
 public:
  enum class Shader { Unlit, Gradient };

  Material();
  explicit Material(Shader shader);

  std::string name;
  Shader shader = Shader::Unlit;
  BlendMode blend = BlendMode::Alpha;

  void SetColor(std::string_view property, Color color);
  Color GetColor(std::string_view property) const;
  void SetFloat(std::string_view property, float value);
  float GetFloat(std::string_view property) const;
  void SetTexture(std::string_view property, std::shared_ptr<Texture> texture);
  std::shared_ptr<Texture> GetTexture(std::string_view property) const;
  bool HasProperty(std::string_view property) const;
  // A float property set every frame without a lookup by name: find (or add) its slot once,
  // then set through the slot. Slots stay valid for the material's life.
  int FloatSlot(std::string_view property);
  void SetFloatAt(int slot, float value) { _floats[static_cast<std::size_t>(slot)].second = value; }

  // "_Color", "_BottomColor" and "_MainTex", read every frame without a lookup by name:
  // "_Color" is always the first colour, and the others' places are noted when they are added
  // (properties are never removed).
  Color MainColor() const { return _colors.front().second; }
  void SetMainColor(Color c) { _colors.front().second = c; }
  Color BottomColor() const { return _bottomColorSlot >= 0 ? _colors[_bottomColorSlot].second : Color::Clear(); }
  const Texture* MainTexture() const {
    return _mainTextureSlot >= 0 ? _textures[_mainTextureSlot].second.get() : nullptr;
  }

  std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

  // From the JSON form above; `where` names the file in errors (std::runtime_error).
  static std::shared_ptr<Material> FromJson(const nlohmann::json& json, const std::string& where);

 private:
  std::vector<std::pair<std::string, Color>> _colors;
  std::vector<std::pair<std::string, float>> _floats;
  std::vector<std::pair<std::string, std::shared_ptr<Texture>>> _textures;
  int _bottomColorSlot = -1, _mainTextureSlot = -1;
};

const char* ToString(Material::Shader shader);

}  // namespace Engine
