/*
 * Stores material properties in small name-and-value lists, builds materials from JSON and makes
 * the quad and circle meshes. Setters overwrite a value in place or append it, and nothing is
 * removed, so a property keeps its index for good. The header's accessors that skip the name
 * lookup rely on this, using indices noted here when a property is added. FromJson starts from a
 * default material and passes properties through the same setters, so loaded materials keep the
 * same order rules. Both mesh builders finish by calling RecalculateBounds, which stores the
 * height range.
 */
#include "engine/render/Material.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/render/Mesh.h"
#include "engine/render/RenderFields.h"
#include "engine/render/Texture.h"
#include "engine/scene/Resources.h"

namespace Engine {

namespace {
// Linear search by exact name. The returned pointer goes into the vector, so use it before
// anything is appended, since growth may move the elements.
template <class T>
T* FindIn(std::vector<std::pair<std::string, T>>& list, std::string_view key) {
  for (auto& [k, v] : list)
    if (k == key) return &v;
  return nullptr;
}
template <class T>
const T* FindIn(const std::vector<std::pair<std::string, T>>& list, std::string_view key) {
  for (const auto& [k, v] : list)
    if (k == key) return &v;
  return nullptr;
}
}  // namespace

// Adding "_Color" first keeps _colors from being empty and puts this colour at index 0, which
// MainColor and SetMainColor read through front().
Material::Material() { SetColor("_Color", Color::White()); }
// Delegates so that "_Color" is in place here too.
Material::Material(Shader s) : Material() { shader = s; }

void Material::SetColor(std::string_view p, Color c) {
  if (auto* v = FindIn(_colors, p)) {
    *v = c;
    return;
  }
  // The size before the append is the index the new entry will get: with only "_Color" stored,
  // "_BottomColor" gets slot 1. An index survives vector growth and copying the material, where a
  // pointer would not.
  if (p == "_BottomColor") _bottomColorSlot = static_cast<int>(_colors.size());
  _colors.emplace_back(std::string(p), c);
}
Color Material::GetColor(std::string_view p) const {
  const auto* v = FindIn(_colors, p);
  return v ? *v : Color::Clear();
}
void Material::SetFloat(std::string_view p, float value) {
  if (auto* v = FindIn(_floats, p))
    *v = value;
  else
    _floats.emplace_back(std::string(p), value);
}
float Material::GetFloat(std::string_view p) const {
  const auto* v = FindIn(_floats, p);
  return v ? *v : 0.f;
}
// A null texture is stored like any other, so HasProperty then reports true while GetTexture
// returns null.
void Material::SetTexture(std::string_view p, std::shared_ptr<Texture> t) {
  if (auto* v = FindIn(_textures, p)) {
    *v = std::move(t);
    return;
  }
  if (p == "_MainTex") _mainTextureSlot = static_cast<int>(_textures.size());
  _textures.emplace_back(std::string(p), std::move(t));
}
// Adding the slot makes the property exist with value 0, so HasProperty is true from then on.
int Material::FloatSlot(std::string_view p) {
  for (std::size_t i = 0; i < _floats.size(); ++i)
    if (_floats[i].first == p) return static_cast<int>(i);
  _floats.emplace_back(std::string(p), 0.f);
  return static_cast<int>(_floats.size() - 1);
}
std::shared_ptr<Texture> Material::GetTexture(std::string_view p) const {
  const auto* v = FindIn(_textures, p);
  return v ? *v : nullptr;
}
bool Material::HasProperty(std::string_view p) const {
  return FindIn(_colors, p) || FindIn(_floats, p) || FindIn(_textures, p);
}

const char* ToString(Material::Shader shader) { return shader == Material::Shader::Gradient ? "Gradient" : "Unlit"; }

std::shared_ptr<Material> Material::FromJson(const nlohmann::json& j, const std::string& where) {
  // Always throws, so the code after a failed check can rely on that check. A bad colour in
  // "a.mat" reads: a.mat: field 'colors._Color': is not a colour.
  auto fail = [&](const std::string& field, const std::string& problem) {
    throw std::runtime_error(where + ": field '" + field + "': " + problem);
  };
  if (!j.is_object()) throw std::runtime_error(where + ": a material must be a JSON object");
  // Keys absent from the JSON keep the defaults: Unlit, alpha blending and a white "_Color".
  auto m = std::make_shared<Material>();
  // Unlike the other fields, a name of the wrong type is ignored rather than reported.
  if (auto it = j.find("name"); it != j.end() && it->is_string()) m->name = it->get<std::string>();
  if (auto it = j.find("shader"); it != j.end()) {
    const std::string s = it->is_string() ? it->get<std::string>() : "";
    if (s == "Unlit")
      m->shader = Shader::Unlit;
    else if (s == "Gradient")
      m->shader = Shader::Gradient;
    else
      fail("shader", "must be \"Unlit\" or \"Gradient\"");
  }
  if (auto it = j.find("blend"); it != j.end()) {
    const std::string s = it->is_string() ? it->get<std::string>() : "";
    if (s == "alpha")
      m->blend = BlendMode::Alpha;
    else if (s == "additive")
      m->blend = BlendMode::Additive;
    else if (s == "multiply")
      m->blend = BlendMode::Multiply;
    else if (s == "opaque")
      m->blend = BlendMode::Opaque;
    else
      fail("blend", "must be alpha, additive, multiply or opaque");
  }
  if (auto it = j.find("colors"); it != j.end()) {
    if (!it->is_object()) fail("colors", "must be an object");
    for (auto c = it->begin(); c != it->end(); ++c) {
      Color color;
      if (!ParseColor(c.value(), color)) fail("colors." + c.key(), "is not a colour");
      // "_Color" already exists, so it is overwritten at index 0 wherever it stands in the JSON.
      m->SetColor(c.key(), color);
    }
  }
  if (auto it = j.find("floats"); it != j.end()) {
    if (!it->is_object()) fail("floats", "must be an object");
    for (auto c = it->begin(); c != it->end(); ++c) {
      if (!c.value().is_number()) fail("floats." + c.key(), "must be a number");
      m->SetFloat(c.key(), c.value().get<float>());
    }
  }
  if (auto it = j.find("textures"); it != j.end()) {
    if (!it->is_object()) fail("textures", "must be an object");
    for (auto c = it->begin(); c != it->end(); ++c) {
      if (!c.value().is_string()) fail("textures." + c.key(), "must be a resource path");
      auto tex = Resources::Load<Texture>(c.value().get<std::string>());
      if (!tex) fail("textures." + c.key(), "no texture '" + c.value().get<std::string>() + "'");
      m->SetTexture(c.key(), std::move(tex));
    }
  }
  return m;
}

std::shared_ptr<Mesh> Mesh::Quad(float w, float h) {
  auto m = std::make_shared<Mesh>();
  m->vertices = {{-w / 2, -h / 2, 0}, {w / 2, -h / 2, 0}, {w / 2, h / 2, 0}, {-w / 2, h / 2, 0}};
  // v runs down, so the bottom corners, which come first, take v = 1 and the top ones v = 0.
  m->uv = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  // Two counter-clockwise triangles (y up) sharing the diagonal from bottom-left to top-right.
  m->triangles = {0, 1, 2, 0, 2, 3};
  m->RecalculateBounds();
  return m;
}

std::shared_ptr<Mesh> Mesh::Circle(float radius, int segments) {
  auto m = std::make_shared<Mesh>();
  // Fewer than three segments would enclose no area.
  segments = std::max(3, segments);
  m->vertices.push_back({0, 0, 0});
  m->uv.push_back({0.5f, 0.5f});
  for (int i = 0; i < segments; ++i) {
    const float a = 2.f * Mathf::PI * static_cast<float>(i) / static_cast<float>(segments);
    m->vertices.push_back({std::cos(a) * radius, std::sin(a) * radius, 0});
    m->uv.push_back({0.5f + 0.5f * std::cos(a), 0.5f - 0.5f * std::sin(a)});
    // Vertex 0 is the centre, so rim vertex i sits at index 1 + i. The modulo closes the fan: with
    // 4 segments the last triangle is 0, 4, 1.
    m->triangles.insert(m->triangles.end(), {0, 1 + i, 1 + (i + 1) % segments});
  }
  m->RecalculateBounds();
  return m;
}

// Call again after changing vertices, as the stored range does not follow them.
void Mesh::RecalculateBounds() {
  if (vertices.empty()) {
    _minY = _maxY = 0;
    return;
  }
  // Starting from a real vertex rather than 0 keeps the range right for a mesh wholly above or
  // below y = 0.
  _minY = _maxY = vertices[0].y;
  for (const auto& v : vertices) {
    _minY = std::min(_minY, v.y);
    _maxY = std::max(_maxY, v.y);
  }
}

}  // namespace Engine
