// One libFuzzer program per entry of FuzzTargets.h, chosen by PIGMORA_FUZZ_TARGET at build time.
// Built by run-fuzzers.sh, outside the normal build. An input that fails its check aborts, so
// libFuzzer keeps it as a crash-* file.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "tools/fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const Fuzz::Target* target = Fuzz::FindTarget(PIGMORA_FUZZ_TARGET);
  if (!target) {
    std::fprintf(stderr, "no fuzz target '%s'\n", PIGMORA_FUZZ_TARGET);
    std::abort();
  }
  const std::string failure = target->check(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!failure.empty()) {
    std::fprintf(stderr, "%s check failed: %s\n", target->name, failure.c_str());
    std::abort();
  }
  return 0;
}
