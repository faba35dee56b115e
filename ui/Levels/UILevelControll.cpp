/*
 * Turns the pack list into level-pack tiles and keeps them in one map keyed by pack type. The
 * constructor fetches the services, Init loads the two catalogues, and AfterInit finds the page
 * and builds the tiles. They must run in that order, because tile creation dereferences both
 * catalogues. Afterwards SetPackInfo, GetLevelPack and the automation callbacks all work from that
 * same map.
 */
#include "ui/Levels/UILevelControll.h"

#include <stdexcept>

#include "core/App/GameClient.h"
#include "core/Contracts/ILoadObjectsManager.h"
#include "core/Contracts/IUIManager.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"
#include "game/Catalogues/AllUILevels.h"
#include "game/Levels/AllLevels.h"
#include "ui/Automation/ScreenAutomation.h"
#include "ui/Levels/LevelPack.h"
#include "ui/Items/LevelPackComponent.h"
#include "ui/Pages/LevelPackPage.h"
#include "ui/Pages/LevelPackPageComponent.h"

namespace Tovik::Pigmora {

UILevelControll::UILevelControll() {
  _loadObjectsManager = GameClient::Get<ILoadObjectsManager>();
  _uIManager = GameClient::Get<IUIManager>();
}

UILevelControll::~UILevelControll() = default;

void UILevelControll::Init() {
  // The catalogues' own loaders: packaged resources, shared and cached like every resource.
  _allUILevels = AllUILevels::Load(AllUILevels::PATH);
  _allLevels = AllLevels::Load(AllLevels::PATH);
}

void UILevelControll::AfterInit() {
  _levelPage = dynamic_cast<LevelPackPage*>(_uIManager->GetPage<LevelPackPage>());
  CreatePacksOfLevel();
}

void UILevelControll::CreatePacksOfLevel() {
  auto tileTemplate = _loadObjectsManager->GetObjectByPath<const Engine::Template>(_allUILevels->levelPackTemplate);
  Engine::Transform* parent = _levelPage ? _levelPage->PageComponent()->info.trLevelPackParent : nullptr;
  for (const AllUILevelsInfo& info : _allUILevels->Info()) {
    // Tested before the tile is constructed, so a repeated type throws without making a second
    // tile for it. Tiles made for earlier records stay in the map.
    if (_allLevelPacks.contains(info.packType))
      throw std::invalid_argument("An item with the same key has already been added. Key: " +
                                  Enumerators::ToString(info.packType));
    _allLevelPacks.emplace(info.packType, std::make_unique<LevelPack>(parent, tileTemplate, info, *_allLevels));
  }
  // Both callbacks capture this and read the map when they are called, so they report the current
  // open state. The registration is declared after the map in the class and is therefore destroyed
  // before it.
  _automation = ScreenAutomation::ItemRegistration(
      "LevelPack",
      [this](const std::string& key) -> const ViewHolder* {
        for (const auto& [type, pack] : _allLevelPacks)
          if (Enumerators::ToString(type) == key) return pack->Component();
        return nullptr;
      },
      [this] {
        std::vector<ScreenAutomation::Item> items;
        for (const auto& [type, pack] : _allLevelPacks) {
          ScreenAutomation::Item item{Enumerators::ToString(type), pack->Component()};
          item.state["isOpen"] = pack->IsOpen();
          items.push_back(std::move(item));
        }
        return items;
      });
}

void UILevelControll::SetPackInfo() {
  for (auto& [type, pack] : _allLevelPacks) pack->SetPackOpenClose();
}

LevelPack* UILevelControll::GetLevelPack(Enumerators::LevelPackTypes packType) const {
  // Uses find because operator[] would insert an empty entry for an unknown type, which
  // SetPackInfo would then dereference.
  auto it = _allLevelPacks.find(packType);
  return it == _allLevelPacks.end() ? nullptr : it->second.get();
}

}  // namespace Tovik::Pigmora
