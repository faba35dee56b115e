#pragma once
// The timer service: callbacks after a delay counted in frame time, once or repeatedly.
//
// Every frame the timers are walked from the last added to the first; a fired one-shot timer
// stays, finished, until the next frame's walk removes it. A handler that adds or stops timers
// affects this walk only for timers still ahead of it.

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/Contracts/IService.h"
#include "core/Contracts/ITimerManager.h"
#include "core/Timer.h"
#include "engine/runtime/Subscription.h"

namespace Tovik::Pigmora {

class TimerManager : public IService, public ITimerManager {
 public:
  void Init() override;
  void AfterInit() override {}
  void Dispose() override;
  std::string ToString() const override { return "Tovik::Pigmora::TimerManager"; }

  void StopTimer(const TimerHandler& handler) override;
  void AddTimer(TimerHandler handler, std::vector<std::any> parameters = {}, float time = 1.0f, bool loop = false,
                bool storeTimer = false) override;

  // The pending timers, in the order added.
  const std::vector<std::shared_ptr<Timer>>& Timers() const { return _timers; }

  // The next timer number.
  int timersCount = 0;
  // Owns the per-frame subscription.
  Engine::SubscriptionSet disposables;

 private:
  void Update();

  // Timers are shared so that one stopped by a handler outlives the handler's run.
  std::vector<std::shared_ptr<Timer>> _timers;
  static std::recursive_mutex _sync;
};

}  // namespace Tovik::Pigmora
