/*
 * Resolves the fields a screen's holder has bound into live widgets, sprites and colours, and
 * answers lookups on them. Each field keeps a variant holding the address of its target, and
 * std::visit picks the handling by the kind held. Load walks the JSON record and writes through
 * those addresses; FindField, CountOf and ObjectOf later read the same table. Binding must
 * therefore be finished before Load runs.
 */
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

using ViewFields::Many;
using ViewFields::One;
using ViewFields::Widgets;

// Merges several lambdas into one visitor. Where both a Many<T> lambda and a `const auto&` lambda
// fit, the more specialised Many<T> one is chosen, so the generic one acts as the fallback.
template <class... Visitors>
struct Overloaded : Visitors... {
  using Visitors::operator()...;
};
template <class... Visitors>
Overloaded(Visitors...) -> Overloaded<Visitors...>;

// What a field of type T takes from `object`: the object itself, its transform or its component T.
template <class T>
T* WidgetOn(Engine::SceneObject& object) {
  // Scene objects and transforms are handled apart because they are not fetched through
  // GetComponent; `if constexpr` keeps that call from being compiled for them.
  if constexpr (std::is_same_v<T, Engine::SceneObject>)
    return &object;
  else if constexpr (std::is_same_v<T, Engine::Transform>)
    return &object.GetTransform();
  else
    return object.GetComponent<T>();
}

// The object a widget of type T sits on.
template <class T>
Engine::SceneObject* ObjectOfWidget(T* widget) {
  // A bound field is null until it is loaded, so lookups before Load give null instead of
  // following the pointer.
  if (!widget) return nullptr;
  if constexpr (std::is_same_v<T, Engine::SceneObject>)
    return widget;
  else
    return &widget->Object();
}

// The widget of type T on the object of the copy `value` names.
template <class T>
T* Resolve(const Engine::TemplateContext& ctx, const std::string& field, const nlohmann::json& value) {
  if (!value.is_string()) ctx.Fail(field, "must be the path of an object of the copy");
  const std::string path = value.get<std::string>();
  Engine::SceneObject* object = ctx.Object(field, path);
  // The object is used without a check: ctx.Object is relied on to fail by itself when the path
  // names nothing.
  T* widget = WidgetOn<T>(*object);
  if (!widget) ctx.Fail(field, "object '" + path + "' has no " + std::string(Widgets::NameOf<T>()));
  return widget;
}

std::shared_ptr<Engine::Sprite> ResolveSprite(const Engine::TemplateContext& ctx, const std::string& field,
                                              const nlohmann::json& value) {
  // The string is a resource path here, not a path inside the copy.
  if (!value.is_string()) ctx.Fail(field, "must be the resource path of a sprite");
  auto sprite = Engine::Resources::Load<Engine::Sprite>(value.get<std::string>());
  if (!sprite) ctx.Fail(field, "no sprite '" + value.get<std::string>() + "' among the resources");
  return sprite;
}

Engine::Color ResolveColor(const Engine::TemplateContext& ctx, const std::string& field, const nlohmann::json& value) {
  Engine::Color c;
  if (value.is_string() && Engine::Color::FromHex(value.get<std::string>().c_str(), c)) return c;
  if (value.is_array() && (value.size() == 3 || value.size() == 4)) {
    // Alpha starts at 1, so a three-number list is opaque: [1, 0.5, 0] becomes (1, 0.5, 0, 1). The
    // numbers are not checked for range.
    float parts[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < value.size(); ++i) {
      if (!value[i].is_number()) ctx.Fail(field, "must hold numbers");
      parts[i] = value[i].get<float>();
    }
    return {parts[0], parts[1], parts[2], parts[3]};
  }
  // Reached by a string that is not a valid hex colour, a list of the wrong length and any other
  // JSON type.
  ctx.Fail(field, "must be a colour: \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]");
}

}  // namespace

bool ViewHolder::Field::IsArray() const {
  return std::visit(Overloaded{[]<class T>(Many<T>) { return true; }, [](const auto&) { return false; }}, target);
}

bool ViewHolder::Field::IsWidget() const {
  // Defined by exclusion, so a kind added to Widgets counts as a widget without a change here.
  return !std::holds_alternative<Engine::Color*>(target) &&
         !std::holds_alternative<std::shared_ptr<Engine::Sprite>*>(target);
}

const ViewHolder::Field* ViewHolder::FindField(std::string_view name) const {
  // The first match wins if a name was bound twice. The pointer leads into _fields, so a later
  // Bind may invalidate it.
  for (const auto& f : _fields)
    if (f.name == name) return &f;
  return nullptr;
}

std::size_t ViewHolder::CountOf(const Field& f) {
  // A list counts its loaded entries, so it gives 0 before Load; a sprite or colour counts as 1.
  return std::visit(Overloaded{[]<class T>(Many<T> many) { return many.target->size(); },
                               [](const auto&) -> std::size_t { return 1; }},
                    f.target);
}

Engine::SceneObject* ViewHolder::ObjectOf(const Field& f, std::size_t index) {
  // std::visit needs one return type from all the lambdas, which is why the fallback spells out
  // its own instead of returning a bare nullptr.
  return std::visit(Overloaded{[&]<class T>(One<T> one) { return index == 0 ? ObjectOfWidget(*one.target) : nullptr; },
                               [&]<class T>(Many<T> many) {
                                 return index < many.target->size() ? ObjectOfWidget((*many.target)[index]) : nullptr;
                               },
                               [](const auto&) -> Engine::SceneObject* { return nullptr; }},
                    f.target);
}

// Fields are resolved in the order they were bound, and the first bad one stops the load through
// ctx.Fail, which is relied on not to return.
void ViewHolder::Load(const nlohmann::json& fields, Engine::TemplateContext& ctx) {
  auto recordIt = fields.find(_recordName);
  if (recordIt == fields.end() || !recordIt->is_object()) ctx.Fail(_recordName, "the record is not set");
  for (const Field& f : _fields) {
    const std::string qualified = _recordName + "." + f.name;
    // Nested records: "starsInfo.sliderStarTimers".
    const nlohmann::json* node = &*recordIt;
    std::string_view rest = f.name;
    // Goes down one level per dot. For "starsInfo.sliderStarTimers" the first pass finds the dot
    // at 9, enters "starsInfo" and keeps "sliderStarTimers"; the second finds no dot, so the node
    // it reaches is the value.
    while (true) {
      const std::size_t dot = rest.find('.');
      const std::string part(rest.substr(0, dot));
      auto it = node->find(part);
      // An explicit JSON null counts as missing.
      if (it == node->end() || it->is_null()) ctx.Fail(qualified, "is not set");
      node = &*it;
      if (dot == std::string_view::npos) break;
      if (!node->is_object()) ctx.Fail(qualified, "must be a record (a JSON object)");
      rest = rest.substr(dot + 1);
    }
    const nlohmann::json& value = *node;
    std::visit(
        Overloaded{[&](Engine::Color* color) { *color = ResolveColor(ctx, qualified, value); },
                   [&](std::shared_ptr<Engine::Sprite>* sprite) { *sprite = ResolveSprite(ctx, qualified, value); },
                   [&]<class T>(One<T> one) { *one.target = Resolve<T>(ctx, qualified, value); },
                   [&]<class T>(Many<T> many) {
                     if (!value.is_array()) ctx.Fail(qualified, "must be a list of object paths");
                     // Clearing first makes a repeated load replace the list instead of adding to
                     // it. An empty list is accepted, and a bad entry is reported with its index,
                     // as in "info.stars[1]".
                     many.target->clear();
                     for (std::size_t i = 0; i < value.size(); ++i)
                       many.target->push_back(Resolve<T>(ctx, qualified + "[" + std::to_string(i) + "]", value[i]));
                   }},
        f.target);
  }
}

// Sprites and colours are not widget kinds, so the Bind templates do not accept them and they need
// these overloads. Only the address is stored, so the field must live as long as the holder.
void ViewHolder::Bind(std::string name, std::shared_ptr<Engine::Sprite>& field) {
  _fields.push_back({std::move(name), &field});
}

void ViewHolder::Bind(std::string name, Engine::Color& field) { _fields.push_back({std::move(name), &field}); }

}  // namespace Tovik::Pigmora
