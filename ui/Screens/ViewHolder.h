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

#include <memory>
#include <string>
#include <string_view>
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

class ViewHolder : public Engine::Component {
 public:
  enum class Kind {
    Button,
    Text,
    Image,
    Slider,
    Transform,
    RectTransform,
    Object,
    Sprite,
    Color,
    ParticleSystem,
    LayoutElement
  };

  struct Field {
    std::string name;  // in the record: "btnNo", "starsInfo.sliderStarTimers"
    Kind kind;
    bool isArray;
    void* target;  // T** or std::vector<T*>*; std::shared_ptr<Sprite>* (or a vector); Color*
  };

  // Name of the record in the template ("info", "Info" or "_info").
  const std::string& RecordName() const { return _recordName; }
  const std::vector<Field>& Fields() const { return _fields; }
  // The field named `name` (record-relative, "btnNo"); null when there is none.
  const Field* FindField(std::string_view name) const;

  // The scene object a widget field refers to; with `index` the entry of an array field.
  // Null when the field is not a widget, transform or object, or the index is out of range.
  static Engine::SceneObject* ObjectOf(const Field& field, std::size_t index = 0);
  // Number of entries of an array field (1 for a single one).
  static std::size_t CountOf(const Field& field);

  void Load(const nlohmann::json& fields, Engine::TemplateContext& context) override;

 protected:
  explicit ViewHolder(std::string recordName) : _recordName(std::move(recordName)) {}

  void Bind(std::string name, Engine::UI::Button*& field);
  void Bind(std::string name, Engine::UI::Text*& field);
  void Bind(std::string name, Engine::UI::Image*& field);
  void Bind(std::string name, Engine::UI::Slider*& field);
  void Bind(std::string name, Engine::UI::RectTransform*& field);
  void Bind(std::string name, Engine::UI::LayoutElement*& field);
  void Bind(std::string name, Engine::Transform*& field);
  void Bind(std::string name, Engine::SceneObject*& field);
  void Bind(std::string name, Engine::ParticleSystem*& field);
  void Bind(std::string name, std::shared_ptr<Engine::Sprite>& field);
  void Bind(std::string name, Engine::Color& field);
  void Bind(std::string name, std::vector<Engine::UI::Button*>& field);
  void Bind(std::string name, std::vector<Engine::UI::Text*>& field);
  void Bind(std::string name, std::vector<Engine::UI::Image*>& field);
  void Bind(std::string name, std::vector<Engine::UI::Slider*>& field);
  void Bind(std::string name, std::vector<Engine::Transform*>& field);
  void Bind(std::string name, std::vector<Engine::SceneObject*>& field);
  void Bind(std::string name, std::vector<Engine::ParticleSystem*>& field);

 private:
  void Add(std::string name, Kind kind, bool isArray, void* target);

  std::string _recordName;
  std::vector<Field> _fields;
};

}  // namespace Tovik::Pigmora
