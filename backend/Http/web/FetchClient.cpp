// The HTTP client of the browser build: the browser's own requests (emscripten's fetch API)
// behind the interface of the libcurl client, with its answers, time-outs and error texts.
//
// A request the browser has started is never closed before it ends (emscripten 3.1.6 does not
// abort it, and its completion would write into freed memory): a transfer destroyed or timed
// out early lets go of it, and the completion frees it, dropping the answer.

#include <emscripten/emscripten.h>
#include <emscripten/fetch.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "backend/Http/HttpClient.h"
#include "backend/Http/HttpTransfer.h"
#include "backend/Http/web/BrowserRequest.h"

namespace Tovik::Pigmora {

namespace {

void OnFetchEnded(emscripten_fetch_t* fetch) {
  auto* request = static_cast<HttpTransfer::BrowserRequest*>(fetch->userData);
  request->ended = true;
  request->status = fetch->status;
  request->reached = fetch->status != 0;
  request->statusText = fetch->statusText;
  if (fetch->data != nullptr && fetch->numBytes > 0)
    request->answer.assign(fetch->data, static_cast<std::size_t>(fetch->numBytes));
  emscripten_fetch_close(fetch);  // ended: closing is safe now
  if (request->owner == nullptr) delete request;
}

}  // namespace

HttpClient::HttpClient() = default;

HttpClient::~HttpClient() = default;

// The browser reads the whole answer before it hands it over: the limit is applied to what
// it hands over (FetchTransfer.cpp), with the libcurl client's text.
std::shared_ptr<HttpTransfer> HttpClient::Start(const std::string& url, float timeoutSeconds,
                                                const std::string* formBody, std::size_t maxBodyBytes,
                                                bool statusOnly) {
  if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0)
    throw std::runtime_error("cannot start " + url + ": only http and https are spoken");
  std::shared_ptr<HttpTransfer> transfer(new HttpTransfer(shared_from_this(), url, maxBodyBytes, statusOnly));
  auto* request = new HttpTransfer::BrowserRequest;
  request->owner = transfer.get();
  if (formBody != nullptr) request->body = *formBody;

  emscripten_fetch_attr_t attr;
  emscripten_fetch_attr_init(&attr);
  std::strcpy(attr.requestMethod, formBody != nullptr ? "POST" : "GET");
  attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
  attr.userData = request;
  attr.onsuccess = &OnFetchEnded;
  attr.onerror = &OnFetchEnded;
  static const char* const kFormHeaders[] = {"Content-Type", "application/x-www-form-urlencoded", nullptr};
  if (formBody != nullptr) {
    attr.requestHeaders = kFormHeaders;
    attr.requestData = request->body.data();
    attr.requestDataSize = request->body.size();
  }
  // The time-out is the client's own (Pump), so that it reads as libcurl's; the browser's
  // limit, later, only ends a request nobody waits for any more.
  constexpr float kLongestTimeoutSeconds = 24 * 60 * 60;
  constexpr float kBrowserGraceSeconds = 30;
  if (timeoutSeconds > 0)
    attr.timeoutMSecs =
        static_cast<unsigned long>((std::min(timeoutSeconds, kLongestTimeoutSeconds) + kBrowserGraceSeconds) * 1000.0f);
  transfer->_browser = request;
  transfer->_startedAt = emscripten_get_now();
  transfer->_timeoutSeconds = std::min(timeoutSeconds, kLongestTimeoutSeconds);
  transfer->_inFlight = true;
  ++_inFlight;
  _browserTransfers.push_back(transfer.get());
  // The completion never comes before this returns: the browser calls back from its event loop.
  emscripten_fetch(&attr, url.c_str());
  return transfer;
}

void HttpClient::Pump() {
  if (_inFlight == 0) return;
  const double now = emscripten_get_now();
  const std::vector<HttpTransfer*> transfers = _browserTransfers;
  for (HttpTransfer* transfer : transfers) {
    HttpTransfer::BrowserRequest* request = transfer->_browser;
    const double elapsedMs = now - transfer->_startedAt;
    if (request->ended) {
      transfer->_browser = nullptr;
      Remove(*transfer);
      transfer->FinishFromBrowser(*request);
      delete request;
    } else if (transfer->_timeoutSeconds > 0 && elapsedMs >= transfer->_timeoutSeconds * 1000.0) {
      request->owner = nullptr;  // the completion frees it
      transfer->_browser = nullptr;
      Remove(*transfer);
      char text[128];
      std::snprintf(text, sizeof text, "Timeout was reached: Operation timed out after %.0f milliseconds", elapsedMs);
      transfer->FinishWithError(text);
    }
  }
}

void HttpClient::Remove(HttpTransfer& transfer) {
  if (!transfer._inFlight) return;
  std::erase(_browserTransfers, &transfer);
  transfer._inFlight = false;
  --_inFlight;
}

}  // namespace Tovik::Pigmora
