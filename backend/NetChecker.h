#pragma once
// Checks every 30 seconds whether the probe page (a setting) can be fetched, and publishes the
// outcome in NetCheck and in the log ("Internet status = True"). One lives per run: it
// survives scene loads, and a later copy removes itself.
//
// Each cycle fetches the page, records the outcome, waits 30 s and goes again. Start runs the
// first cycle; every CheckNet adds one more, which repeats itself too.

#include <memory>

#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"

namespace Tovik::Pigmora {

class HttpClient;

class NetChecker : public Engine::Component {
 public:
  static constexpr float CHECK_PERIOD = 30.0f;

  // The one live checker, null when none.
  static NetChecker* instance;
  // The outcome of the last probe.
  static bool NetCheck;

  void CheckNet();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  Engine::Routine ProbeCycle();

  std::shared_ptr<HttpClient> _http;
};

}  // namespace Tovik::Pigmora
