#pragma once
// The HTTP client: libcurl's multi interface, driven from the frame loop. Pump() advances every
// transfer as far as it can go without waiting and marks the finished ones; it never blocks,
// and costs nothing while no transfer is in flight. Everything runs on the main thread.
//
// Only http and https are spoken (also on redirects, which are not followed); https checks
// the server's certificate and host name. Form fields are URL-encoded as libcurl would.

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "backend/Http/AnswerLimit.h"

typedef void CURLM;

namespace Tovik::Pigmora {

class HttpTransfer;

class HttpClient : public std::enable_shared_from_this<HttpClient> {
 public:
  using Fields = std::vector<std::pair<std::string, std::string>>;

  // The client the game's requests and the connectivity probe share.
  static std::shared_ptr<HttpClient> Shared();
  static std::shared_ptr<HttpClient> Create();
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // A form post (application/x-www-form-urlencoded) of the fields, in order, keeping at most
  // `maxBodyBytes` of the answer (a larger one fails, see AnswerLimit).
  std::shared_ptr<HttpTransfer> PostForm(const std::string& url, const Fields& fields, float timeoutSeconds,
                                         std::size_t maxBodyBytes = AnswerLimit::kDefaultBytes);
  // A GET; `timeoutSeconds` 0 leaves libcurl's default (no limit on the whole transfer).
  std::shared_ptr<HttpTransfer> Get(const std::string& url, float timeoutSeconds,
                                    std::size_t maxBodyBytes = AnswerLimit::kDefaultBytes);
  // A GET that ends once the answer's status has arrived, reading no body.
  std::shared_ptr<HttpTransfer> GetStatus(const std::string& url, float timeoutSeconds);

  void Pump();
  int InFlight() const { return _inFlight; }

 private:
  friend class HttpTransfer;
  HttpClient();
  std::shared_ptr<HttpTransfer> Start(const std::string& url, float timeoutSeconds, const std::string* formBody,
                                      std::size_t maxBodyBytes, bool statusOnly);
  void Remove(HttpTransfer& transfer);

  CURLM* _multi = nullptr;
  int _inFlight = 0;
  // The browser build (backend/Http/web/): its transfers in flight.
  std::vector<HttpTransfer*> _browserTransfers;
};

}  // namespace Tovik::Pigmora
