#include "backend/Http/HttpTransfer.h"

#include <curl/curl.h>

#include "backend/Http/AnswerLimit.h"
#include "backend/Http/HttpClient.h"

namespace Tovik::Pigmora {

HttpTransfer::~HttpTransfer() {
  if (_client) _client->Remove(*this);
  if (_easy) curl_easy_cleanup(_easy);
  curl_slist_free_all(static_cast<curl_slist*>(_headers));
}

std::size_t HttpTransfer::OnBody(char* data, std::size_t size, std::size_t count, void* self) {
  auto* transfer = static_cast<HttpTransfer*>(self);
  const std::size_t bytes = size * count;
  if (transfer->_statusOnly) {
    transfer->_stoppedAfterStatus = true;
    return 0;  // ends the transfer: the status is all it wanted
  }
  if (AnswerLimit::Exceeded(transfer->_body.size(), bytes, transfer->_maxBodyBytes)) {
    transfer->_bodyTooLarge = true;
    return 0;
  }
  transfer->_body.append(data, bytes);
  return bytes;
}

std::size_t HttpTransfer::OnHeader(char* data, std::size_t size, std::size_t count, void* self) {
  auto* transfer = static_cast<HttpTransfer*>(self);
  const std::string_view line(data, size * count);
  // A head that never ends (header lines without end) is bounded like a body.
  if (AnswerLimit::Exceeded(transfer->_headBytes, line.size(), AnswerLimit::kHeadBytes)) {
    transfer->_headTooLarge = true;
    return 0;
  }
  transfer->_headBytes += line.size();
  // Each answer (a redirect or a "100 Continue" included) starts with its status line: keep the last.
  if (line.rfind("HTTP/", 0) == 0) {
    std::string_view text = line;
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n')) text.remove_suffix(1);
    transfer->_statusLine.assign(text);
  }
  // The blank line after the final answer's head (not a "100 Continue"'s): a status-only
  // transfer has what it came for.
  if (transfer->_statusOnly && (line == "\r\n" || line == "\n")) {
    long status = 0;
    curl_easy_getinfo(transfer->_easy, CURLINFO_RESPONSE_CODE, &status);
    if (status >= 200) {
      transfer->_stoppedAfterStatus = true;
      return 0;
    }
  }
  return size * count;
}

void HttpTransfer::Finish(int curlResult) {
  _done = true;
  curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &_status);
  auto result = static_cast<CURLcode>(curlResult);
  if (result == CURLE_WRITE_ERROR && _stoppedAfterStatus) result = CURLE_OK;
  if (_bodyTooLarge || _headTooLarge) {
    _error = _headTooLarge ? AnswerLimit::HeadExceededText(_url) : AnswerLimit::ExceededText(_url, _maxBodyBytes);
    _body.clear();
    _body.shrink_to_fit();
    return;
  }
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
