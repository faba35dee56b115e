// What the page (web/page/pigmora-page.js) calls to send a request of its own to the game
// server, through the client and the settings the game's requests use: for tests and tools
// that check the browser's requests against a server of theirs (the game's --server-root).

#include <emscripten.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "backend/BackendSettings.h"
#include "backend/Http/HttpClient.h"
#include "backend/Http/HttpTransfer.h"

namespace {

std::vector<std::shared_ptr<Tovik::Pigmora::HttpTransfer>> g_transfers;
std::string g_answer;

}  // namespace

extern "C" {

// Starts a form post of `fieldsJson` (a JSON array of name and value texts, in order) to the
// server root plus `route`, or a GET when `fieldsJson` is empty, given up after
// `timeoutSeconds`. Returns its number for pigmora_page_fetched, or -1 (the reason on the log)
// when it cannot start.
EMSCRIPTEN_KEEPALIVE int pigmora_page_fetch(const char* route, const char* fieldsJson, float timeoutSeconds) {
  try {
    const Tovik::Pigmora::BackendSettings& settings = Tovik::Pigmora::BackendSettings::Current();
    const std::string url = settings.serverRoot + route;
    const std::shared_ptr<Tovik::Pigmora::HttpClient> client = Tovik::Pigmora::HttpClient::Shared();
    if (fieldsJson[0] == '\0') {
      g_transfers.push_back(client->Get(url, timeoutSeconds, settings.maxAnswerBytes));
    } else {
      const nlohmann::json list = nlohmann::json::parse(fieldsJson);
      Tovik::Pigmora::HttpClient::Fields fields;
      for (std::size_t i = 0; i + 1 < list.size(); i += 2)
        fields.emplace_back(list.at(i).get<std::string>(), list.at(i + 1).get<std::string>());
      g_transfers.push_back(client->PostForm(url, fields, timeoutSeconds, settings.maxAnswerBytes));
    }
  } catch (const std::exception& e) {
    emscripten_log(EM_LOG_ERROR, "[error] the page's request to %s cannot start: %s", route, e.what());
    return -1;
  }
  return static_cast<int>(g_transfers.size()) - 1;
}

// The request's end as {"status":..., "error":"...", "body":"..."}; "null" while it runs.
EMSCRIPTEN_KEEPALIVE const char* pigmora_page_fetched(int id) {
  if (id < 0 || static_cast<std::size_t>(id) >= g_transfers.size() || !g_transfers[id]->IsDone()) return "null";
  const Tovik::Pigmora::HttpTransfer& transfer = *g_transfers[id];
  g_answer =
      nlohmann::json{{"status", transfer.StatusCode()}, {"error", transfer.Error()}, {"body", transfer.Text()}}.dump(
          -1, ' ', false, nlohmann::json::error_handler_t::replace);
  return g_answer.c_str();
}
}
