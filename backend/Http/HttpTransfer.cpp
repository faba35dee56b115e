#include "backend/Http/HttpTransfer.h"

#include <curl/curl.h>

#include "backend/Http/HttpClient.h"

namespace Tovik::Pigmora {

HttpTransfer::HttpTransfer(std::shared_ptr<HttpClient> client, std::string url)
    : _client(std::move(client)), _url(std::move(url)) {}

HttpTransfer::~HttpTransfer() {
  if (_client) _client->Remove(*this);
  if (_easy) curl_easy_cleanup(_easy);
  curl_slist_free_all(static_cast<curl_slist*>(_headers));
}

std::size_t HttpTransfer::OnBody(char* data, std::size_t size, std::size_t count, void* self) {
  static_cast<HttpTransfer*>(self)->_body.append(data, size * count);
  return size * count;
}

std::size_t HttpTransfer::OnHeader(char* data, std::size_t size, std::size_t count, void* self) {
  auto* transfer = static_cast<HttpTransfer*>(self);
  const std::string_view line(data, size * count);
  // Each answer (a redirect or a "100 Continue" included) starts with its status line: keep the last.
  if (line.rfind("HTTP/", 0) == 0) {
    std::string_view text = line;
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n')) text.remove_suffix(1);
    transfer->_statusLine.assign(text);
  }
  return size * count;
}

void HttpTransfer::Finish(int curlResult) {
  _done = true;
  curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &_status);
  const auto result = static_cast<CURLcode>(curlResult);
  if (result != CURLE_OK) {
    _error = curl_easy_strerror(result);
    if (_errorBuffer[0] != '\0') _error += std::string(": ") + _errorBuffer;
    _body.clear();
    return;
  }
  if (_status >= 400) {
    // "HTTP/1.1 404 Not Found" gives "404 Not Found".
    const auto space = _statusLine.find(' ');
    _error = space != std::string::npos ? _statusLine.substr(space + 1) : std::to_string(_status);
    if (_error.empty()) _error = std::to_string(_status);
    _body.clear();
  }
}

}  // namespace Tovik::Pigmora
