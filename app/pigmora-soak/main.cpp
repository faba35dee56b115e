// pigmora-soak: the game under seeded random input, for long unattended runs.
//
//   pigmora-soak --input-seed N --frames F [every other option of pigmora]
//   pigmora-soak --input-seed 7 --frames 200000 --headless --data-dir /tmp/soak
//
// Plays F frames of the real game (the host and hooks of `pigmora`) with RandomInput feeding
// taps, drags, button clicks and Escape through the real input path. When the game quits (its
// quit button), it starts again on the same save folder until the F frames are played. After
// every frame it reads the save file again if it was written (SaveWatch); once a second after
// the first minute it samples resident memory (MemoryWatch). Ends with a summary line.
//
// Exit codes: the host's (1: a frame threw, or start-up failed; 2: bad options), 4 when the
// save file was not a readable record after a write, 5 when resident memory kept growing.
// Run it from an AddressSanitizer build to have every sanitizer report end the run too.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "MemoryWatch.h"
#include "RandomInput.h"
#include "SaveWatch.h"
#include "core/App/GameClient.h"
#include "core/App/GameScenes.h"
#include "core/Contracts/Constants.h"
#include "engine/host/Host.h"
#include "engine/platform/Storage.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Subscription.h"
#include "engine/scene/Resources.h"
#include "game/Catalogues/AllDropShapeTypes.h"
#include "game/Catalogues/DataBackgroundTypes.h"
#include "game/Levels/AllLevels.h"

namespace {

// Memory under AddressSanitizer grows with its quarantine of freed blocks: not judged there.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kJudgeMemory = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kJudgeMemory = false;
#else
constexpr bool kJudgeMemory = true;
#endif
#else
constexpr bool kJudgeMemory = true;
#endif

struct Run {
  std::unique_ptr<Soak::RandomInput> input;
  std::unique_ptr<Soak::SaveWatch> save;
  Soak::MemoryWatch memory;
  Engine::SubscriptionSet frames;
  std::int64_t played = 0;  // frames of earlier starts
  std::int64_t frame = 0;   // frames of all starts
  std::string saveProblem;
  bool quitAsked = false;
};

// Every packaged picture, loaded once into the resource cache before memory is first sampled.
// The cache keeps each picture from its first use on (a background alone is 2 MB decoded), and
// random play reaches the last of them late: a 1 M frame run grew by about 18 MB that way, in
// steps of one picture, and then stayed flat however long it ran. Loaded up front, that growth
// is part of the first sample, and what the check sees after it is growth the cache does not
// explain.
void WarmResourceCache() {
  namespace fs = std::filesystem;
  const fs::path root = Engine::Resources::Root();
  std::error_code ec;
  std::vector<std::string> folders{"Images"};
  for (fs::recursive_directory_iterator it(root / "Images", ec), end; !ec && it != end; it.increment(ec))
    if (it->is_directory()) folders.push_back(fs::relative(it->path(), root).generic_string());
  for (const std::string& folder : folders) Engine::Resources::LoadAll<Engine::Texture>(folder);
}

std::optional<long long> Number(const char* text) {
  char* end = nullptr;
  const long long value = std::strtoll(text, &end, 10);
  if (end == text || *end != '\0' || value < 0) return std::nullopt;
  return value;
}

}  // namespace

int main(int argc, char** argv) {
  const char* usage = "Usage: pigmora-soak --input-seed N --frames F [options of pigmora]";
  std::optional<long long> seed, total;
  std::vector<std::string> hostArgs{"pigmora-soak"};
  for (int i = 1; i < argc; ++i) {
    const bool hasValue = i + 1 < argc;
    if (std::strcmp(argv[i], "--input-seed") == 0 && hasValue) {
      seed = Number(argv[++i]);
    } else if (std::strcmp(argv[i], "--frames") == 0 && hasValue) {
      total = Number(argv[++i]);
    } else {
      hostArgs.emplace_back(argv[i]);
    }
  }
  if (!seed || !total || *total == 0) {
    std::fprintf(stderr, "%s\n", usage);
    return Engine::kHostUsage;
  }

  Run soak;
  soak.input = std::make_unique<Soak::RandomInput>(static_cast<std::uint32_t>(*seed));
  Engine::GameHooks hooks;
  hooks.programName = "pigmora-soak";
  hooks.setup = [&soak](Engine::HostContext& host) {
    using namespace Tovik::Pigmora;
    if (!soak.save) {
      WarmResourceCache();
      soak.save = std::make_unique<Soak::SaveWatch>(
          Engine::Storage::PathOf(Constants::LOCAL_USER_DATA_FILE_PATH),
          UserLocalData(*AllLevels::Load(), *AllDropShapeTypes::Load(), *DataBackgroundTypes::Load()));
    }
    Engine::Runtime& runtime = host.runtime;
    // After the host's input latch: what is queued here is the next frame's input.
    soak.frames += runtime.Phase(Engine::FramePhase::Input).Subscribe([&soak] { soak.input->Frame(); });
    soak.frames += runtime.Phase(Engine::FramePhase::EndOfFrame).Subscribe([&soak, &runtime] {
      soak.frame = soak.played + runtime.GetClock().FrameCount();
      if (soak.saveProblem.empty()) soak.saveProblem = soak.save->Check();
      if (!soak.saveProblem.empty()) runtime.RequestQuit();
      soak.memory.Frame(soak.frame);
    });
    GameScenes::Register(host.scenes);
    GameScenes::LoadFirst(host.scenes);
  };
  hooks.teardown = [&soak](Engine::HostContext& host) {
    soak.frames.Clear();
    soak.quitAsked = host.runtime.QuitRequested();
    soak.played = soak.frame;
    Tovik::Pigmora::GameScenes::Shutdown(host.scenes);
    Tovik::Pigmora::GameClient::ResetInstance();
    // The last write of the run (the data service saves when disposed).
    if (soak.saveProblem.empty()) soak.saveProblem = soak.save->Check();
  };

  int starts = 0, code = Engine::kHostOk;
  while (code == Engine::kHostOk && soak.saveProblem.empty() && soak.played < *total) {
    std::vector<std::string> args = hostArgs;
    args.insert(args.end(), {"--frames", std::to_string(*total - soak.played + 1)});
    std::vector<char*> raw;
    for (auto& a : args) raw.push_back(a.data());
    raw.push_back(nullptr);
    soak.quitAsked = false;
    ++starts;
    code = Engine::RunHost(static_cast<int>(args.size()), raw.data(), hooks);
    if (!soak.quitAsked) break;  // the frames ran out
  }

  std::printf(
      "pigmora-soak: input seed %lld, %lld frames in %d starts: %lld taps, %lld drags, %lld clicks, %lld escapes; "
      "%lld versions of the save file read back",
      *seed, static_cast<long long>(soak.played), starts, static_cast<long long>(soak.input->Taps()),
      static_cast<long long>(soak.input->Drags()), static_cast<long long>(soak.input->Clicks()),
      static_cast<long long>(soak.input->Escapes()), static_cast<long long>(soak.save ? soak.save->VersionsRead() : 0));
  if (!kJudgeMemory)
    std::printf("; resident memory not judged under AddressSanitizer\n");
  else if (soak.memory.Settled())
    std::printf("; resident memory %.1f MB after the first minute, at most %.1f MB after\n",
                static_cast<double>(soak.memory.SettledBytes()) / (1 << 20),
                static_cast<double>(soak.memory.LargestBytes()) / (1 << 20));
  else
    std::printf("; too short to judge resident memory (under a minute)\n");
  std::fflush(stdout);
  if (code != Engine::kHostOk) return code;
  if (!soak.saveProblem.empty()) {
    std::fprintf(stderr, "pigmora-soak: %s\n", soak.saveProblem.c_str());
    return 4;
  }
  if (kJudgeMemory && !soak.memory.Flat()) {
    std::fprintf(stderr, "pigmora-soak: resident memory grew by %.1f MB after the first minute\n",
                 static_cast<double>(soak.memory.LargestBytes() - soak.memory.SettledBytes()) / (1 << 20));
    return 5;
  }
  return 0;
}
