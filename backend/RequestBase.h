#pragma once
// One form post to a route of the game server, polled until it is finished.
//
// Each poll (GetResponse) counts: on the eighth the request gives up and hands the time-out
// text to ResponseHandler. Before that, a finished post hands over the answer's body, or for a
// failed one the error text in the same shape as the time-out text:
//   "result":"false","data":"Request timeout."
//   "result":"false","data":"404 Not Found"
// (no braces: IsResponseFailed reads the value at the same place as in the server's answers).

#include <memory>
#include <string>
#include <vector>

#include "backend/WWWForm.h"
#include "core/Contracts/IRequest.h"

namespace Tovik::Pigmora {

class HttpClient;
class HttpTransfer;

class RequestBase : public IRequest {
 public:
  static constexpr int TIMEOUT_POLLS = 8;
  static constexpr const char* TIMEOUT_TEXT = "\"result\":\"false\",\"data\":\"Request timeout.\"";
  static constexpr const char* ERROR_TEXT_START = "\"result\":\"false\",\"data\":\"";

  // `url` is the route path appended to the server root.
  explicit RequestBase(std::string url = "/index.php", std::shared_ptr<HttpClient> client = nullptr);
  ~RequestBase() override;

  // Posts the form made of `obj` to the server root followed by the route.
  void SendRequest(const std::vector<std::string>& obj) override;
  // One poll: true when the request is finished (its handler has run) and may be dropped.
  bool GetResponse() override;
  // Pairs of name and value, in order; a last name without a value is left out.
  virtual WWWForm GenerateWWWForm(const std::vector<std::string>& obj);
  virtual void ResponseHandler(const std::string& data);
  // Counts one poll; true from the eighth on.
  bool CheckResponseTimeout();

  // The post in flight, null until sent.
  const HttpTransfer* Www() const { return _www.get(); }
  const std::string& Url() const { return _url; }

 protected:
  int _timeoutCounter = 0;
  std::shared_ptr<HttpTransfer> _www;
  std::string _url = "/index.php";

 private:
  std::shared_ptr<HttpClient> _client;
};

}  // namespace Tovik::Pigmora
