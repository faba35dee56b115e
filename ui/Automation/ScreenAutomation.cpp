/*
 * Turns the names used by scripts into widgets on screen, and writes the widgets' state as JSON. A
 * click first finds a view holder, either a page or popup by its screen name or an item through
 * its class's registered lookup, then the field and entry in it, and ends as a point or an error
 * text. The dump walks the same screens and item classes and writes their fields in one common
 * form. Both share a single process-wide table of item classes, which owners fill and empty
 * through numbered registrations.
 */
#include "ui/Automation/ScreenAutomation.h"

#include <charconv>
#include <cmath>
#include <map>
#include <utility>

#include "core/Contracts/IUIElement.h"
#include "core/Contracts/IUIPopup.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetSpace.h"
#include "ui/Automation/ScrollIntoView.h"
#include "ui/Screens/IScreen.h"
#include "ui/Screens/ViewHolder.h"
#include "ui/UIManager.h"

namespace Tovik::Pigmora::ScreenAutomation {

namespace {

struct ItemClass {
  int number = 0;
  ItemLookup lookup;
  ItemList list;
};

// Built on first use, so an owner can register before anything else here has run.
std::map<std::string, ItemClass>& Items() {
  static std::map<std::string, ItemClass> items;
  return items;
}

// Keeps four decimals, so 0.123456 is dumped as 0.1235 and tiny float differences do not show up
// in a dump.
double Round(double v) { return std::round(v * 10000.0) / 10000.0; }

// An object that LocateWidget cannot place is judged by its active state alone.
bool Visible(const Engine::SceneObject& object) {
  const Engine::UI::WidgetLocation where = Engine::UI::LocateWidget(object);
  return where.found ? where.visible : object.ActiveInHierarchy();
}

// The first matching kind decides the form of the value. An entry without an object becomes JSON
// null, so later entries of a list keep their positions.
nlohmann::ordered_json DumpEntry(const ViewHolder::Field& f, std::size_t index) {
  nlohmann::ordered_json out;
  Engine::SceneObject* object = ViewHolder::ObjectOf(f, index);
  if (!object) return nullptr;
  if (const auto* text = ViewHolder::EntryOf<Engine::UI::Text>(f, index)) return text->GetText();
  if (const auto* slider = ViewHolder::EntryOf<Engine::UI::Slider>(f, index)) return Round(slider->Value());
  if (const auto* button = ViewHolder::EntryOf<Engine::UI::Button>(f, index)) {
    out["visible"] = Visible(*object);
    out["enabled"] = button->Enabled() && button->Interactable();
    return out;
  }
  if (const auto* image = ViewHolder::EntryOf<Engine::UI::Image>(f, index)) {
    out["visible"] = Visible(*object);
    out["alpha"] = Round(image->Alpha());
    return out;
  }
  if (f.Holds<Engine::SceneObject>()) {
    out["visible"] = Visible(*object);
    return out;
  }
  if (f.Holds<Engine::Transform>() || f.Holds<Engine::UI::RectTransform>()) {
    const Engine::Vector3 scale = object->GetTransform().LocalScale();
    out["visible"] = Visible(*object);
    out["scale"] = {Round(scale.x), Round(scale.y)};
    return out;
  }
  return nullptr;
}

// Must name the same kinds as DumpEntry: one missing here is left out of the dump, one missing
// there is dumped as null.
bool Dumped(const ViewHolder::Field& f) {
  return f.Holds<Engine::UI::Text>() || f.Holds<Engine::UI::Slider>() || f.Holds<Engine::UI::Button>() ||
         f.Holds<Engine::UI::Image>() || f.Holds<Engine::SceneObject>() || f.Holds<Engine::Transform>() ||
         f.Holds<Engine::UI::RectTransform>();
}

// "stars[1]" -> "stars" and 1; "btnPlay" -> "btnPlay" and no index.
bool SplitIndex(const std::string& field, std::string& name, long& index) {
  index = -1;
  name = field;
  if (field.empty() || field.back() != ']') return true;
  const std::size_t open = field.rfind('[');
  // A closing bracket with no opening one is malformed. Taking the last "[" means "a[0].b[2]"
  // splits into "a[0].b" and 2.
  if (open == std::string::npos) return false;
  name = field.substr(0, open);
  const char* first = field.data() + open + 1;
  const char* last = field.data() + field.size() - 1;
  const auto [end, error] = std::from_chars(first, last, index);
  // The number must fill the brackets: "stars[1x]" stops before the end, "stars[]" holds no
  // number, and "stars[-1]" parses but is refused, which keeps -1 free to mean no index.
  return error == std::errc{} && end == last && index >= 0;
}

const IScreen* FindScreen(UIManager& ui, const std::string& name) {
  for (const auto& page : ui.Pages())
    if (const auto* s = dynamic_cast<const IScreen*>(page.get()); s && s->ScreenName() == name) return s;
  for (const auto& popup : ui.Popups())
    if (const auto* s = dynamic_cast<const IScreen*>(popup.get()); s && s->ScreenName() == name) return s;
  return nullptr;
}

// The view holder named by `screen`: a screen class, or "Class[key]" of an item class.
const ViewHolder* FindView(UIManager& ui, const std::string& screen, std::string& error) {
  if (!screen.empty() && screen.back() == ']') {
    const std::size_t open = screen.find('[');
    const std::string className = open == std::string::npos ? screen : screen.substr(0, open);
    auto it = Items().find(className);
    if (open == std::string::npos || it == Items().end()) {
      error = "no item class " + className;
      return nullptr;
    }
    // For "LevelsInPack[12]" the bracket is at 12 and the length is 16, so the key is the 2
    // characters from 13, "12".
    const std::string key = screen.substr(open + 1, screen.size() - open - 2);
    const ViewHolder* view = it->second.lookup(key);
    if (!view) error = "no " + className + " with key " + key;
    return view;
  }
  const IScreen* found = FindScreen(ui, screen);
  if (!found) {
    error = "no screen " + screen;
    return nullptr;
  }
  // The null view is still returned below, and callers take null as the failure that this text
  // explains.
  if (!found->ScreenView()) error = screen + " is not initialised";
  return found->ScreenView();
}

}  // namespace

int RegisterItems(const std::string& className, ItemLookup lookup, ItemList list) {
  // Numbers start at 1, which leaves 0 to mean that an ItemRegistration holds nothing.
  static int lastNumber = 0;
  Items()[className] = ItemClass{++lastNumber, std::move(lookup), std::move(list)};
  return lastNumber;
}

void UnregisterItems(const std::string& className, int registration) {
  auto it = Items().find(className);
  // If a second owner replaced registration 1 with 2, the first owner's late call with 1 finds 2
  // here and leaves it alone.
  if (it != Items().end() && it->second.number == registration) Items().erase(it);
}

void ClearItems() { Items().clear(); }

ItemRegistration::ItemRegistration(const std::string& className, ItemLookup lookup, ItemList list)
    : _className(className), _number(RegisterItems(className, std::move(lookup), std::move(list))) {}

ItemRegistration::ItemRegistration(ItemRegistration&& other) noexcept
    : _className(std::move(other._className)), _number(std::exchange(other._number, 0)) {}

ItemRegistration& ItemRegistration::operator=(ItemRegistration&& other) noexcept {
  if (this != &other) {
    // When both sides name the same class, the newer registration is already in the table, so
    // releasing the older number removes nothing.
    Release();
    _className = std::move(other._className);
    _number = std::exchange(other._number, 0);
  }
  return *this;
}

ItemRegistration::~ItemRegistration() { Release(); }

void ItemRegistration::Release() {
  if (_number != 0) UnregisterItems(_className, _number);
  _number = 0;
}

Engine::ClickTarget ResolveClick(UIManager& ui, const std::string& screen, const std::string& field) {
  std::string error;
  const ViewHolder* view = FindView(ui, screen, error);
  if (!view) return Engine::ClickTarget::Error(error);
  std::string name;
  long index = -1;
  if (!SplitIndex(field, name, index)) return Engine::ClickTarget::Error("bad field " + field);
  const ViewHolder::Field* f = view->FindField(name);
  if (!f) return Engine::ClickTarget::Error(screen + " has no field " + name);
  if (f->IsArray() && index < 0)
    return Engine::ClickTarget::Error(screen + "." + name + " is a list: name an entry, " + name + "[0]");
  // Index 0 is accepted on a single field, so "btnPlay[0]" means the same as "btnPlay".
  if (!f->IsArray() && index > 0) return Engine::ClickTarget::Error(screen + "." + name + " is not a list");
  const std::size_t entry = index < 0 ? 0 : static_cast<std::size_t>(index);
  if (entry >= ViewHolder::CountOf(*f))
    return Engine::ClickTarget::Error(screen + "." + field + " is out of range (" +
                                      std::to_string(ViewHolder::CountOf(*f)) + " entries)");
  Engine::SceneObject* object = ViewHolder::ObjectOf(*f, entry);
  if (!object) return Engine::ClickTarget::Error(screen + "." + field + " is not a widget");
  // Scrolling comes before the visibility test, or a widget scrolled out of view would be refused
  // as hidden. It also moves the widget, so the location is read again for the click to land on
  // the new centre.
  Engine::UI::WidgetLocation where = Engine::UI::LocateWidget(*object);
  // Partly scrolled away counts too: a player brings the whole item into view before tapping it.
  if (where.found && ScrollIntoView(*object)) where = Engine::UI::LocateWidget(*object);
  if (!where.found || !where.visible) return Engine::ClickTarget::Error(screen + "." + field + " is hidden");
  return Engine::ClickTarget::At(where.centre);
}

nlohmann::ordered_json DumpView(const ViewHolder& view) {
  // Starts as an object so that a view with nothing to dump gives {} and not null.
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  for (const ViewHolder::Field& f : view.Fields()) {
    if (!Dumped(f)) continue;
    if (!f.IsArray()) {
      out[f.name] = DumpEntry(f, 0);
      continue;
    }
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < ViewHolder::CountOf(f); ++i) list.push_back(DumpEntry(f, i));
    out[f.name] = std::move(list);
  }
  return out;
}

nlohmann::ordered_json DumpScreens(UIManager& ui) {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  auto dump = [&](const IScreen* s) {
    if (!s || !s->ScreenObject() || !s->ScreenObject()->ActiveInHierarchy() || !s->ScreenView()) return;
    out[std::string(s->ScreenName())] = DumpView(*s->ScreenView());
  };
  for (const auto& page : ui.Pages()) dump(dynamic_cast<const IScreen*>(page.get()));
  for (const auto& popup : ui.Popups()) dump(dynamic_cast<const IScreen*>(popup.get()));
  // Classes come in name order, from the map. A list callback must not unregister its own class,
  // since that would erase the entry being visited.
  for (const auto& [className, items] : Items()) {
    if (!items.list) continue;
    for (Item& item : items.list()) {
      if (!item.view || !item.view->Object().ActiveInHierarchy()) continue;
      nlohmann::ordered_json entry = DumpView(*item.view);
      // Added last, so an owner's member replaces a view field of the same name. Moving is fine
      // because the list is this loop's own copy.
      for (auto& [name, value] : item.state.items()) entry[name] = std::move(value);
      out[className + "[" + item.key + "]"] = std::move(entry);
    }
  }
  return out;
}

}  // namespace Tovik::Pigmora::ScreenAutomation
