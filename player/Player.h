#pragma once
// The player profile: the one gateway through which the game reads and changes the saved
// player record. It keeps no copy: every property reaches the live record through the data
// service at each access, and every change is written to the save file at once (setters
// save even when the value does not change).
//
// A level is found by its number and a drop shape or background by its id, the first entry
// with it. For a number or id that has no entry, the read operations answer closed, 0 stars
// or not bought, and the write operations change nothing, save nothing and log a line.

#include <vector>

#include "core/Contracts/Enumerators.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Subscription.h"
#include "player/LevelData.h"
#include "player/ShopGroundData.h"
#include "player/ShopSkinData.h"

namespace Tovik::Pigmora {

class IDataManager;
class ISoundManager;
class UserLocalData;

class Player {
 public:
  // Looks up the sound service. Throws std::invalid_argument naming "dataManager" when null.
  explicit Player(IDataManager* dataManager);

  // Raised with the new total of stars, and with the new coin balance. Handlers run in the
  // order they were added, inside the setter, before the save.
  Engine::Event<int> OnStarsCountChanged;
  Engine::Event<int> OnCoinsChanged;

  int CurrentLevel() const;
  void SetCurrentLevel(int value);
  // Advances by exactly one only; any other value leaves it. Saves in every case.
  int LastLevel() const;
  void SetLastLevel(int value);
  int LevelWhenFinishedAll() const;
  void SetLevelWhenFinishedAll(int value);
  // Also sets the music volume: 1 when on, 0 when off.
  bool IsMusicOn() const;
  void SetIsMusicOn(bool value);
  bool IsSoundsOn() const;
  void SetIsSoundsOn(bool value);
  bool IsVibrateOn() const;
  void SetIsVibrateOn(bool value);
  // Symbols of the colour indices on the blobs; every write saves.
  bool IsColourSymbolsOn() const;
  void SetIsColourSymbolsOn(bool value);
  int Coins() const;
  void SetCoins(int value);
  int ExtraHintsCount() const;
  void SetExtraHintsCount(int value);
  int ExtraMovesCount() const;
  void SetExtraMovesCount(int value);
  const std::vector<LevelData>& LevelDatas() const;
  bool IsTutorialBaseFinished() const;
  void SetIsTutorialBaseFinished(bool value);
  bool IsTutorialExtraMovesFinished() const;
  void SetIsTutorialExtraMovesFinished(bool value);
  const std::vector<ShopSkinData>& ShopSkinDatas() const;
  int CurrentActivScinDrop() const;
  void SetCurrentActivScinDrop(int value);
  const std::vector<ShopGroundData>& ShopGroundDatas() const;
  int CurrentActiveGround() const;
  void SetCurrentActiveGround(int value);

  // Keeps the better result: a lower count changes nothing; an equal or higher one is
  // stored, raises OnStarsCountChanged with the new total, then saves.
  void SetStarsLevelData(int level, int starCount);
  int GetStarsForCurrentLevel(int level) const;
  int GetAllStars() const;
  int GetAllStarsForCurrentPack(Enumerators::LevelPackTypes packType) const;
  bool IsLevelOpen(int currentLevel) const;
  // Opens the level and saves. With the check, only when the level before it exists and is
  // in the same pack (a win on a pack's last level does not open the next pack's first).
  void SaveLevelOpen(int currentLevel, bool isNeedCheckOnLastLevelInPack = false);
  // False when either level has no entry.
  bool IsNextLevelIsInSamePack(int currentLevel, int nextLevel) const;

  void SetShopSkinBought(int dropID);
  bool IsShopScinBought(int dropID) const;
  void SetShopGroundBought(int id);
  bool IsShopGrounBought(int id) const;

 private:
  UserLocalData& Data() const;
  LevelData* FindLevel(int levelNum) const;
  void Save();

  IDataManager* _dataManager;
  ISoundManager* _soundManager;
  // What the profile subscribed to, ended with it.
  Engine::SubscriptionSet _lifetime;
};

}  // namespace Tovik::Pigmora
