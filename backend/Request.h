#pragma once
// A request that hands its answer text to a callback.
//
//   auto request = std::make_shared<Request>(RoutingData::SIGN_IN, [](const std::string& answer) { ... });
//   network->SendWWWRequest(request, {ServerVariables::LOGIN, login, ServerVariables::PASSWORD, password});

#include <functional>
#include <memory>
#include <string>

#include "backend/RequestBase.h"

namespace Tovik::Pigmora {

class Request : public RequestBase {
 public:
  Request(std::string url, std::function<void(const std::string&)> response,
          std::shared_ptr<HttpClient> client = nullptr);

  void ResponseHandler(const std::string& data) override;

 private:
  std::function<void(const std::string&)> _responseCallback;
};

}  // namespace Tovik::Pigmora
