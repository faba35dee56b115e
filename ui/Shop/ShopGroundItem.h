#pragma once
// One playfield background (ground) in the shop: its tile, and what a tap on it does. An
// unowned ground is bought when the coins cover its price; an owned or just bought one
// becomes the active ground, which the playfield shows from the next level on.

#include <memory>

#include "engine/runtime/Subscription.h"
#include "game/Catalogues/BackGroundInfo.h"

namespace Engine {
class SceneObject;
class Template;
class Transform;
}  // namespace Engine

namespace Tovik::Pigmora {

class IMenuManager;
class IPlayerManager;
class ShopGrounds;
class ShopGroundComponent;

class ShopGroundItem {
 public:
  // Looks up the services. Throws std::invalid_argument naming "shopGrounds", "tileTemplate"
  // or "parent" when one is missing.
  ShopGroundItem(ShopGrounds* shopGrounds, std::shared_ptr<const Engine::Template> tileTemplate,
                 Engine::Transform* parent, BackGroundInfo backgroundInfo);

  // Creates the tile under the parent: picture, price, tap handler.
  void Init();
  // IsBought from the profile.
  void SetIsBought();
  // IsActive from the profile's active ground.
  void SetIsActive();
  // Taps make no sound: only skin tiles click.
  void OnShopBtnClickListener();

  // Shows the "in use" overlay exactly when active.
  bool IsActive() const { return _isActive; }
  void SetIsActive(bool value);
  // Shows the "buy" overlay exactly when not owned.
  bool IsBought() const { return _isBought; }
  void SetIsBought(bool value);
  int Id() const { return _backgroundInfo.id; }
  int Price() const { return _backgroundInfo.price; }

  // Null before Init.
  const ShopGroundComponent* View() const { return _shopGroundComponent; }
  Engine::SceneObject* Tile() const { return _tile; }

 private:
  IMenuManager* _menuManager = nullptr;
  IPlayerManager* _playerManager = nullptr;
  ShopGrounds* _shopGrounds = nullptr;
  std::shared_ptr<const Engine::Template> _tileTemplate;
  Engine::Transform* _parent = nullptr;
  BackGroundInfo _backgroundInfo;
  ShopGroundComponent* _shopGroundComponent = nullptr;
  Engine::SceneObject* _tile = nullptr;
  bool _isActive = false;
  bool _isBought = false;
  // What the tile subscribed to, ended with it.
  Engine::SubscriptionSet _lifetime;
};

}  // namespace Tovik::Pigmora
