#pragma once
// Registration of the widgets that exist once per item (level buttons, pack tiles, shop
// tiles) with the screen automation (ui/Automation/ScreenAutomation.h), so that script clicks
// reach them as "Class[key].field" and the state dump lists them.

#include <functional>
#include <string>
#include <vector>

namespace Tovik::Pigmora {

class ViewHolder;

namespace ScreenAutomation {

// The view holder of the item with this key, or null when there is none.
using ItemLookup = std::function<const ViewHolder*(const std::string& key)>;

// One item for the state dump (ui/Automation/ScreenAutomation.h).
struct Item;
// Every item of the class, in the owner's order.
using ItemList = std::function<std::vector<Item>()>;

// Registers (or replaces) the lookup and, optionally, the list of an item class. Returns the
// registration's number, which UnregisterItems takes.
int RegisterItems(const std::string& className, ItemLookup lookup, ItemList list = {});
// Removes the class's registration when it is still the one with that number (an owner that
// goes away never removes its successor's).
void UnregisterItems(const std::string& className, int registration);
void ClearItems();

// Ends an item class's registration when its owner goes away.
class ItemRegistration {
 public:
  ItemRegistration() = default;
  ItemRegistration(const std::string& className, ItemLookup lookup, ItemList list = {});
  ItemRegistration(ItemRegistration&& other) noexcept;
  ItemRegistration& operator=(ItemRegistration&& other) noexcept;
  ItemRegistration(const ItemRegistration&) = delete;
  ItemRegistration& operator=(const ItemRegistration&) = delete;
  ~ItemRegistration();

 private:
  void Release();
  std::string _className;
  int _number = 0;
};

}  // namespace ScreenAutomation

}  // namespace Tovik::Pigmora
