#pragma once
// Automation over the screens: finds a widget by "Screen.field" for script clicks, and writes
// the widgets of every visible screen for the state dump.
//
// A field is a view-holder field name ("btnPlay"), a nested one ("starsInfo.imgStarsTimers"),
// or an entry of an array field ("stars[1]"). Widgets that exist once per item (level buttons,
// pack tiles, shop tiles) are reached as "Class[key].field" once their owner registers a
// lookup for the class:
//
//   ScreenAutomation::RegisterItems("LevelsInPack", [this](const std::string& key) { ... });
//
// A click on a widget that a scrolling panel has moved out of view scrolls the panel just
// far enough to show it whole first, as a person would before tapping it.
//
// An item class registered with its owner screen and a lister is dumped with that screen,
// while the screen shows, as a list of its items in the lister's order:
//
//   "ShopPopup": { ..., "ShopScinItem": [ { "key": "3", "isBought": false, ..., <fields> } ] }
//
// Dumped per field: a text's string; a button's "visible" and "enabled"; an image's "visible"
// and "alpha"; a slider's value; an object's "visible"; a transform's "visible" and "scale";
// array fields as lists. Sprites, colours, particle systems and layout elements are left out.

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/host/Automation.h"

namespace Tovik::Pigmora {

class UIManager;
class ViewHolder;

namespace ScreenAutomation {

// The view holder of the item with this key, or null when there is none.
using ItemLookup = std::function<const ViewHolder*(const std::string& key)>;

// One item as the dump lists it: its key, its view holder, and members of its own state
// written before the holder's fields.
struct ItemEntry {
  std::string key;
  const ViewHolder* view = nullptr;
  nlohmann::ordered_json state = nlohmann::ordered_json::object();
};
using ItemLister = std::function<void(std::vector<ItemEntry>& out)>;

// Registering a class again replaces its lookup. Owners whose items can go away unregister.
void RegisterItems(const std::string& className, ItemLookup lookup, std::string ownerScreen = {}, ItemLister list = {});
void UnregisterItems(const std::string& className);
void ClearItems();

// `screen` is a page or popup class name, or "Class[key]" of a registered item class.
Engine::ClickTarget ResolveClick(UIManager& ui, const std::string& screen, const std::string& field);

// { "<Screen>": { "<field>": ... }, ... } for every visible page and popup, pages first, in
// creation order.
nlohmann::ordered_json DumpScreens(UIManager& ui);
// The fields of one view holder.
nlohmann::ordered_json DumpView(const ViewHolder& view);

}  // namespace ScreenAutomation

}  // namespace Tovik::Pigmora
