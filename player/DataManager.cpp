/*
 * Owns the live player record and decides when it is read from and written to its file. Init must
 * come first, since it fetches the services and sets up the file; StartLoadCache then replaces the
 * initial record with the stored one and moves the app to the main menu. Saves are held back while
 * an existing file has not been loaded.
 */
#include "player/DataManager.h"

#include <array>
#include <stdexcept>

#include "core/App/GameClient.h"
#include "core/Contracts/Constants.h"
#include "core/Contracts/IAppStateManager.h"
#include "core/Contracts/ILocalizationManager.h"
#include "engine/platform/Storage.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Log.h"
#include "game/Catalogues/AllDropShapeTypes.h"
#include "game/Catalogues/DataBackgroundTypes.h"
#include "game/Levels/AllLevels.h"
#include "player/CatalogueGrowth.h"

namespace Tovik::Pigmora {

namespace {
// Every value of CacheDataType, in numeric order.
constexpr std::array CACHE_DATA_TYPES{Enumerators::CacheDataType::USER_LOCAL_DATA};
}  // namespace

// The record exists from construction, so callers can dereference CachedUserLocalData before
// anything is loaded.
DataManager::DataManager() : _cachedUserLocalData(std::make_shared<UserLocalData>()) {}

void DataManager::Init() {
  _appStateManager = GameClient::Get<IAppStateManager>();
  _localizationManager = GameClient::Get<ILocalizationManager>();
  FillCacheDataPathes();
}

void DataManager::AfterInit() {}

// The checks in SaveCache apply here too, so shutting down before the load does not overwrite an
// existing file.
void DataManager::Dispose() { SaveAllCache(); }

void DataManager::SetCachedUserLocalData(std::shared_ptr<UserLocalData> value) {
  if (!value) throw std::invalid_argument("Value cannot be null. (Parameter 'value')");
  // This may free the old record, so raw pointers taken from CachedUserLocalData must not be kept
  // across the call.
  _cachedUserLocalData = std::move(value);
}

void DataManager::FillCacheDataPathes() {
  _cacheDataPathes.clear();
  // A null _userDataFile is what tells loading and saving that there is no storage, so it is
  // cleared before the attempt.
  _userDataFile.reset();
  try {
    const std::string path = Engine::Storage::PersistentDataPath() + "/" + Constants::LOCAL_USER_DATA_FILE_PATH;
    _cacheDataPathes.emplace(Enumerators::CacheDataType::USER_LOCAL_DATA, path);
    _userDataFile = std::make_unique<UserDataFile>(path);
  } catch (const std::exception& e) {
    // The game goes on as a new player whose progress cannot be kept.
    Engine::Log::Error(std::string("The storage folder cannot be used, so the player record will not be saved: ") +
                       e.what());
  }
}

void DataManager::StartLoadCache() {
  // Loading comes first so that localization and the main menu start with the stored record in
  // place.
  for (auto type : CACHE_DATA_TYPES) LoadCachedData(type);
  _localizationManager->ApplyLocalization();
  _appStateManager->ChangeAppState(Enumerators::AppState::MAIN_MENU);
}

void DataManager::LoadCachedData(Enumerators::CacheDataType type) {
  switch (type) {
    case Enumerators::CacheDataType::USER_LOCAL_DATA:
      if (_userDataFile && _userDataFile->Claim()) _userDataFile->RemoveLeftovers();
      // Without a file the record from the constructor stays live.
      if (_userDataFile && _userDataFile->Exists()) _cachedUserLocalData = DeserializeUserLocalData(*_userDataFile);
      // Set even when no file was found, and reached only if loading did not throw. After a throw
      // it stays false, so later saves leave the existing file alone.
      _isUserDataLoaded = true;
      break;
  }
}

std::shared_ptr<UserLocalData> DataManager::DeserializeUserLocalData(UserDataFile& file) {
  const auto levels = AllLevels::Load();
  const auto shapes = AllDropShapeTypes::Load();
  const auto grounds = DataBackgroundTypes::Load();
  // Serves twice: it is handed to the load, and it becomes the result when the load returns
  // nothing.
  const UserLocalData newPlayer(*levels, *shapes, *grounds);
  auto stored = file.Load(newPlayer);
  if (!stored) return std::make_shared<UserLocalData>(newPlayer);
  // Added entries already carry the catalogue's pack, so the alignment below counts only entries
  // that were stored before.
  if (const int added = AppendMissingCatalogueEntries(*stored, *levels, *shapes, *grounds); added > 0)
    Engine::Log::Info("The save file \"" + file.Path().string() + "\" had no entry for " + std::to_string(added) +
                      " levels, drop shapes or backgrounds of the catalogues; added them as a new player has them");
  if (const int moved = AlignStoredLevelPacks(*stored, *levels); moved > 0)
    Engine::Log::Info("The save file \"" + file.Path().string() + "\" held another pack for " + std::to_string(moved) +
                      " levels than the level catalogue; they take the catalogue's packs, keeping their stars");
  return std::make_shared<UserLocalData>(std::move(*stored));
}

void DataManager::SaveAllCache() {
  for (auto type : CACHE_DATA_TYPES) SaveCache(type);
}

void DataManager::SaveCache(Enumerators::CacheDataType type) {
  switch (type) {
    case Enumerators::CacheDataType::USER_LOCAL_DATA:
      // With no file on disk, a save before loading is allowed because there is no progress to
      // overwrite.
      if (!_userDataFile)
        Engine::Log::Error("The player record is not saved: the storage folder cannot be used");
      else if (!_isUserDataLoaded && _userDataFile->Exists())
        Engine::Log::Error("Not saving \"" + _userDataFile->Path().string() +
                           "\": the record stored there has not been loaded yet, and saving now would replace it");
      else
        _userDataFile->Save(*_cachedUserLocalData);
      break;
  }
}

std::shared_ptr<Engine::Sprite> DataManager::GetSpriteFromTexture(std::shared_ptr<Engine::Texture> texture) {
  if (!texture) throw std::invalid_argument("Value cannot be null. (Parameter 'texture')");
  // The whole texture, pivot at the centre, the engine's default pixel density.
  return Engine::Sprite::Create(std::move(texture));
}

}  // namespace Tovik::Pigmora
