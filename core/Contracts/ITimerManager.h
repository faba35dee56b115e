#pragma once
// Runs callbacks after a delay counted in frame time, once or repeatedly.

#include <any>
#include <string_view>
#include <vector>

#include "core/Contracts/TimerHandler.h"

namespace Tovik::Pigmora {

class ITimerManager {
 public:
  static constexpr std::string_view kQualifiedName = "Tovik::Pigmora::ITimerManager";
  virtual ~ITimerManager() = default;

  // Removes every timer whose handler has the same owner and key.
  virtual void StopTimer(const TimerHandler& handler) = 0;
  // With `storeTimer` the handler receives the parameters followed by the timer's number.
  virtual void AddTimer(TimerHandler handler, std::vector<std::any> parameters = {}, float time = 1.0f,
                        bool loop = false, bool storeTimer = false) = 0;
};

}  // namespace Tovik::Pigmora
