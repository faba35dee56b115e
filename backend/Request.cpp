/*
 * Forwards whatever text the base class's poll produces, answer and error alike, to the callback;
 * an empty callback is skipped.
 */
#include "backend/Request.h"

namespace Tovik::Pigmora {

Request::Request(std::string url, std::function<void(const std::string&)> response, std::shared_ptr<HttpClient> client)
    : RequestBase(std::move(url), std::move(client)), _responseCallback(std::move(response)) {}

void Request::ResponseHandler(const std::string& data) {
  if (_responseCallback) _responseCallback(data);
}

}  // namespace Tovik::Pigmora
