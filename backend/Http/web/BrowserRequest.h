#pragma once
// A request the browser runs for an HttpTransfer (browser build). It belongs to the transfer
// until the transfer lets go of it while the browser still runs it; from then on the
// request's completion frees it.

#include <string>

#include "backend/Http/HttpTransfer.h"

namespace Tovik::Pigmora {

struct HttpTransfer::BrowserRequest {
  // Null once the transfer has let go (destroyed, or finished by its time-out).
  HttpTransfer* owner = nullptr;
  std::string body;  // the form, alive while the browser sends it
  bool ended = false;
  bool reached = false;  // an answer came (any status); false: the browser's request failed
  int status = 0;
  std::string statusText;
  std::string answer;
};

}  // namespace Tovik::Pigmora
