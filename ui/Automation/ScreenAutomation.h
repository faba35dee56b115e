#pragma once
// Automation over the screens: finds a widget by "Screen.field" for script clicks, and writes
// the widgets of every visible screen for the state dump.
//
// A field is a view-holder field name ("btnPlay"), a nested one ("starsInfo.imgStarsTimers"),
// or an entry of an array field ("stars[1]"). Widgets that exist once per item (level buttons,
// pack tiles, shop tiles) are reached as "Class[key].field" once their owner registers a
// lookup for the class:
//
//   _registration = ScreenAutomation::RegisterItems("LevelsInPack", lookup, list);
//
// A click on a widget that a scrolling list has scrolled wholly or partly out of view first
// scrolls the list just far enough to bring the whole widget into view, as a player would,
// then taps it.
//
// Dumped per field: a text's string; a button's "visible" and "enabled"; an image's "visible"
// and "alpha"; a slider's value; an object's "visible"; a transform's "visible" and "scale";
// array fields as lists. Sprites, colours, particle systems and layout elements are left out.
// Registered items whose object is active are dumped beside the screens as "Class[key]", with
// the members their owner adds (a level button's "isOpen" and "stars").

#include <string>

#include <nlohmann/json.hpp>

#include "engine/host/Automation.h"
#include "ui/Automation/ItemRegistration.h"

namespace Tovik::Pigmora {

class UIManager;
class ViewHolder;

namespace ScreenAutomation {

// One item for the state dump: its key, its view holder (its object decides whether it is
// shown) and the members its owner adds to the view's fields.
struct Item {
  std::string key;
  const ViewHolder* view = nullptr;
  nlohmann::ordered_json state = nlohmann::ordered_json::object();
};

// `screen` is a page or popup class name, or "Class[key]" of a registered item class.
Engine::ClickTarget ResolveClick(UIManager& ui, const std::string& screen, const std::string& field);

// { "<Screen>": { "<field>": ... }, ... } for every visible page and popup, pages first, in
// creation order.
nlohmann::ordered_json DumpScreens(UIManager& ui);
// The fields of one view holder.
nlohmann::ordered_json DumpView(const ViewHolder& view);

}  // namespace ScreenAutomation

}  // namespace Tovik::Pigmora
