#pragma once
// One level's button in the levels popup: the level's number (counted from 1 on screen), its
// picture, the stars won and a lock. An open level starts when tapped; a locked one names
// the level to finish first.

#include <memory>

#include "core/Contracts/Enumerators.h"
#include "engine/runtime/Subscription.h"

namespace Engine {
class SceneObject;
class Sprite;
class Template;
class Transform;
}  // namespace Engine

namespace Tovik::Pigmora {

class IAppStateManager;
class IGameManager;
class ILoadObjectsManager;
class IPlayerManager;
class ISoundManager;
class IUIManager;
class LevelComponent;

class LevelsInPack {
 public:
  // Makes the button under `trParent`. A missing parent or sprite throws
  // std::invalid_argument naming it ("trParent", then "levelSprite").
  LevelsInPack(std::shared_ptr<const Engine::Template> levelTemplate, Engine::Transform* trParent, int levelNumber,
               std::shared_ptr<Engine::Sprite> levelSprite, Enumerators::LevelPackTypes levelPackType);

  Engine::SceneObject* SelfObject() const { return _selfObject; }
  Enumerators::LevelPackTypes LevelPackType() const { return _levelPackType; }
  int LevelNumber() const { return _levelNumber; }
  bool IsOpen() const { return _isOpen; }
  // Stores the state and refreshes the lock look.
  void SetIsOpen(bool value);
  LevelComponent* Component() const { return _levelComponent; }

  // Shows the button with the level's best stars and its saved open state.
  void UpdateLevel();

 private:
  void CreateUiLevel(const Engine::Template& levelTemplate);
  void SetLevelUiProperties(bool isOpen);
  void OnBtnLevelClickListener();

  Engine::SceneObject* _selfObject = nullptr;
  Enumerators::LevelPackTypes _levelPackType = Enumerators::LevelPackTypes::FIRST;
  IAppStateManager* _appStateManager = nullptr;
  ILoadObjectsManager* _loadObjectsManager = nullptr;
  IPlayerManager* _playerManager = nullptr;
  IGameManager* _gameManager = nullptr;
  IUIManager* _uIManager = nullptr;
  ISoundManager* _soundManager = nullptr;
  Engine::Transform* _trParent = nullptr;
  int _levelNumber = 0;
  std::shared_ptr<Engine::Sprite> _levelSprite;
  bool _isOpen = false;
  LevelComponent* _levelComponent = nullptr;
  // What the button subscribed to, ended with it.
  Engine::SubscriptionSet _lifetime;
};

}  // namespace Tovik::Pigmora
