/*
 * Keeps the captions, the chosen index and, while the list is open, a row object for each option.
 * SetValue, SetValueWithoutNotify and taps on rows all go through Choose, which clamps the index,
 * updates the caption and then notifies. Show and Hide bracket the life of the rows, and BuildRows
 * starts with DestroyRows, so rows and their click subscriptions are replaced together.
 */
#include "engine/ui/Dropdown.h"

#include <nlohmann/json.hpp>

#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"

namespace Engine::UI {

void Dropdown::ClearOptions() {
  _options.clear();
  // The choice goes back to 0 without raising onValueChanged, and an open list stays open with no
  // rows.
  _value = 0;
  DestroyRows();
  RefreshCaption();
}

void Dropdown::AddOptions(const std::vector<std::string>& captions) {
  _options.insert(_options.end(), captions.begin(), captions.end());
  // An open list is rebuilt whole, so row positions and captured indices match the longer option
  // list.
  if (_expanded) BuildRows();
  RefreshCaption();
}

void Dropdown::SetValue(int value) { Choose(value, true); }
void Dropdown::SetValueWithoutNotify(int value) { Choose(value, false); }

void Dropdown::Choose(int index, bool notify) {
  // With no options the request is dropped, not remembered: add the options before setting a
  // value.
  if (_options.empty()) return;
  if (index < 0) index = 0;
  // With three options, an index of 7 becomes 2.
  if (index >= static_cast<int>(_options.size())) index = static_cast<int>(_options.size()) - 1;
  const bool changed = index != _value;
  _value = index;
  RefreshCaption();
  // Raised last, so listeners already see the new value and caption.
  if (changed && notify) onValueChanged(_value);
}

void Dropdown::RefreshCaption() {
  if (!_captionText) return;
  // The index is past the end just when there are no options, and the caption is then blank.
  _captionText->SetText(_value < static_cast<int>(_options.size()) ? _options[_value] : std::string());
}

void Dropdown::Show() {
  if (_expanded || !_list) return;
  _expanded = true;
  BuildRows();
  _list->SetActive(true);
}

void Dropdown::Hide() {
  if (!_expanded) return;
  _expanded = false;
  if (_list) _list->SetActive(false);
  DestroyRows();
}

SceneObject* Dropdown::Row(int index) const {
  if (!_expanded || index < 0 || index >= static_cast<int>(_rows.size())) return nullptr;
  return _rows[index].Get();
}

void Dropdown::BuildRows() {
  DestroyRows();
  if (!_list || !_itemTemplate) return;
  for (int i = 0; i < static_cast<int>(_options.size()); ++i) {
    SceneObject* row = _itemTemplate->Instantiate(_list);
    if (auto* rect = row->GetComponent<RectTransform>()) {
      rect->SetAnchors({0, 1}, {1, 1});
      rect->SetPivot({0.5f, 1});
      rect->SetSizeDelta({0, _itemHeight});
      // Rows hang from the list's top edge and y grows upward, hence the minus: at a height of 80,
      // row 2 sits at -160.
      rect->SetAnchoredPosition({0, -_itemHeight * static_cast<float>(i)});
    }
    if (SceneObject* label = row->FindChild("Label"))
      if (auto* text = label->GetComponent<Text>()) text->SetText(_options[i]);
    if (auto* button = row->GetComponent<Button>()) {
      _rowClicks += button->onClick.Add([this, i] {
        // Choosing comes before hiding, so listeners of onValueChanged run while the list is still
        // open.
        Choose(i, true);
        Hide();
      });
    }
    _rows.emplace_back(row);
  }
}

void Dropdown::DestroyRows() {
  _rowClicks.Clear();
  // A handle whose row has already been destroyed elsewhere gives null and is skipped.
  for (const ObjectHandle& row : _rows)
    if (SceneObject* object = row.Get()) SceneObject::Destroy(object);
  _rows.clear();
}

void Dropdown::OnPointerClick(const PointerEventData&) {
  if (!IsInteractable()) return;
  if (_expanded)
    Hide();
  else
    Show();
}

void Dropdown::Load(const nlohmann::json& f, TemplateContext& ctx) {
  Selectable::Load(f, ctx);
  if (f.contains("captionText")) _captionText = Fields::ReadComponent<Text>(ctx, f, "captionText");
  if (auto path = ctx.String(f, "list", ""); !path.empty()) _list = ctx.Object("list", path);
  if (auto path = ctx.String(f, "itemTemplate", ""); !path.empty()) {
    _itemTemplate = Resources::LoadTemplate(path);
    if (!_itemTemplate) ctx.Fail("itemTemplate", "no template '" + path + "'");
  }
  _itemHeight = ctx.Float(f, "itemHeight", _itemHeight);
}

void Dropdown::Awake() {
  Selectable::Awake();
  // The list starts hidden to agree with _expanded, which starts false.
  if (_list) _list->SetActive(false);
  RefreshCaption();
}

}  // namespace Engine::UI
