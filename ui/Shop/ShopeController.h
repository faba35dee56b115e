#pragma once
// The shop's controller, owned by the menu service: builds both item lists once (after the
// shop popup exists), refreshes them on every opening, and runs the random-skin rule.
//
//   menuManager->ShopeController()->UpdateShop();
//
// Automation reaches the tiles as "ShopScinItem[<Id>].btnShopItem" and
// "ShopGroundItem[<id>].btnShopItem"; the dump lists the tiles of the panel shown, with their
// id, price and owned and in-use flags.

#include <memory>
#include <vector>

#include "ui/Automation/ItemRegistration.h"
#include "ui/Shop/ShopGrounds.h"
#include "ui/Shop/ShopScins.h"

namespace Tovik::Pigmora {

class AllDropShapeTypes;
class DataBackgroundTypes;
class IPlayerManager;
class ShopPopupComponent;

class ShopeController {
 public:
  // What the random-skin button charges, whatever the chosen skin's own price.
  static constexpr int _randomBtnPrice = 150;

  ShopeController() = default;
  ShopeController(const ShopeController&) = delete;
  ShopeController& operator=(const ShopeController&) = delete;

  // Loads both catalogues and builds the tiles of both panels.
  void Init();
  // Owned and active flags of every tile, then the random-skin button.
  void UpdateShop();
  // Buys one unowned skin, chosen uniformly, for 150 coins; nothing when every skin is owned.
  void GetRandomScin();
  // The random-skin button shows exactly when some unowned skin costs at most the balance
  // and the balance covers the 150 coins; never once every skin is owned. Reads the items'
  // flags as last refreshed.
  void UpdateRandomScinButton();

  // Null before Init.
  ShopScins* Skins() const { return _shopSkins.get(); }
  ShopGrounds* Grounds() const { return _shopGrounds.get(); }

 private:
  void RegisterAutomation();

  IPlayerManager* _playerManager = nullptr;
  ShopPopupComponent* _shopPopupComponent = nullptr;
  std::shared_ptr<const AllDropShapeTypes> _allDropShapeTypes;
  std::shared_ptr<const DataBackgroundTypes> _allbackgroundTypes;
  std::unique_ptr<ShopScins> _shopSkins;
  std::unique_ptr<ShopGrounds> _shopGrounds;
  // The candidates of a random buy, kept to spare an allocation per tap.
  std::vector<ShopScinItem*> _candidates;
  ScreenAutomation::ItemRegistration _skinItems;
  ScreenAutomation::ItemRegistration _groundItems;
};

}  // namespace Tovik::Pigmora
