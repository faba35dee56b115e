#pragma once
// The base of every popup: places the popup's template under the UI canvas, takes its view
// holder, holds the services popups use, and shows, hides and brings itself to the front by
// activating and ordering its root object. A popup names itself and its template once:
//
//   QuitGamePopup::QuitGamePopup() : Popup("QuitGamePopup", kTemplatePath) {}
//   void QuitGamePopup::Init() {
//     _pageComponent = &Place<QuitGamePopupComponent>("QuitGamePopupComponent");
//     _lifetime += _pageComponent->info.btnNo->onClick.Add([this] { OnBtnNoClickListener(); });
//     Hide();
//   }
//
// Subscriptions the popup makes for its whole life go into `_lifetime`: they end with Dispose
// or when the popup is destroyed, so nothing calls a popup that is gone.

#include <any>
#include <string>
#include <string_view>

#include "core/Contracts/IUIPopup.h"
#include "engine/runtime/Subscription.h"
#include "ui/Screens/IScreen.h"
#include "ui/Screens/ScreenTemplate.h"

namespace Tovik::Pigmora {

class IAppStateManager;
class IGameManager;
class ILoadObjectsManager;
class ISoundManager;
class IUIManager;

class Popup : public IUIPopup, public IScreen {
 public:
  Popup(std::string_view screenName, std::string templatePath);
  Popup(const Popup&) = delete;
  Popup& operator=(const Popup&) = delete;

  Engine::SceneObject* Self() const final { return _selfPage; }
  void AfterInit() override {}
  // Activates the popup's object.
  void Show() override;
  // Shows; `data` is not used unless the popup says otherwise.
  void Show(std::any data) override;
  // Deactivates the popup's object.
  void Hide() override;
  // Ends the subscriptions in `_lifetime`.
  void Dispose() override;
  // Makes the popup's object the canvas's last child, drawn over every other screen.
  void SetMainPriority() override;

  std::string_view ScreenName() const final { return _screenName; }
  Engine::SceneObject* ScreenObject() const final { return _selfPage; }
  const ViewHolder* ScreenView() const final { return _view; }

 protected:
  // Fetches the services, places the template and takes its root's view holder `View`
  // (AssetError naming the template when the template, the canvas or the view holder is missing).
  template <class View>
  View& Place(const char* viewName) {
    PlaceTemplate();
    View* view = ScreenTemplate::Take<View>(*_selfPage, _templatePath, viewName);
    _view = view;
    return *view;
  }
  // Another component of the placed root (AssetError naming the template when it has none).
  template <class T>
  T& Take(const char* componentName) const {
    return *ScreenTemplate::Take<T>(*_selfPage, _templatePath, componentName);
  }
  void PlayClickSound();
  const std::string& TemplatePath() const { return _templatePath; }

  ILoadObjectsManager* _loadObjectsManager = nullptr;
  IUIManager* _uiManager = nullptr;
  IAppStateManager* _appStateManager = nullptr;
  IGameManager* _gameManager = nullptr;
  ISoundManager* _soundManager = nullptr;
  // The popup's object under the canvas; null before Init.
  Engine::SceneObject* _selfPage = nullptr;
  // What the popup subscribed to for as long as it lives.
  Engine::SubscriptionSet _lifetime;

 private:
  void PlaceTemplate();

  std::string _screenName;
  std::string _templatePath;
  const ViewHolder* _view = nullptr;
};

}  // namespace Tovik::Pigmora
