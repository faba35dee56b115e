/*
 * Keeps the timers in one list: AddTimer appends, StopTimer erases, and the per-frame Update
 * subscribed by Init runs them.
 */
#include "core/TimerManager.h"

#include <algorithm>

#include "engine/runtime/Frames.h"

namespace Tovik::Pigmora {

// Recursive, so a handler that leads back into Update on the same thread does not deadlock.
std::recursive_mutex TimerManager::_sync;

void TimerManager::Init() {
  _timers.clear();
  disposables += Engine::Frames::EveryUpdate([this] { Update(); });
}

void TimerManager::Dispose() {
  _timers.clear();
  disposables.Dispose();
}

void TimerManager::AddTimer(TimerHandler handler, std::vector<std::any> parameters, float time, bool loop,
                            bool storeTimer) {
  auto timer = std::make_shared<Timer>(std::move(handler), std::move(parameters), time, loop);
  timer->index = timersCount++;
  // The number goes last: parameters {7} of timer 4 become {7, 4}.
  if (storeTimer) timer->parameters.emplace_back(timer->index);
  _timers.push_back(std::move(timer));
}

void TimerManager::StopTimer(const TimerHandler& handler) {
  std::erase_if(_timers, [&](const std::shared_ptr<Timer>& t) { return t->Handler().SameAs(handler); });
}

void TimerManager::Update() {
  std::lock_guard lock(_sync);
  // Backwards, re-checking the length at each step: handlers may add and stop timers.
  for (std::size_t i = _timers.size(); i-- > 0;) {
    // If the handler at index 2 leaves one timer of three, index 1 is skipped and 0 still runs.
    if (i >= _timers.size()) continue;
    if (_timers[i]->finished) {
      _timers.erase(_timers.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      const std::shared_ptr<Timer> timer = _timers[i];
      timer->Update();
    }
  }
}

}  // namespace Tovik::Pigmora
