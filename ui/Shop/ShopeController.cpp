/*
 * Ties the two shop panels to the popup, the catalogues and the random-skin button. Init must run
 * first and itself needs the shop popup to exist; UpdateShop then brings the tiles and the button
 * in line with the profile. The button's visibility depends on the bought flags held by the skin
 * items, so those are refreshed before it. The panels are also exposed to screen automation by
 * item id.
 */
#include "ui/Shop/ShopeController.h"

#include <charconv>
#include <string>

#include "core/App/GameClient.h"
#include "core/Contracts/IPlayerManager.h"
#include "core/Contracts/IUIManager.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Catalogues/AllDropShapeTypes.h"
#include "game/Catalogues/DataBackgroundTypes.h"
#include "player/Player.h"
#include "ui/Automation/ScreenAutomation.h"
#include "ui/Popups/ShopPopup.h"
#include "ui/Popups/ShopPopupComponent.h"
#include "ui/Items/ShopGroundComponent.h"
#include "ui/Items/ShopSkinComponent.h"

namespace Tovik::Pigmora {

namespace {

constexpr const char* kSkinItems = "ShopScinItem";
constexpr const char* kGroundItems = "ShopGroundItem";

// Accepts a key only if the whole text is a decimal int. "12" gives 12; "12a" fails because
// parsing stops before the end; an empty key or one too large for int fails with an error code.
bool ParseId(const std::string& key, int& id) {
  const char* end = key.data() + key.size();
  const auto [last, error] = std::from_chars(key.data(), end, id);
  return error == std::errc{} && last == end;
}

}  // namespace

void ShopeController::Init() {
  _playerManager = GameClient::Get<IPlayerManager>();
  auto* shopPopup = dynamic_cast<ShopPopup*>(GameClient::Get<IUIManager>()->GetPopup<ShopPopup>());
  // Checked before the first use of the page component, so a wrong start order gives a clear
  // exception instead of a null dereference.
  if (!shopPopup || !shopPopup->PageComponent())
    throw std::logic_error("The shop controller needs the shop popup made first");
  _shopPopupComponent = shopPopup->PageComponent();
  _shopPopupComponent->info.txtRandomScinPrice->SetText(std::to_string(_randomBtnPrice));
  _allDropShapeTypes = AllDropShapeTypes::Load();
  _allbackgroundTypes = DataBackgroundTypes::Load();
  _shopSkins = std::make_unique<ShopScins>(_shopPopupComponent, _allDropShapeTypes);
  _shopSkins->Init();
  _shopGrounds = std::make_unique<ShopGrounds>(_shopPopupComponent, _allbackgroundTypes);
  _shopGrounds->Init();
  // Registered last, when both panels that the callbacks read have been built.
  RegisterAutomation();
}

void ShopeController::UpdateShop() {
  _shopSkins->UpdateShop();
  _shopGrounds->UpdateShop();
  // Has to follow the skins' UpdateShop, or it would judge by old bought flags.
  UpdateRandomScinButton();
}

// Shows the button when the coins cover the random price and also the own price of at least one
// unowned skin. If the random price were 50 and the unowned skins cost 80 and 120, 60 coins would
// hide it and 80 would show it.
void ShopeController::UpdateRandomScinButton() {
  const int coins = _playerManager->LocalPlayer()->Coins();
  bool anyUnowned = false;
  bool affordable = false;
  for (const auto& item : _shopSkins->ShopScinItems()) {
    if (item->IsBought()) continue;
    anyUnowned = true;
    if (item->Price() <= coins) affordable = true;
  }
  const bool show = anyUnowned && affordable && coins >= _randomBtnPrice;
  _shopPopupComponent->info.btnGetRandomScin->Object().SetActive(show);
}

// Draws from all unowned skins, including those whose own price is above the balance, and charges
// the flat random price whichever is drawn.
void ShopeController::GetRandomScin() {
  // The list is a member reused between calls, so the previous candidates must go first. Its
  // pointers are borrowed from _shopSkins.
  _candidates.clear();
  for (const auto& item : _shopSkins->ShopScinItems())
    if (!item->IsBought()) _candidates.push_back(item.get());
  // With everything owned there is nothing to draw; returning here also keeps the random range
  // from being empty.
  if (_candidates.empty()) return;
  const int pick = Engine::Runtime::Current().GetRandom().Range(0, static_cast<int>(_candidates.size()));
  _candidates[static_cast<std::size_t>(pick)]->BuyRandomScinListener(_randomBtnPrice);
}

// Registers two callbacks per panel: one finds a tile's view by its key, the other lists the tiles
// with their current state. They capture this and read the panels when called, so the values are
// not a snapshot from Init.
void ShopeController::RegisterAutomation() {
  _skinItems = ScreenAutomation::ItemRegistration(
      kSkinItems,
      [this](const std::string& key) -> const ViewHolder* {
        int id = 0;
        // A malformed key and an unknown id both come out as null.
        const ShopScinItem* item = ParseId(key, id) ? _shopSkins->Find(id) : nullptr;
        return item ? item->View() : nullptr;
      },
      [this] {
        // Keys are written with std::to_string, which ParseId reads back to the same id.
        std::vector<ScreenAutomation::Item> items;
        for (const auto& item : _shopSkins->ShopScinItems())
          items.push_back({std::to_string(item->Id()),
                           item->View(),
                           {{"Id", item->Id()},
                            {"price", item->Price()},
                            {"isBought", item->IsBought()},
                            {"isActive", item->IsActive()}}});
        return items;
      });
  _groundItems = ScreenAutomation::ItemRegistration(
      kGroundItems,
      [this](const std::string& key) -> const ViewHolder* {
        int id = 0;
        const ShopGroundItem* item = ParseId(key, id) ? _shopGrounds->Find(id) : nullptr;
        return item ? item->View() : nullptr;
      },
      [this] {
        // The id property is spelled "id" here but "Id" for skins, so code reading these
        // properties must use the matching case.
        std::vector<ScreenAutomation::Item> items;
        for (const auto& item : _shopGrounds->ShopGroundItems())
          items.push_back({std::to_string(item->Id()),
                           item->View(),
                           {{"id", item->Id()},
                            {"price", item->Price()},
                            {"isBought", item->IsBought()},
                            {"isActive", item->IsActive()}}});
        return items;
      });
}

}  // namespace Tovik::Pigmora
