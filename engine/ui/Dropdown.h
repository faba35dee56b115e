#pragma once
// A drop-down list: a button that shows the chosen option's caption. A tap opens the list of
// options; a tap on one chooses it, raises onValueChanged with its position in the list and
// closes the list; a tap on the button again closes it unchosen.
//
// Template fields, besides the selectable's: "captionText" (path of the Text that shows the
// choice), "list" (path of the object the option rows are made under; shown only while open;
// draw it after the widgets it covers), "itemTemplate" (template path of one row: a Button
// with a Text on a child named "Label"), "itemHeight" (distance between rows, canvas units).

#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Event.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Selectable.h"

namespace Engine {
class Template;
}

namespace Engine::UI {

class Text;

class Dropdown : public Selectable, public IPointerClickHandler {
 public:
  Event<int> onValueChanged;

  const std::vector<std::string>& Options() const { return _options; }
  void ClearOptions();
  void AddOptions(const std::vector<std::string>& captions);

  int Value() const { return _value; }
  // Chooses an option (clamped into the list) and raises onValueChanged when it changed.
  void SetValue(int value);
  // Chooses an option without raising onValueChanged (showing a value set elsewhere).
  void SetValueWithoutNotify(int value);

  bool IsExpanded() const { return _expanded; }
  void Show();
  void Hide();
  // The row of option `index` while the list is open, else null (automation taps rows).
  SceneObject* Row(int index) const;

  void OnPointerClick(const PointerEventData& data) override;
  void Load(const nlohmann::json& fields, TemplateContext& context) override;
  void Awake() override;

 private:
  void Choose(int index, bool notify);
  void RefreshCaption();
  void BuildRows();
  void DestroyRows();

  std::vector<std::string> _options;
  int _value = 0;
  bool _expanded = false;
  Text* _captionText = nullptr;
  SceneObject* _list = nullptr;
  std::shared_ptr<const Template> _itemTemplate;
  float _itemHeight = 80;
  std::vector<ObjectHandle> _rows;
  // The rows' clicks, ended with the rows (and with the dropdown).
  SubscriptionSet _rowClicks;
};

}  // namespace Engine::UI
