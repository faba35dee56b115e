#pragma once
// The view holder of a screen or item template: a component whose record names the widgets of
// the template copy. Each holder binds its record's fields once, by name, in its constructor;
// loading the copy then resolves each field from the component's JSON record:
//
//   { "type": "QuitGamePopupComponent",
//     "info": { "btnNo": "Panel/BtnNo", "btnYes": "Panel/BtnYes" } }
//
// Widgets, transforms and objects are paths from the copy's root; arrays are lists of paths;
// sprites are resource paths; colours are "#RRGGBB[AA]" or [r, g, b, a]; a nested record is a
// JSON object ("starsInfo.sliderStarTimers"). Every field must be set: a field missing from
// the record, a path naming no object or an object without the expected widget fails with an
// error naming the template and the field.
//
// The same table lets automation find a widget by its field name and dump the widgets' state.

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/runtime/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class Sprite;
class Transform;
class SceneObject;
class ParticleSystem;
namespace UI {
class Button;
class Text;
class Image;
class Slider;
class RectTransform;
class LayoutElement;
}  // namespace UI
}  // namespace Engine

namespace Tovik::Pigmora {

namespace ViewFields {

// A kind's name as errors say it ("object 'Panel/BtnNo' has no Button").
template <std::size_t N>
struct KindName {
  constexpr KindName(const char (&name)[N]) { std::copy_n(name, N, text); }  // NOLINT: implicit on purpose
  char text[N];
};

// One kind of widget a field may hold.
template <class T, KindName Name>
struct Kind {
  using Type = T;
  static constexpr std::string_view kName{Name.text};
};

// A field bound to one widget of type T, or to a list of them.
template <class T>
struct One {
  T** target;
};
template <class T>
struct Many {
  std::vector<T*>* target;
};

template <class... Kinds>
struct KindList {
  template <class T>
  static constexpr bool kHas = (std::is_same_v<T, typename Kinds::Type> || ...);
  template <class T>
  static constexpr std::string_view NameOf() {
    std::string_view name;
    (void)((std::is_same_v<T, typename Kinds::Type> ? (name = Kinds::kName, true) : false) || ...);
    return name;
  }
  // What a field may be bound to: one or a list of any widget kind, a sprite or a colour.
  using Target = std::variant<One<typename Kinds::Type>..., Many<typename Kinds::Type>...,
                              std::shared_ptr<Engine::Sprite>*, Engine::Color*>;
};

// The widget kinds; a new kind is one more entry here.
using Widgets =
    KindList<Kind<Engine::UI::Button, "Button">, Kind<Engine::UI::Text, "Text">, Kind<Engine::UI::Image, "Image">,
             Kind<Engine::UI::Slider, "Slider">, Kind<Engine::UI::RectTransform, "RectTransform">,
             Kind<Engine::UI::LayoutElement, "LayoutElement">, Kind<Engine::Transform, "Transform">,
             Kind<Engine::SceneObject, "object">, Kind<Engine::ParticleSystem, "ParticleSystem">>;

template <class T>
concept Widget = Widgets::kHas<T>;

}  // namespace ViewFields

class ViewHolder : public Engine::Component {
 public:
  struct Field {
    std::string name;  // in the record: "btnNo", "starsInfo.sliderStarTimers"
    ViewFields::Widgets::Target target;
    bool IsArray() const;
    // Whether the field holds widgets, transforms or objects (not a sprite or a colour).
    bool IsWidget() const;
    // Whether the field holds widgets of type T (one or a list).
    template <ViewFields::Widget T>
    bool Holds() const {
      return std::holds_alternative<ViewFields::One<T>>(target) || std::holds_alternative<ViewFields::Many<T>>(target);
    }
  };

  // Name of the record in the template ("info", "Info" or "_info").
  const std::string& RecordName() const { return _recordName; }
  const std::vector<Field>& Fields() const { return _fields; }
  // The field named `name` (record-relative, "btnNo"); null when there is none.
  const Field* FindField(std::string_view name) const;

  // Entry `index` of a field holding widgets of type T (index 0 of a single one); null when
  // the field holds another kind or the index is out of range.
  template <ViewFields::Widget T>
  static T* EntryOf(const Field& field, std::size_t index = 0) {
    if (const auto* one = std::get_if<ViewFields::One<T>>(&field.target)) return index == 0 ? *one->target : nullptr;
    if (const auto* many = std::get_if<ViewFields::Many<T>>(&field.target))
      return index < many->target->size() ? (*many->target)[index] : nullptr;
    return nullptr;
  }
  // The scene object a widget field refers to; with `index` the entry of an array field.
  // Null when the field is not a widget, transform or object, or the index is out of range.
  static Engine::SceneObject* ObjectOf(const Field& field, std::size_t index = 0);
  // Number of entries of an array field (1 for a single one).
  static std::size_t CountOf(const Field& field);

  void Load(const nlohmann::json& fields, Engine::TemplateContext& context) override;

 protected:
  explicit ViewHolder(std::string recordName) : _recordName(std::move(recordName)) {}

  template <ViewFields::Widget T>
  void Bind(std::string name, T*& field) {
    _fields.push_back({std::move(name), ViewFields::One<T>{&field}});
  }
  template <ViewFields::Widget T>
  void Bind(std::string name, std::vector<T*>& field) {
    _fields.push_back({std::move(name), ViewFields::Many<T>{&field}});
  }
  void Bind(std::string name, std::shared_ptr<Engine::Sprite>& field);
  void Bind(std::string name, Engine::Color& field);

 private:
  std::string _recordName;
  std::vector<Field> _fields;
};

}  // namespace Tovik::Pigmora
