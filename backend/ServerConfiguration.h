#pragma once
// Where the game server is and how often its answers are polled. The server root is a setting
// (BackendSettings); the poll period and the request time-out are fixed.

#include <string>

namespace Tovik::Pigmora {

class ServerConfiguration {
 public:
  // Seconds between two polls of the requests in flight.
  static constexpr float RESPONSE_CHECKTIME = 0.5f;
  // Seconds an HTTP transfer may take before the client gives it up.
  static constexpr float REQUEST_TIMEOUT = 7.5f;

  // Scheme and host of the game server, ending with "/".
  static const std::string& DOMAIN();

  static const std::string& GetServerDomain() { return DOMAIN(); }
  static float CheckResponseTime() { return RESPONSE_CHECKTIME; }
  static float GetRequestTimeout() { return REQUEST_TIMEOUT; }
};

}  // namespace Tovik::Pigmora
