/*
 * Gives popups their common life: PlaceTemplate fetches the services and stores the placed root
 * object, and showing, hiding and ordering then act on that object. The root is null until then,
 * so Place has to come before the other calls.
 */
#include "ui/Popups/Popup.h"

#include <utility>

#include "core/App/GameClient.h"
#include "core/Contracts/IAppStateManager.h"
#include "core/Contracts/IGameManager.h"
#include "core/Contracts/ILoadObjectsManager.h"
#include "core/Contracts/ISoundManager.h"
#include "core/Contracts/IUIManager.h"

namespace Tovik::Pigmora {

Popup::Popup(std::string_view screenName, std::string templatePath)
    : _screenName(screenName), _templatePath(std::move(templatePath)) {}

void Popup::PlaceTemplate() {
  _loadObjectsManager = GameClient::Get<ILoadObjectsManager>();
  _uiManager = GameClient::Get<IUIManager>();
  _appStateManager = GameClient::Get<IAppStateManager>();
  _gameManager = GameClient::Get<IGameManager>();
  _soundManager = GameClient::Get<ISoundManager>();
  // Runs after the service lookups because placing the template uses two of them.
  _selfPage = ScreenTemplate::Place(*_loadObjectsManager, *_uiManager, _templatePath);
}

// The inner call is virtual, so a popup that overrides only Show() still gets its own version when
// it is opened with data.
void Popup::Show(std::any) { Show(); }

void Popup::Show() { _selfPage->SetActive(true); }

void Popup::Hide() { _selfPage->SetActive(false); }

void Popup::Dispose() { _lifetime.Dispose(); }

void Popup::SetMainPriority() { _selfPage->SetAsLastSibling(); }

void Popup::PlayClickSound() { _soundManager->PlaySound(Enumerators::SoundType::CLICK); }

}  // namespace Tovik::Pigmora
