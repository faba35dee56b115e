/*
 * Settles how a transfer carried out by the browser ends: a finished BrowserRequest becomes the
 * status, error text and body kept here, and the destructor decides who frees that record.
 */
#include <string>

#include "backend/Http/AnswerLimit.h"
#include "backend/Http/HttpClient.h"
#include "backend/Http/HttpTransfer.h"
#include "backend/Http/web/BrowserRequest.h"

namespace Tovik::Pigmora {

HttpTransfer::~HttpTransfer() {
  if (_client) _client->Remove(*this);
  if (_browser != nullptr) {
    // Still running in the browser: its completion frees it. Already ended: nobody else will.
    if (_browser->ended)
      delete _browser;
    else
      _browser->owner = nullptr;
  }
}

void HttpTransfer::FinishWithError(std::string error) {
  _done = true;
  _error = std::move(error);
  _body.clear();
}

void HttpTransfer::FinishFromBrowser(const BrowserRequest& request) {
  _done = true;
  _status = request.status;
  if (!request.reached) {
    _error = "Couldn't connect to server: the browser's request to " + _url +
             " failed (no network, no answer, or an answer without the CORS headers the page needs)";
    return;
  }
  // A 404 with the text "Not Found" gives "404 Not Found"; without a status text the error is just
  // "404".
  if (_status >= 400) {
    _error = request.statusText.empty() ? std::to_string(_status) : std::to_string(_status) + " " + request.statusText;
    return;
  }
  // Leaves before the size check, so a status-only transfer succeeds with an empty body however
  // long the answer was.
  if (_statusOnly) return;
  // A body of exactly _maxBodyBytes still passes.
  if (request.answer.size() > _maxBodyBytes) {
    _bodyTooLarge = true;
    _error = AnswerLimit::ExceededText(_url, _maxBodyBytes);
    return;
  }
  _body = request.answer;
}

}  // namespace Tovik::Pigmora
