/*
 * Turns the game's reads and changes of progress, settings and purchases into operations on the
 * data service's live record. A change goes into the record first, then any event is raised, then
 * the whole record is saved. Levels are found by FindLevel and shop entries by FindById, both
 * linear searches that return null when nothing matches.
 */
#include "player/Player.h"

#include <limits>
#include <stdexcept>
#include <string>

#include "core/App/GameClient.h"
#include "core/Contracts/IDataManager.h"
#include "core/Contracts/ISoundManager.h"
#include "engine/runtime/Log.h"
#include "player/UserLocalData.h"
#include "engine/runtime/Saturating.h"

namespace Tovik::Pigmora {

namespace {

// Returns a pointer into the vector, valid only until the vector is resized or the record is
// replaced. Levels need their own search because their key is levelNum, not Id.
template <class T>
T* FindById(std::vector<T>& items, int id) {
  for (T& item : items)
    if (item.Id == id) return &item;
  return nullptr;
}

}  // namespace

Player::Player(IDataManager* dataManager) : _dataManager(dataManager) {
  if (!dataManager) throw std::invalid_argument("Value cannot be null. (Parameter 'dataManager')");
  _soundManager = GameClient::Get<ISoundManager>();
  // One empty handler each, so raising them never finds them empty.
  _lifetime += OnStarsCountChanged.Add([](int) {});
  _lifetime += OnCoinsChanged.Add([](int) {});
}

// Fetched on each call because the data service can swap the record; a stored reference could
// dangle after that. It is dereferenced unchecked, relying on the service always having a record.
UserLocalData& Player::Data() const { return *_dataManager->CachedUserLocalData(); }

void Player::Save() { _dataManager->SaveAllCache(); }

// Although const, it hands out a writable entry of the live record, which the level setters modify
// directly.
LevelData* Player::FindLevel(int levelNum) const {
  for (LevelData& d : Data().levelsData)
    if (d.levelNum == levelNum) return &d;
  return nullptr;
}

int Player::CurrentLevel() const { return Data().currentLevel; }
void Player::SetCurrentLevel(int value) {
  Data().currentLevel = value;
  Save();
}

int Player::LastLevel() const { return Data().lastLevel; }
void Player::SetLastLevel(int value) {
  UserLocalData& data = Data();
  // The subtraction is done in long long because the difference of two ints can overflow, as with
  // 2147483647 and -1. With a last level of 5, only 6 is accepted; 5 and 7 leave it at 5.
  if (value > data.lastLevel && static_cast<long long>(value) - data.lastLevel == 1) {
    Engine::Log::Info("<color=red>NEXT LEVEL = </color>" + std::to_string(value));
    data.lastLevel = value;
  }
  Save();
}

int Player::LevelWhenFinishedAll() const { return Data().lastLevelWhenFinishedAll; }
void Player::SetLevelWhenFinishedAll(int value) {
  Data().lastLevelWhenFinishedAll = value;
  Save();
}

bool Player::IsMusicOn() const { return Data().isMusicOn; }
void Player::SetIsMusicOn(bool value) {
  Data().isMusicOn = value;
  // Music is switched at once through the volume, while the sound and vibration setters only store
  // their flags.
  _soundManager->SetMusicVolume(value ? 1.f : 0.f);
  Save();
}

bool Player::IsSoundsOn() const { return Data().isSoundsOn; }
void Player::SetIsSoundsOn(bool value) {
  Data().isSoundsOn = value;
  Save();
}

bool Player::IsVibrateOn() const { return Data().isVibrateOn; }
void Player::SetIsVibrateOn(bool value) {
  Data().isVibrateOn = value;
  Save();
}

bool Player::IsColourSymbolsOn() const { return Data().isColourSymbolsOn; }
void Player::SetIsColourSymbolsOn(bool value) {
  Data().isColourSymbolsOn = value;
  Save();
}

int Player::Coins() const { return Data().coins; }
void Player::SetCoins(int value) {
  // Stored before the event, so a handler that calls Coins sees the new balance. The value is
  // taken as given, without a range check.
  Data().coins = value;
  OnCoinsChanged.Invoke(Data().coins);
  Save();
}

int Player::ExtraHintsCount() const { return Data().extraHintCount; }
void Player::SetExtraHintsCount(int value) {
  Data().extraHintCount = value;
  Save();
}

int Player::ExtraMovesCount() const { return Data().extraMovesCount; }
void Player::SetExtraMovesCount(int value) {
  Data().extraMovesCount = value;
  Save();
}

// A reference into the live record, not a copy: later changes show through it, and it must not be
// kept once the record is replaced.
const std::vector<LevelData>& Player::LevelDatas() const { return Data().levelsData; }

bool Player::IsTutorialBaseFinished() const { return Data().tutorialBaseFinished; }
void Player::SetIsTutorialBaseFinished(bool value) {
  Data().tutorialBaseFinished = value;
  Save();
}

bool Player::IsTutorialExtraMovesFinished() const { return Data().tutorialExtraMovesFinished; }
void Player::SetIsTutorialExtraMovesFinished(bool value) {
  Data().tutorialExtraMovesFinished = value;
  Save();
}

const std::vector<ShopSkinData>& Player::ShopSkinDatas() const { return Data().shopSkinData; }

int Player::CurrentActivScinDrop() const { return Data().currentActiveSkin; }
// The id is stored without checking that the shape has an entry or has been bought; that is left
// to the caller.
void Player::SetCurrentActivScinDrop(int value) {
  Data().currentActiveSkin = value;
  Save();
}

const std::vector<ShopGroundData>& Player::ShopGroundDatas() const { return Data().shopGroundData; }

int Player::CurrentActiveGround() const { return Data().currentActiveGround; }
// As with the skin, the id is not checked here. PlayfieldBackground falls back to the first ground
// for an id its catalogue lacks.
void Player::SetCurrentActiveGround(int value) {
  Data().currentActiveGround = value;
  Save();
}

void Player::SetStarsLevelData(int level, int starCount) {
  LevelData* entry = FindLevel(level);
  if (!entry) {
    Engine::Log::Warning("SetStarsLevelData: no progress entry for level " + std::to_string(level) +
                         "; nothing stored");
    return;
  }
  if (starCount < entry->starsCount) return;
  entry->starsCount = starCount;
  // The total is computed after the new count is stored: with levels at 3 and 2 stars, raising the
  // second to 3 reports 6.
  OnStarsCountChanged.Invoke(GetAllStars());
  Save();
}

int Player::GetStarsForCurrentLevel(int level) const {
  const LevelData* entry = FindLevel(level);
  return entry ? entry->starsCount : 0;
}

int Player::GetAllStars() const {
  int total = 0;
  // Counts come from a stored file, and a plain int sum of extreme values could overflow, which is
  // undefined behaviour.
  for (const LevelData& d : Data().levelsData) total = Engine::SaturatingAdd(total, d.starsCount);
  return total;
}

// Goes by the pack stored in each entry, so it depends on AlignStoredLevelPacks having run when
// the record was loaded.
int Player::GetAllStarsForCurrentPack(Enumerators::LevelPackTypes packType) const {
  int total = 0;
  for (const LevelData& d : Data().levelsData)
    if (d.packType == packType) total = Engine::SaturatingAdd(total, d.starsCount);
  return total;
}

bool Player::IsLevelOpen(int currentLevel) const {
  const LevelData* entry = FindLevel(currentLevel);
  return entry && entry->isOpen;
}

void Player::SaveLevelOpen(int currentLevel, bool isNeedCheckOnLastLevelInPack) {
  LevelData* entry = FindLevel(currentLevel);
  if (!entry) {
    Engine::Log::Warning("SaveLevelOpen: no progress entry for level " + std::to_string(currentLevel) +
                         "; nothing opened");
    return;
  }
  if (isNeedCheckOnLastLevelInPack) {
    // The guard keeps currentLevel - 1 from overflowing at the lowest int. The level before is
    // strictly the number minus one, so a gap in the numbering counts as no previous level.
    const LevelData* previous = currentLevel > std::numeric_limits<int>::min() ? FindLevel(currentLevel - 1) : nullptr;
    // Leaves without saving or logging. If level 10 is in one pack and level 11 in another, a
    // checked call for 11 keeps it closed.
    if (!previous || previous->packType != entry->packType) return;
  }
  entry->isOpen = true;
  Save();
}

bool Player::IsNextLevelIsInSamePack(int currentLevel, int nextLevel) const {
  const LevelData* current = FindLevel(currentLevel);
  const LevelData* next = FindLevel(nextLevel);
  // Only the packs are compared; nothing requires nextLevel to follow currentLevel.
  return current && next && current->packType == next->packType;
}

// Only marks the entry: coins are not charged and the shape is not made active. Buying it again
// just saves once more.
void Player::SetShopSkinBought(int dropID) {
  ShopSkinData* entry = FindById(Data().shopSkinData, dropID);
  if (!entry) {
    Engine::Log::Warning("SetShopSkinBought: no shop entry for drop shape " + std::to_string(dropID) +
                         "; nothing bought");
    return;
  }
  entry->isBought = true;
  Save();
}

bool Player::IsShopScinBought(int dropID) const {
  const ShopSkinData* entry = FindById(Data().shopSkinData, dropID);
  return entry && entry->isBought;
}

// The background counterpart works on its own list, so shape 3 and background 3 are separate
// purchases. The active ground stays as it was.
void Player::SetShopGroundBought(int id) {
  ShopGroundData* entry = FindById(Data().shopGroundData, id);
  if (!entry) {
    Engine::Log::Warning("SetShopGroundBought: no shop entry for background " + std::to_string(id) +
                         "; nothing bought");
    return;
  }
  entry->isBought = true;
  Save();
}

bool Player::IsShopGrounBought(int id) const {
  const ShopGroundData* entry = FindById(Data().shopGroundData, id);
  return entry && entry->isBought;
}

}  // namespace Tovik::Pigmora
