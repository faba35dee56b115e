#pragma once
// The level-pack controller, owned by the menu service: loads the pack list and the level
// catalogue, makes one tile (LevelPack) per pack on the level-pack page, and re-evaluates
// which packs the player's stars open.

#include <map>
#include <memory>

#include "core/Contracts/Enumerators.h"
#include "ui/Automation/ItemRegistration.h"

namespace Tovik::Pigmora {

class AllLevels;
class AllUILevels;
class ILoadObjectsManager;
class IUIManager;
class LevelPack;
class LevelPackPage;

class UILevelControll {
 public:
  // Looks up the object loader and the UI service.
  UILevelControll();
  ~UILevelControll();

  // Loads the pack list and the level catalogue; Engine::AssetError when either is missing.
  void Init();
  // Every page exists by now: makes the tiles.
  void AfterInit();
  // One tile per pack record, in the list's order. Two records of one pack type are an asset
  // error (std::invalid_argument naming the type).
  void CreatePacksOfLevel();
  // Opens or locks every pack by the player's stars (and opens the first level of each open
  // pack). Not run at start-up: first when the player reaches the level-pack page.
  void SetPackInfo();

  // The tile of a pack; null when the list has no such pack.
  LevelPack* GetLevelPack(Enumerators::LevelPackTypes packType) const;

 private:
  ILoadObjectsManager* _loadObjectsManager = nullptr;
  IUIManager* _uIManager = nullptr;
  std::shared_ptr<AllUILevels> _allUILevels;
  std::shared_ptr<AllLevels> _allLevels;
  LevelPackPage* _levelPage = nullptr;
  std::map<Enumerators::LevelPackTypes, std::unique_ptr<LevelPack>> _allLevelPacks;
  // Automation reaches the tiles as "LevelPack[<pack type>]".
  ScreenAutomation::ItemRegistration _automation;
};

}  // namespace Tovik::Pigmora
