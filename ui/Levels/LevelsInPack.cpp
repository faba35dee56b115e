/*
 * Builds one level's button and starts the level when it is tapped. The constructor looks up the
 * managers, checks its arguments and creates the button from the template; UpdateLevel then reads
 * the player's stars and open state into it. The lock state is stored through SetIsOpen, and the
 * click handler reads that stored value, so a button counts as locked until UpdateLevel or
 * SetIsOpen has run.
 */
#include "ui/Levels/LevelsInPack.h"

#include <stdexcept>
#include <string>

#include "core/App/GameClient.h"
#include "core/Contracts/IAppStateManager.h"
#include "core/Contracts/IGameManager.h"
#include "core/Contracts/ILoadObjectsManager.h"
#include "core/Contracts/IPlayerManager.h"
#include "core/Contracts/ISoundManager.h"
#include "core/Contracts/IUIManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameController.h"
#include "game/HintController.h"
#include "player/Player.h"
#include "ui/Items/LevelComponent.h"
#include "ui/Popups/LevelClosedPopup.h"
#include "ui/Popups/LevelsPopup.h"
#include "ui/ScaleUiAnim.h"
#include "ui/Screens/ScreenTemplate.h"

namespace Tovik::Pigmora {

LevelsInPack::LevelsInPack(std::shared_ptr<const Engine::Template> levelTemplate, Engine::Transform* trParent,
                           int levelNumber, std::shared_ptr<Engine::Sprite> levelSprite,
                           Enumerators::LevelPackTypes levelPackType) {
  _appStateManager = GameClient::Get<IAppStateManager>();
  _loadObjectsManager = GameClient::Get<ILoadObjectsManager>();
  _playerManager = GameClient::Get<IPlayerManager>();
  _gameManager = GameClient::Get<IGameManager>();
  _uIManager = GameClient::Get<IUIManager>();
  _soundManager = GameClient::Get<ISoundManager>();
  // Checked in the order parent, sprite, template; the first one missing is the one named in the
  // exception.
  if (!trParent) throw std::invalid_argument("Value cannot be null. (Parameter 'trParent')");
  if (!levelSprite) throw std::invalid_argument("Value cannot be null. (Parameter 'levelSprite')");
  if (!levelTemplate) throw std::invalid_argument("Value cannot be null. (Parameter 'levelTemplate')");
  _trParent = trParent;
  _levelNumber = levelNumber;
  _levelSprite = std::move(levelSprite);
  _levelPackType = levelPackType;
  // Comes last because it reads the parent, number and sprite stored above.
  CreateUiLevel(*levelTemplate);
}

void LevelsInPack::CreateUiLevel(const Engine::Template& levelTemplate) {
  _selfObject = levelTemplate.Instantiate(nullptr);
  _selfObject->SetParent(&_trParent->Object(), true);
  _selfObject->GetTransform().SetLocalScale({1, 1, 1});
  // The button joins the popup's animation only if the popup can be fetched.
  if (auto* popup = dynamic_cast<LevelsPopup*>(_uIManager->GetPopup<LevelsPopup>()))
    popup->UiAnim()->SetAddToGroup2(&_selfObject->GetTransform());
  _levelComponent = ScreenTemplate::Take<LevelComponent>(*_selfObject, levelTemplate.Path(), "LevelComponent");
  LevelComponent::LevelPackComponentUI& ui = _levelComponent->info;
  ui.imgLevelView->SetSprite(_levelSprite);
  // Levels count from 0 in the game and from 1 on screen.
  ui.txtLevelNum->SetText(std::to_string(_levelNumber + 1));
  // The handler captures this, so the subscription is kept in _lifetime to end with the button.
  _lifetime += ui.selfButton->onClick.Add([this] { OnBtnLevelClickListener(); });
}

void LevelsInPack::UpdateLevel() {
  _selfObject->SetActive(true);
  const Player& player = *_playerManager->LocalPlayer();
  LevelComponent::LevelPackComponentUI& ui = _levelComponent->info;
  const int stars = player.GetStarsForCurrentLevel(_levelNumber);
  // The first images get the won sprite: 2 stars on three images give won, won, default. The loop
  // is bounded by the images, so a higher star count just fills them all.
  for (std::size_t i = 0; i < ui.imgStars.size(); ++i)
    ui.imgStars[i]->SetSprite(static_cast<int>(i) < stars ? ui.sprStarWin : ui.sprStarDefault);
  SetIsOpen(player.IsLevelOpen(_levelNumber));
}

void LevelsInPack::SetIsOpen(bool value) {
  _isOpen = value;
  SetLevelUiProperties(_isOpen);
}

void LevelsInPack::SetLevelUiProperties(bool isOpen) {
  LevelComponent::LevelPackComponentUI& ui = _levelComponent->info;
  ui.objLocked->SetActive(!isOpen);
  ui.imgLockedUnlocked->SetSprite(isOpen ? ui.sprUnlockedLevel : ui.sprLockedLevel);
}

// A locked button shows the closed popup and stops there. An open one clears the game UI and both
// hint flags, then gives the level number to the game controller and the player, and changes the
// app state last, so the game state is entered with the new level already set.
void LevelsInPack::OnBtnLevelClickListener() {
  _soundManager->PlaySound(Enumerators::SoundType::CLICK);
  if (!_isOpen) {
    _uIManager->DrawPopup<LevelClosedPopup>(_levelNumber, true);
    return;
  }
  GameController& gameController = *_gameManager->GameController();
  gameController.ResetUI();
  gameController.HintController()->SetIsHintShow(false);
  gameController.HintController()->SetIsHintNowShowing(false);
  // The number stays counted from 0 here; the 1 is added for the label alone.
  gameController.SetCurrentLevel(_levelNumber);
  _playerManager->LocalPlayer()->SetCurrentLevel(_levelNumber);
  _appStateManager->ChangeAppState(Enumerators::AppState::GAME);
}

}  // namespace Tovik::Pigmora
