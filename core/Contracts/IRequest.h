#pragma once
// One request to the game server.

#include <string>
#include <vector>

namespace Tovik::Pigmora {

class IRequest {
 public:
  virtual ~IRequest() = default;

  virtual void SendRequest(const std::vector<std::string>& obj) = 0;
  // True when the request is finished and may be dropped.
  virtual bool GetResponse() = 0;
};

}  // namespace Tovik::Pigmora
