/*
 * Posts the form once, then lets repeated GetResponse calls decide the end: time-out, failure or
 * answer, each handed to ResponseHandler as text.
 */
#include "backend/RequestBase.h"

#include "backend/BackendSettings.h"
#include "backend/Http/HttpClient.h"
#include "backend/Http/HttpTransfer.h"
#include "backend/ServerConfiguration.h"

namespace Tovik::Pigmora {

RequestBase::RequestBase(std::string url, std::shared_ptr<HttpClient> client)
    : _url(std::move(url)), _client(client ? std::move(client) : HttpClient::Shared()) {}

RequestBase::~RequestBase() = default;

void RequestBase::SendRequest(const std::vector<std::string>& obj) {
  // Joined as plain text: a route starting with "/" gives a double slash after the root.
  const std::string address = ServerConfiguration::GetServerDomain() + _url;
  const WWWForm form = GenerateWWWForm(obj);
  _www = _client->PostForm(address, form.Fields(), ServerConfiguration::GetRequestTimeout(),
                           BackendSettings::Current().maxAnswerBytes);
}

WWWForm RequestBase::GenerateWWWForm(const std::vector<std::string>& obj) {
  WWWForm form;
  // Testing i + 1 keeps an empty list from underflowing; three texts give one pair.
  for (std::size_t i = 0; i + 1 < obj.size(); i += 2) form.AddField(obj[i], obj[i + 1]);
  return form;
}

bool RequestBase::CheckResponseTimeout() {
  _timeoutCounter += 1;
  return _timeoutCounter >= TIMEOUT_POLLS;
}

bool RequestBase::GetResponse() {
  // Counted before the post is looked at, so the eighth poll times out even if the answer has just
  // arrived. At 0.5 s a poll that is about 4 s, sooner than the transfer's own 7.5 s limit.
  if (CheckResponseTimeout()) {
    ResponseHandler(TIMEOUT_TEXT);
    return true;
  }
  // An unsent request waits here too, until its polls run out.
  if (!_www || !_www->IsDone()) return false;
  if (_www->Error().empty()) {
    ResponseHandler(_www->Text());
  } else {
    // The added quote closes the one ERROR_TEXT_START leaves open.
    ResponseHandler(ERROR_TEXT_START + _www->Error() + "\"");
  }
  return true;
}

void RequestBase::ResponseHandler(const std::string& /*data*/) {}

}  // namespace Tovik::Pigmora
