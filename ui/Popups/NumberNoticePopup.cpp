#include "ui/Popups/NumberNoticePopup.h"

#include <string>

#include "core/App/GameClient.h"
#include "core/Contracts/ILoadObjectsManager.h"
#include "core/Contracts/ISoundManager.h"
#include "core/Contracts/IUIManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/Screens/ScreenTemplate.h"

namespace Tovik::Pigmora {

Engine::SceneObject& NumberNoticePopup::Place(const char* templatePath) {
  _soundManager = GameClient::Get<ISoundManager>();
  _selfPage =
      ScreenTemplate::Place(*GameClient::Get<ILoadObjectsManager>(), *GameClient::Get<IUIManager>(), templatePath);
  return *_selfPage;
}

void NumberNoticePopup::Bind(Engine::UI::Text* number, Engine::UI::Button* close) {
  _number = number;
  close->onClick.Add([this] {
    _soundManager->PlaySound(Enumerators::SoundType::CLICK);
    Hide();
  });
  Hide();
}

void NumberNoticePopup::Show(std::any data) {
  _number->SetText(std::to_string(std::any_cast<int>(data)));
  Show();
}

void NumberNoticePopup::Show() { _selfPage->SetActive(true); }

void NumberNoticePopup::Hide() { _selfPage->SetActive(false); }

void NumberNoticePopup::SetMainPriority() { _selfPage->SetAsLastSibling(); }

}  // namespace Tovik::Pigmora
