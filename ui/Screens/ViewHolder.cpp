#include "ui/Screens/ViewHolder.h"

#include <nlohmann/json.hpp>

#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Tovik::Pigmora {

namespace {

using Kind = ViewHolder::Kind;

const char* KindName(Kind kind) {
  switch (kind) {
    case Kind::Button:
      return "Button";
    case Kind::Text:
      return "Text";
    case Kind::Image:
      return "Image";
    case Kind::Slider:
      return "Slider";
    case Kind::Transform:
      return "Transform";
    case Kind::RectTransform:
      return "RectTransform";
    case Kind::Object:
      return "object";
    case Kind::Sprite:
      return "sprite";
    case Kind::Color:
      return "colour";
    case Kind::ParticleSystem:
      return "ParticleSystem";
    case Kind::LayoutElement:
      return "LayoutElement";
  }
  return "?";
}

// The component of `kind` on `object`, as the untyped pointer the field stores.
void* ComponentOf(Engine::SceneObject& object, Kind kind) {
  switch (kind) {
    case Kind::Button:
      return object.GetComponent<Engine::UI::Button>();
    case Kind::Text:
      return object.GetComponent<Engine::UI::Text>();
    case Kind::Image:
      return object.GetComponent<Engine::UI::Image>();
    case Kind::Slider:
      return object.GetComponent<Engine::UI::Slider>();
    case Kind::RectTransform:
      return object.GetComponent<Engine::UI::RectTransform>();
    case Kind::LayoutElement:
      return object.GetComponent<Engine::UI::LayoutElement>();
    case Kind::ParticleSystem:
      return object.GetComponent<Engine::ParticleSystem>();
    case Kind::Transform:
      return &object.GetTransform();
    case Kind::Object:
      return &object;
    case Kind::Sprite:
    case Kind::Color:
      return nullptr;
  }
  return nullptr;
}

// The object of the copy `value` names, holding what `kind` needs.
void* Resolve(const Engine::TemplateContext& ctx, const std::string& field, const nlohmann::json& value, Kind kind) {
  if (!value.is_string()) ctx.Fail(field, "must be the path of an object of the copy");
  const std::string path = value.get<std::string>();
  Engine::SceneObject* object = ctx.Object(field, path);
  void* target = ComponentOf(*object, kind);
  if (!target) ctx.Fail(field, "object '" + path + "' has no " + KindName(kind));
  return target;
}

std::shared_ptr<Engine::Sprite> ResolveSprite(const Engine::TemplateContext& ctx, const std::string& field,
                                              const nlohmann::json& value) {
  if (!value.is_string()) ctx.Fail(field, "must be the resource path of a sprite");
  auto sprite = Engine::Resources::Load<Engine::Sprite>(value.get<std::string>());
  if (!sprite) ctx.Fail(field, "no sprite '" + value.get<std::string>() + "' among the resources");
  return sprite;
}

Engine::Color ResolveColor(const Engine::TemplateContext& ctx, const std::string& field, const nlohmann::json& value) {
  Engine::Color c;
  if (value.is_string() && Engine::Color::FromHex(value.get<std::string>().c_str(), c)) return c;
  if (value.is_array() && (value.size() == 3 || value.size() == 4)) {
    float parts[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < value.size(); ++i) {
      if (!value[i].is_number()) ctx.Fail(field, "must hold numbers");
      parts[i] = value[i].get<float>();
    }
    return {parts[0], parts[1], parts[2], parts[3]};
  }
  ctx.Fail(field, "must be a colour: \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]");
}

// Stores one resolved entry into a single field or appends it to an array field.
template <class T>
void Store(void* target, bool isArray, void* value) {
  if (isArray)
    static_cast<std::vector<T*>*>(target)->push_back(static_cast<T*>(value));
  else
    *static_cast<T**>(target) = static_cast<T*>(value);
}

void StoreComponent(const ViewHolder::Field& f, void* value) {
  switch (f.kind) {
    case Kind::Button:
      Store<Engine::UI::Button>(f.target, f.isArray, value);
      break;
    case Kind::Text:
      Store<Engine::UI::Text>(f.target, f.isArray, value);
      break;
    case Kind::Image:
      Store<Engine::UI::Image>(f.target, f.isArray, value);
      break;
    case Kind::Slider:
      Store<Engine::UI::Slider>(f.target, f.isArray, value);
      break;
    case Kind::RectTransform:
      Store<Engine::UI::RectTransform>(f.target, f.isArray, value);
      break;
    case Kind::LayoutElement:
      Store<Engine::UI::LayoutElement>(f.target, f.isArray, value);
      break;
    case Kind::ParticleSystem:
      Store<Engine::ParticleSystem>(f.target, f.isArray, value);
      break;
    case Kind::Transform:
      Store<Engine::Transform>(f.target, f.isArray, value);
      break;
    case Kind::Object:
      Store<Engine::SceneObject>(f.target, f.isArray, value);
      break;
    case Kind::Sprite:
    case Kind::Color:
      break;
  }
}

void ClearArray(const ViewHolder::Field& f) {
  switch (f.kind) {
    case Kind::Button:
      static_cast<std::vector<Engine::UI::Button*>*>(f.target)->clear();
      break;
    case Kind::Text:
      static_cast<std::vector<Engine::UI::Text*>*>(f.target)->clear();
      break;
    case Kind::Image:
      static_cast<std::vector<Engine::UI::Image*>*>(f.target)->clear();
      break;
    case Kind::Slider:
      static_cast<std::vector<Engine::UI::Slider*>*>(f.target)->clear();
      break;
    case Kind::Transform:
      static_cast<std::vector<Engine::Transform*>*>(f.target)->clear();
      break;
    case Kind::Object:
      static_cast<std::vector<Engine::SceneObject*>*>(f.target)->clear();
      break;
    case Kind::ParticleSystem:
      static_cast<std::vector<Engine::ParticleSystem*>*>(f.target)->clear();
      break;
    default:
      break;
  }
}

template <class T>
const std::vector<T*>& ArrayOf(const ViewHolder::Field& f) {
  return *static_cast<const std::vector<T*>*>(f.target);
}

// Entry `index` of a single (index 0) or array field holding T pointers.
template <class T>
T* Entry(const ViewHolder::Field& f, std::size_t index) {
  return f.isArray ? ArrayOf<T>(f)[index] : *static_cast<T* const*>(f.target);
}

Engine::SceneObject* ObjectOfEntry(const Engine::Component* component) {
  return component ? &component->Object() : nullptr;
}

}  // namespace

const ViewHolder::Field* ViewHolder::FindField(std::string_view name) const {
  for (const auto& f : _fields)
    if (f.name == name) return &f;
  return nullptr;
}

std::size_t ViewHolder::CountOf(const Field& f) {
  if (!f.isArray) return 1;
  switch (f.kind) {
    case Kind::Button:
      return ArrayOf<Engine::UI::Button>(f).size();
    case Kind::Text:
      return ArrayOf<Engine::UI::Text>(f).size();
    case Kind::Image:
      return ArrayOf<Engine::UI::Image>(f).size();
    case Kind::Slider:
      return ArrayOf<Engine::UI::Slider>(f).size();
    case Kind::Transform:
      return ArrayOf<Engine::Transform>(f).size();
    case Kind::Object:
      return ArrayOf<Engine::SceneObject>(f).size();
    case Kind::ParticleSystem:
      return ArrayOf<Engine::ParticleSystem>(f).size();
    default:
      return 0;
  }
}

Engine::SceneObject* ViewHolder::ObjectOf(const Field& f, std::size_t index) {
  if (index >= CountOf(f)) return nullptr;
  switch (f.kind) {
    case Kind::Button:
      return ObjectOfEntry(Entry<Engine::UI::Button>(f, index));
    case Kind::Text:
      return ObjectOfEntry(Entry<Engine::UI::Text>(f, index));
    case Kind::Image:
      return ObjectOfEntry(Entry<Engine::UI::Image>(f, index));
    case Kind::Slider:
      return ObjectOfEntry(Entry<Engine::UI::Slider>(f, index));
    case Kind::RectTransform:
      return ObjectOfEntry(Entry<Engine::UI::RectTransform>(f, index));
    case Kind::LayoutElement:
      return ObjectOfEntry(Entry<Engine::UI::LayoutElement>(f, index));
    case Kind::ParticleSystem:
      return ObjectOfEntry(Entry<Engine::ParticleSystem>(f, index));
    case Kind::Transform: {
      Engine::Transform* t = Entry<Engine::Transform>(f, index);
      return t ? &t->Object() : nullptr;
    }
    case Kind::Object:
      return Entry<Engine::SceneObject>(f, index);
    case Kind::Sprite:
    case Kind::Color:
      return nullptr;
  }
  return nullptr;
}

void ViewHolder::Load(const nlohmann::json& fields, Engine::TemplateContext& ctx) {
  auto recordIt = fields.find(_recordName);
  if (recordIt == fields.end() || !recordIt->is_object()) ctx.Fail(_recordName, "the record is not set");
  for (const Field& f : _fields) {
    const std::string qualified = _recordName + "." + f.name;
    // Nested records: "starsInfo.sliderStarTimers".
    const nlohmann::json* node = &*recordIt;
    std::string_view rest = f.name;
    while (true) {
      const std::size_t dot = rest.find('.');
      const std::string part(rest.substr(0, dot));
      auto it = node->find(part);
      if (it == node->end() || it->is_null()) ctx.Fail(qualified, "is not set");
      node = &*it;
      if (dot == std::string_view::npos) break;
      if (!node->is_object()) ctx.Fail(qualified, "must be a record (a JSON object)");
      rest = rest.substr(dot + 1);
    }
    if (f.kind == Kind::Color) {
      *static_cast<Engine::Color*>(f.target) = ResolveColor(ctx, qualified, *node);
    } else if (f.kind == Kind::Sprite) {
      *static_cast<std::shared_ptr<Engine::Sprite>*>(f.target) = ResolveSprite(ctx, qualified, *node);
    } else if (f.isArray) {
      if (!node->is_array()) ctx.Fail(qualified, "must be a list of object paths");
      ClearArray(f);
      for (std::size_t i = 0; i < node->size(); ++i)
        StoreComponent(f, Resolve(ctx, qualified + "[" + std::to_string(i) + "]", (*node)[i], f.kind));
    } else {
      StoreComponent(f, Resolve(ctx, qualified, *node, f.kind));
    }
  }
}

void ViewHolder::Add(std::string name, Kind kind, bool isArray, void* target) {
  _fields.push_back({std::move(name), kind, isArray, target});
}

void ViewHolder::Bind(std::string n, Engine::UI::Button*& f) { Add(std::move(n), Kind::Button, false, &f); }
void ViewHolder::Bind(std::string n, Engine::UI::Text*& f) { Add(std::move(n), Kind::Text, false, &f); }
void ViewHolder::Bind(std::string n, Engine::UI::Image*& f) { Add(std::move(n), Kind::Image, false, &f); }
void ViewHolder::Bind(std::string n, Engine::UI::Slider*& f) { Add(std::move(n), Kind::Slider, false, &f); }
void ViewHolder::Bind(std::string n, Engine::UI::RectTransform*& f) {
  Add(std::move(n), Kind::RectTransform, false, &f);
}
void ViewHolder::Bind(std::string n, Engine::UI::LayoutElement*& f) {
  Add(std::move(n), Kind::LayoutElement, false, &f);
}
void ViewHolder::Bind(std::string n, Engine::Transform*& f) { Add(std::move(n), Kind::Transform, false, &f); }
void ViewHolder::Bind(std::string n, Engine::SceneObject*& f) { Add(std::move(n), Kind::Object, false, &f); }
void ViewHolder::Bind(std::string n, Engine::ParticleSystem*& f) { Add(std::move(n), Kind::ParticleSystem, false, &f); }
void ViewHolder::Bind(std::string n, std::shared_ptr<Engine::Sprite>& f) { Add(std::move(n), Kind::Sprite, false, &f); }
void ViewHolder::Bind(std::string n, Engine::Color& f) { Add(std::move(n), Kind::Color, false, &f); }
void ViewHolder::Bind(std::string n, std::vector<Engine::UI::Button*>& f) { Add(std::move(n), Kind::Button, true, &f); }
void ViewHolder::Bind(std::string n, std::vector<Engine::UI::Text*>& f) { Add(std::move(n), Kind::Text, true, &f); }
void ViewHolder::Bind(std::string n, std::vector<Engine::UI::Image*>& f) { Add(std::move(n), Kind::Image, true, &f); }
void ViewHolder::Bind(std::string n, std::vector<Engine::UI::Slider*>& f) { Add(std::move(n), Kind::Slider, true, &f); }
void ViewHolder::Bind(std::string n, std::vector<Engine::Transform*>& f) {
  Add(std::move(n), Kind::Transform, true, &f);
}
void ViewHolder::Bind(std::string n, std::vector<Engine::SceneObject*>& f) {
  Add(std::move(n), Kind::Object, true, &f);
}
void ViewHolder::Bind(std::string n, std::vector<Engine::ParticleSystem*>& f) {
  Add(std::move(n), Kind::ParticleSystem, true, &f);
}

}  // namespace Tovik::Pigmora
