/*
 * Builds the app's single service locator on demand and hands it out to any thread. Instance takes
 * a lock-free path once the pointer is published, and otherwise constructs the locator under the
 * mutex by running a registrar. ResetInstance unpublishes and destroys it, so the next Instance
 * call builds a fresh one.
 */
#include "core/App/GameClient.h"

#include <atomic>
#include <stdexcept>

#include "backend/NetworkManager.h"
#include "core/AppStateManager.h"
#include "core/InputManager.h"
#include "core/LoadObjectsManager.h"
#include "core/MobileKeyboardManager.h"
#include "core/ScenesManager.h"
#include "core/ScreenOrientationManager.h"
#include "core/TimerManager.h"
#include "game/FirebaseDatabase.h"
#include "game/GameManager.h"
#include "player/DataManager.h"
#include "player/PlayerManager.h"
#include "services/AdsManager.h"
#include "services/AnalyticsManager.h"
#include "services/FacebookManager.h"
#include "services/LocalizationManager.h"
#include "services/NotificationManager.h"
#include "services/SoundManager.h"
#include "ui/MenuManager.h"
#include "ui/Tutorials/TutorialManager.h"
#include "ui/UIManager.h"

namespace Tovik::Pigmora {

std::mutex GameClient::_sync;
std::unique_ptr<GameClient> GameClient::_Instance;

namespace {
// Published once the locator is complete, so the fast path needs no lock.
std::atomic<GameClient*> g_published{nullptr};
// Set on the thread that builds a locator: a lookup from a service constructor would otherwise
// wait for itself.
thread_local bool t_building = false;
// Read and replaced only under _sync; while empty, the next locator gets RegisterGameServices.
GameClient::Registrar g_registrar;
}  // namespace

GameClient& GameClient::Instance() {
  // The acquire pairs with the release store below, so a thread that sees the pointer also sees
  // the fully registered services.
  if (GameClient* instance = g_published.load(std::memory_order_acquire)) return *instance;
  // This has to come before the lock, since std::mutex is not recursive and the building thread
  // already holds it.
  if (t_building) throw std::logic_error("GameClient::Instance used while the locator is being built");
  std::lock_guard lock(_sync);
  // Two threads can both miss the published pointer; the second waits at the lock, then finds the
  // instance made and skips building.
  if (!_Instance) {
    t_building = true;
    try {
      // If a service constructor throws, _Instance stays null and a later call tries again.
      _Instance.reset(new GameClient(g_registrar ? g_registrar : Registrar(RegisterGameServices)));
    } catch (...) {
      // Left set, the flag would make every later build attempt on this thread throw the
      // logic_error.
      t_building = false;
      throw;
    }
    t_building = false;
    g_published.store(_Instance.get(), std::memory_order_release);
  }
  return *_Instance;
}

// Never builds the locator, and stays false while one is under construction.
bool GameClient::HasInstance() { return g_published.load(std::memory_order_acquire) != nullptr; }

GameClient::GameClient(const Registrar& registrar) { registrar(*this); }

void GameClient::RegisterGameServices(ServiceLocatorBase& locator) {
  locator.AddService<ITimerManager>(std::make_unique<TimerManager>());
  locator.AddService<IInputManager>(std::make_unique<InputManager>());
  locator.AddService<IMobileKeyboardManager>(std::make_unique<MobileKeyboardManager>());
  locator.AddService<ILocalizationManager>(std::make_unique<LocalizationManager>());
  locator.AddService<INetworkManager>(std::make_unique<NetworkManager>());
  locator.AddService<IPlayerManager>(std::make_unique<PlayerManager>());
  locator.AddService<ILoadObjectsManager>(std::make_unique<LoadObjectsManager>());
  locator.AddService<IAppStateManager>(std::make_unique<AppStateManager>());
  locator.AddService<ISoundManager>(std::make_unique<SoundManager>());
  locator.AddService<INotificationManager>(std::make_unique<NotificationManager>());
  locator.AddService<IUIManager>(std::make_unique<UIManager>());
  locator.AddService<IScenesManager>(std::make_unique<ScenesManager>());
  locator.AddService<IDataManager>(std::make_unique<DataManager>());
  locator.AddService<IScreenOrientationManager>(std::make_unique<ScreenOrientationManager>());
  locator.AddService<IGameManager>(std::make_unique<GameManager>());
  locator.AddService<IMenuManager>(std::make_unique<MenuManager>());
  locator.AddService<IAdsManager>(std::make_unique<AdsManager>());
  locator.AddService<IFacebookManager>(std::make_unique<FacebookManager>());
  locator.AddService<IAnalyticsManager>(std::make_unique<AnalyticsManager>());
  locator.AddService<IFirebaseDatabase>(std::make_unique<FirebaseDatabase>());
  locator.AddService<Tutorial::ITutorialManager>(std::make_unique<Tutorial::TutorialManager>());
}

void GameClient::ResetInstance(Registrar registrar) {
  // Declared outside the locked block so the services are destroyed after the mutex is released; a
  // destructor that reaches Instance then does not block on it. Pointers obtained from the old
  // locator dangle once this returns.
  std::unique_ptr<GameClient> old;
  {
    std::lock_guard lock(_sync);
    g_published.store(nullptr, std::memory_order_release);
    old = std::move(_Instance);
    g_registrar = std::move(registrar);
  }
}

}  // namespace Tovik::Pigmora
