#pragma once
// One HTTP exchange in flight on an HttpClient: a form post or a GET. It is polled, never
// awaited: IsDone() turns true in the client's pump after the exchange ended. Destroying an
// unfinished transfer aborts it.
//
// Error() is empty on success. Otherwise it is the failure's text: the HTTP status line's code
// and reason for an answer of 400 or above ("404 Not Found"), the answer limit's text for a
// body larger than the transfer may keep (AnswerLimit), or libcurl's description of a
// transport failure ("Couldn't connect to server: ...", a time-out, a TLS failure).
//
// A status-only transfer (HttpClient::GetStatus) ends as soon as the answer's status has
// arrived: its body is neither read nor kept.

#include <cstddef>
#include <memory>
#include <string>
#include <utility>

typedef void CURL;

namespace Tovik::Pigmora {

class HttpClient;

class HttpTransfer {
 public:
  ~HttpTransfer();
  HttpTransfer(const HttpTransfer&) = delete;
  HttpTransfer& operator=(const HttpTransfer&) = delete;

  const std::string& Url() const { return _url; }
  bool IsDone() const { return _done; }
  const std::string& Error() const { return _error; }
  // The answer's body (read only on success; empty for a status-only transfer).
  const std::string& Text() const { return _body; }
  // The HTTP status of the answer, 0 when none arrived.
  long StatusCode() const { return _status; }

  // The browser build's request in flight (backend/Http/web/BrowserRequest.h).
  struct BrowserRequest;

 private:
  friend class HttpClient;
  HttpTransfer(std::shared_ptr<HttpClient> client, std::string url, std::size_t maxBodyBytes, bool statusOnly)
      : _client(std::move(client)), _url(std::move(url)), _maxBodyBytes(maxBodyBytes), _statusOnly(statusOnly) {}
  void Finish(int curlResult);

  static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self);
  static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* self);

  std::shared_ptr<HttpClient> _client;
  std::string _url;
  CURL* _easy = nullptr;
  void* _headers = nullptr;  // curl_slist
  std::string _body;
  std::string _statusLine;
  std::string _error;
  long _status = 0;
  std::size_t _maxBodyBytes;
  bool _statusOnly;
  bool _stoppedAfterStatus = false;  // a status-only transfer ended on purpose
  bool _bodyTooLarge = false;
  std::size_t _headBytes = 0;
  bool _headTooLarge = false;
  bool _done = false;
  bool _inFlight = false;
  char _errorBuffer[256] = {};

  // The browser build (backend/Http/web/): the browser's request, which outlives this transfer
  // while the browser still runs it, and when it started.
  void FinishFromBrowser(const BrowserRequest& request);
  void FinishWithError(std::string error);
  BrowserRequest* _browser = nullptr;
  double _startedAt = 0;
  float _timeoutSeconds = 0;
};

}  // namespace Tovik::Pigmora
