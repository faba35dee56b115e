/*
 * Runs HTTP exchanges on one libcurl multi handle per client. Start ties an easy handle to a new
 * HttpTransfer and queues it; Pump lets libcurl feed that transfer through OnHeader and OnBody,
 * then takes it off the handle and calls Finish. Libcurl holds only raw pointers to the transfer,
 * while the transfer shares ownership of the client, so the client outlives its transfers.
 */
#include "backend/Http/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>
#include <stdexcept>

#include "backend/Http/HttpTransfer.h"

namespace Tovik::Pigmora {

namespace {

void GlobalInit() {
  static std::once_flag once;
  // A throw leaves the flag unset, so the next client tries the initialisation again.
  std::call_once(once, [] {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw std::runtime_error("libcurl could not be initialised");
  });
}

}  // namespace

HttpClient::HttpClient() {
  GlobalInit();
  _multi = curl_multi_init();
  if (_multi == nullptr) throw std::runtime_error("libcurl could not create a multi handle");
}

HttpClient::~HttpClient() { curl_multi_cleanup(_multi); }

std::shared_ptr<HttpTransfer> HttpClient::Start(const std::string& url, float timeoutSeconds,
                                                const std::string* formBody, std::size_t maxBodyBytes,
                                                bool statusOnly) {
  // Owned from here on, so a throw further down frees the easy handle and the header list through
  // ~HttpTransfer.
  std::shared_ptr<HttpTransfer> transfer(new HttpTransfer(shared_from_this(), url, maxBodyBytes, statusOnly));
  CURL* easy = curl_easy_init();
  if (easy == nullptr) throw std::runtime_error("libcurl could not create a transfer");
  transfer->_easy = easy;
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  // Pump gets from a finished easy handle back to its transfer through this pointer.
  curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->_errorBuffer);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  // Longer than a day is as good as no limit, and a float that large has no value as a long.
  constexpr float kLongestTimeoutSeconds = 24 * 60 * 60;
  // 10 seconds become 10000 ms; zero or less sets no limit.
  if (timeoutSeconds > 0)
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS,
                     static_cast<long>(std::min(timeoutSeconds, kLongestTimeoutSeconds) * 1000.0f));
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HttpTransfer::OnBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &HttpTransfer::OnHeader);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get());
  // Servers that never answer "100-continue" would stall a post for a second.
  curl_slist* headers = curl_slist_append(nullptr, "Expect:");
  // libcurl does not copy the list, so the transfer keeps it until its destructor.
  transfer->_headers = headers;
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
  if (formBody != nullptr) {
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    // The size comes first because the next option copies that many bytes at once. The copy is
    // needed: the body is a local of PostForm.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(formBody->size()));
    curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, formBody->c_str());
  }
  const CURLMcode added = curl_multi_add_handle(_multi, easy);
  if (added != CURLM_OK)
    throw std::runtime_error(std::string("libcurl could not start ") + url + ": " + curl_multi_strerror(added));
  // Set only after the handle was added, so that a failed start is neither removed nor counted
  // down.
  transfer->_inFlight = true;
  ++_inFlight;
  return transfer;
}

void HttpClient::Pump() {
  if (_inFlight == 0) return;
  int running = 0;
  curl_multi_perform(_multi, &running);
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(_multi, &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    HttpTransfer* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&transfer));
    // Copied before Remove, since taking the handle off the multi handle invalidates `message`.
    const CURLcode result = message->data.result;
    if (transfer != nullptr) {
      Remove(*transfer);
      transfer->Finish(result);
    }
  }
}

void HttpClient::Remove(HttpTransfer& transfer) {
  // Both Pump and ~HttpTransfer come here; the flag keeps a finished transfer from being counted
  // down twice.
  if (!transfer._inFlight) return;
  curl_multi_remove_handle(_multi, transfer._easy);
  transfer._inFlight = false;
  --_inFlight;
}

}  // namespace Tovik::Pigmora
