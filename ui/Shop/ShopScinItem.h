#pragma once
// One drop shape (skin) in the shop: its tile, and what a tap on it does. An owned skin
// becomes the active one; an unowned one is bought when the coins cover its price, then
// becomes active. The random-skin button buys through BuyRandomScinListener at its own price.

#include <memory>

#include "engine/runtime/Subscription.h"
#include "game/Catalogues/DropShapeInfo.h"

namespace Engine {
class SceneObject;
class Template;
class Transform;
}  // namespace Engine

namespace Tovik::Pigmora {

class IMenuManager;
class IPlayerManager;
class ISoundManager;
class ShopScins;
class ShopSkinComponent;

class ShopScinItem {
 public:
  // Looks up the services. Throws std::invalid_argument naming "shopScins", "tileTemplate" or
  // "parent" when one is missing.
  ShopScinItem(ShopScins* shopScins, std::shared_ptr<const Engine::Template> tileTemplate, Engine::Transform* parent,
               DropShapeInfo dropShapeInfo);

  // Creates the tile under the parent: picture, price, tap handler.
  void Init();
  // IsBought from the profile.
  void SetIsBought();
  // IsActive from the profile's active skin.
  void SetIsActive();
  // Buys this skin for `price` coins (the caller has checked the balance) and makes it active.
  void BuyRandomScinListener(int price);
  void OnShopBtnClickListener();

  // Shows the "in use" overlay and the tile's used look exactly when active.
  bool IsActive() const { return _isActive; }
  void SetIsActive(bool value);
  // Shows the "buy" overlay exactly when not owned.
  bool IsBought() const { return _isBought; }
  void SetIsBought(bool value);
  int Price() const { return _dropShapeInfo.price; }
  int Id() const { return _dropShapeInfo.Id; }

  // Null before Init.
  const ShopSkinComponent* View() const { return _shopSkinComponent; }
  Engine::SceneObject* Tile() const { return _tile; }

 private:
  // Takes the coins, marks the skin owned and makes it active.
  void Buy(int price);

  IMenuManager* _menuManager = nullptr;
  IPlayerManager* _playerManager = nullptr;
  ISoundManager* _soundManager = nullptr;
  ShopScins* _shopScins = nullptr;
  std::shared_ptr<const Engine::Template> _tileTemplate;
  Engine::Transform* _parent = nullptr;
  DropShapeInfo _dropShapeInfo;
  ShopSkinComponent* _shopSkinComponent = nullptr;
  Engine::SceneObject* _tile = nullptr;
  bool _isActive = false;
  bool _isBought = false;
  // What the tile subscribed to, ended with it.
  Engine::SubscriptionSet _lifetime;
};

}  // namespace Tovik::Pigmora
