#pragma once
// One level pack's tile on the level-pack page: the pack's picture and title, the stars that
// open it and the stars won in it. A pack is open once the player's total of best stars
// reaches its threshold; tapping an open tile shows the pack's levels, a locked one tells how
// many stars are missing.

#include <memory>
#include <vector>

#include "engine/runtime/Subscription.h"
#include "game/Catalogues/AllUILevelsInfo.h"

namespace Engine {
class SceneObject;
class Template;
class Transform;
}  // namespace Engine

namespace Tovik::Pigmora {

class AllLevels;
class IPlayerManager;
class ISoundManager;
class IUIManager;
class LevelPackComponent;
struct AllLevelsInfo;

class LevelPack {
 public:
  // Makes the tile under `trParent`. A missing parent or template throws
  // std::invalid_argument naming it ("trParent" first, then "levelPackTemplate").
  LevelPack(Engine::Transform* trParent, std::shared_ptr<const Engine::Template> levelPackTemplate,
            const AllUILevelsInfo& allUILevelsInfo, const AllLevels& allLevels);

  bool IsOpen() const { return _isOpen; }
  // Stores the state and refreshes the tile's look.
  void SetIsOpen(bool value);

  // Opens the pack when the player's stars reach its threshold, else locks it. An open pack
  // also opens its first level, which rewrites the save file at every evaluation.
  void SetPackOpenClose();
  // Shows the state `_isOpen` holds (the argument is not used) and the star counts.
  void SetOpenCloseUIView(bool isOpen);
  void UpdateStarsCountText();

  const AllUILevelsInfo& Info() const { return _allUILevelsInfo; }
  LevelPackComponent* Component() const { return _levelPackComponent; }
  Engine::SceneObject* Tile() const { return _tile; }
  const std::vector<const AllLevelsInfo*>& LevelsForPack() const { return _levelForPack; }

 private:
  void GetLevelsForThisPack();
  void InitLevelPack();
  void OnBtnLevelPackClickListener();

  IPlayerManager* _playerManager = nullptr;
  IUIManager* _uIManager = nullptr;
  ISoundManager* _soundManager = nullptr;
  Engine::Transform* _trParent = nullptr;
  std::shared_ptr<const Engine::Template> _levelPackTemplate;
  AllUILevelsInfo _allUILevelsInfo;
  Engine::SceneObject* _tile = nullptr;
  LevelPackComponent* _levelPackComponent = nullptr;
  const AllLevels& _allLevels;
  std::vector<const AllLevelsInfo*> _levelForPack;
  bool _isOpen = false;
  // What the tile subscribed to, ended with it.
  Engine::SubscriptionSet _lifetime;
};

}  // namespace Tovik::Pigmora
