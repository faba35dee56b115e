// libFuzzer target: any bytes as the text of the save file. Built by run-save-fuzzer.sh,
// outside the normal build. Aborts (and so reports) when a guarantee of SaveTextCheck.h fails.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "tools/fuzz/SaveTextCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const SaveFuzz::Catalogues catalogues;  // the packaged catalogues
  const std::string failure = SaveFuzz::CheckSaveText(catalogues, std::string_view(reinterpret_cast<const char*>(data), size));
  if (!failure.empty()) {
    std::fprintf(stderr, "save text check failed: %s\n", failure.c_str());
    std::abort();
  }
  return 0;
}
