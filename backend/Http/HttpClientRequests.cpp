// The request forms of the HTTP client, the same on both platforms: the libcurl client
// (HttpClient.cpp) and the browser's (web/FetchClient.cpp) each provide only Start, Pump and
// their own set-up.

#include <string>

#include "backend/Http/HttpClient.h"

namespace Tovik::Pigmora {

namespace {

// As libcurl escapes form fields: everything but letters, digits and "-._~" as %XX.
void AppendEncoded(std::string& out, const std::string& text) {
  static const char* hex = "0123456789ABCDEF";
  for (const unsigned char c : text) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
        c == '_' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
}

}  // namespace

std::shared_ptr<HttpClient> HttpClient::Shared() {
  static std::shared_ptr<HttpClient> shared = Create();
  return shared;
}

std::shared_ptr<HttpClient> HttpClient::Create() { return std::shared_ptr<HttpClient>(new HttpClient()); }

std::shared_ptr<HttpTransfer> HttpClient::PostForm(const std::string& url, const Fields& fields, float timeoutSeconds,
                                                   std::size_t maxBodyBytes) {
  std::string body;
  for (const auto& [name, value] : fields) {
    if (!body.empty()) body += '&';
    AppendEncoded(body, name);
    body += '=';
    AppendEncoded(body, value);
  }
  return Start(url, timeoutSeconds, &body, maxBodyBytes, false);
}

std::shared_ptr<HttpTransfer> HttpClient::Get(const std::string& url, float timeoutSeconds, std::size_t maxBodyBytes) {
  return Start(url, timeoutSeconds, nullptr, maxBodyBytes, false);
}

std::shared_ptr<HttpTransfer> HttpClient::GetStatus(const std::string& url, float timeoutSeconds) {
  return Start(url, timeoutSeconds, nullptr, 0, true);
}

}  // namespace Tovik::Pigmora
