#include "backend/NetChecker.h"

#include "backend/BackendSettings.h"
#include "backend/Http/HttpClient.h"
#include "backend/Http/HttpTransfer.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/runtime/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"

namespace Tovik::Pigmora {

NetChecker* NetChecker::instance = nullptr;
bool NetChecker::NetCheck = false;

void NetChecker::Awake() {
  if (instance != nullptr && instance != this) {
    Engine::SceneObject::Destroy(this);
    return;
  }
  instance = this;
  _http = HttpClient::Shared();
  Engine::SceneObject::DontDestroyOnLoad(&Object());
}

void NetChecker::Start() { CheckNet(); }

void NetChecker::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void NetChecker::CheckNet() { StartRoutine(ProbeCycle()); }

Engine::Routine NetChecker::ProbeCycle() {
  // A loop rather than a cycle that starts the next one: the same probes, without a chain of
  // routines that grows for as long as the checker lives.
  for (;;) {
#ifdef __EMSCRIPTEN__
    // A page may only read answers of servers that allow it (CORS headers), which the probe
    // page does not send: the browser's own view of the network stands in for the probe.
    NetCheck = Engine::Network::InternetReachability() != Engine::NetworkReachability::NotReachable;
#else
    const BackendSettings& settings = BackendSettings::Current();
    const std::shared_ptr<HttpTransfer> probe = _http->GetStatus(settings.probeAddress, settings.probeTimeoutSeconds);
    co_await Engine::WaitUntil{[http = _http.get(), transfer = probe.get()] {
      http->Pump();
      return transfer->IsDone();
    }};
    NetCheck = probe->Error().empty();
#endif
    Engine::Log::Info(NetCheck ? "Internet status = True" : "Internet status = False");
    co_await Engine::WaitSeconds{CHECK_PERIOD};
  }
}

}  // namespace Tovik::Pigmora
