/*
 * Connects the engine's automation hooks to the running game, answering click lookups and filling
 * the game part of the state dump. Both paths begin at Screens(), which yields a UI manager only
 * once the locator is published and a canvas exists. With one, the dump gathers app state, pages,
 * popups, scene and player record; without one, only the GameDump sections are added.
 */
#include "core/App/GameAutomation.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/App/GameClient.h"
#include "core/Automation/GameDump.h"
#include "core/Contracts/IAppStateManager.h"
#include "core/Contracts/IDataManager.h"
#include "core/Contracts/IMenuManager.h"
#include "core/Contracts/IUIElement.h"
#include "core/Contracts/IUIManager.h"
#include "core/Contracts/IUIPopup.h"
#include "core/ScenesManager.h"
#include "engine/host/Automation.h"
#include "engine/scene/SceneObject.h"
#include "player/UserLocalData.h"
#include "player/UserLocalDataFormat.h"
#include "ui/Automation/ScreenAutomation.h"
#include "ui/Screens/IScreen.h"
#include "ui/UIManager.h"

namespace Tovik::Pigmora::GameAutomation {

namespace {

// The UI manager once the services exist and the screens are made; null before.
UIManager* Screens() {
  // Asking first matters because Get would build the whole locator as a side effect of a mere
  // query.
  if (!GameClient::HasInstance()) return nullptr;
  auto* ui = dynamic_cast<UIManager*>(GameClient::Get<IUIManager>());
  return ui && ui->Canvas() ? ui : nullptr;
}

nlohmann::ordered_json ScreenName(const IScreen* screen) {
  if (screen) return std::string(screen->ScreenName());
  return nullptr;
}

nlohmann::ordered_json VisiblePopups(UIManager& ui) {
  std::vector<std::pair<int, std::string>> shown;
  for (const auto& popup : ui.Popups()) {
    Engine::SceneObject* self = popup->Self();
    const auto* screen = dynamic_cast<const IScreen*>(popup.get());
    // Popups with no scene object, inactive ones and those that are not an IScreen are left out.
    if (self && screen && self->ActiveInHierarchy())
      shown.emplace_back(self->SiblingIndex(), std::string(screen->ScreenName()));
  }
  // Sibling indexes 5, 2, 3 come out as 2, 3, 5; equal indexes keep their order in Popups().
  std::stable_sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  nlohmann::ordered_json out = nlohmann::ordered_json::array();
  for (auto& [index, name] : shown) out.push_back(std::move(name));
  return out;
}

void FillScreens(nlohmann::ordered_json& game, UIManager& ui) {
  game["appState"] = Enumerators::ToString(GameClient::Get<IAppStateManager>()->AppState());
  game["currentPage"] = ScreenName(dynamic_cast<const IScreen*>(ui.CurrentPage()));
  game["popups"] = VisiblePopups(ui);
  game["isMenuPageOpen"] = GameClient::Get<IMenuManager>()->IsMenuPageOpen();
  game["sceneName"] = ScenesManager::CurrentSceneName();
  const UserLocalData* record = GameClient::Get<IDataManager>()->CachedUserLocalData();
  // The record goes through the save format's text and is parsed back; without a cached record the
  // member is JSON null.
  game["profile"] =
      record ? nlohmann::ordered_json::parse(UserLocalDataFormat::Write(*record)) : nlohmann::ordered_json();
  game["screens"] = ScreenAutomation::DumpScreens(ui);
}

}  // namespace

void FillGameDump(nlohmann::ordered_json& game) {
  if (UIManager* ui = Screens()) FillScreens(game, *ui);
  // Then the sections other parts of the game add ("level").
  GameDump::Fill(game);
}

void Install() {
  // The lambdas look the UI manager up on every call, so Install may run before the services
  // exist.
  Engine::Automation::SetClickResolver([](const std::string& screen, const std::string& field) {
    UIManager* ui = Screens();
    if (!ui) return Engine::ClickTarget::Error("the game has not started yet");
    return ScreenAutomation::ResolveClick(*ui, screen, field);
  });
  Engine::Automation::SetDumpProvider([](nlohmann::ordered_json& game) { FillGameDump(game); });
}

}  // namespace Tovik::Pigmora::GameAutomation
