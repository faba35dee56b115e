// The sound clean-up runs every frame: with sounds playing, finishing and being replaced, a
// frame allocates nothing (counted through the global operator new).
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "core/App/GameClient.h"
#include "engine/audio/AudioComponents.h"
#include "engine/scene/Resources.h"
#include "player/PlayerManager.h"
#include "player/UserLocalData.h"
#include "services/SoundManager.h"
#include "tests/services/FakeDataManager.h"
#include "tests/services/ServicesFixture.h"
#include "tests/services/WavFile.h"

#include "tests/support/CountingOperatorNew.h"

using namespace Tovik::Pigmora;
using Enumerators::SoundType;
namespace fs = std::filesystem;

namespace {

class SoundAllocationTest : public Tests::ServicesFixture {};

TEST_F(SoundAllocationTest, FramesWithSoundsPlayingAndEndingAllocateNothing) {
  if (!TestSupport::kCountsAllocations) GTEST_SKIP() << "allocations are not counted under a sanitizer";
  Engine::RegisterAudio();
  auto record = std::make_shared<UserLocalData>();
  const fs::path root = fs::path(PIGMORA_BINARY_DIR) / "test-assets" / "SoundAllocation";
  fs::remove_all(root);
  Tests::WriteWav(root / "Sounds" / "CLICK" / "click.wav", 0.1);
  Tests::WriteWav(root / "Sounds" / "BACKGROUND" / "music.wav", 0.5);
  Tests::WriteWav(root / "Sounds" / "COLORIZE" / "bloop.wav", 2.0);
  Engine::Resources::SetRoot(root);
  StartServices([record](ServiceLocatorBase& locator) {
    locator.AddService<IPlayerManager>(std::make_unique<PlayerManager>());
    locator.AddService<ISoundManager>(std::make_unique<SoundManager>());
    locator.AddService<IDataManager>(std::make_unique<Tests::FakeDataManager>(record));
  });
  ISoundManager* sound = GameClient::Get<ISoundManager>();
  sound->PlaySound(SoundType::BACKGROUND, 128, 1.0f, nullptr, true, false, true);
  for (int i = 0; i < 6; ++i) sound->PlaySound(SoundType::COLORIZE);
  // A first round of clicks ends and goes: the clean-up's and the scene's lists have grown.
  for (int i = 0; i < 3; ++i) sound->PlaySound(SoundType::CLICK);
  RunFrames(10);
  for (int i = 0; i < 3; ++i) sound->PlaySound(SoundType::CLICK);

  const long before = TestSupport::AllocationCount();
  RunFrames(100);  // the clicks end and go, the music loops, the bloops play on
  const long allocations = TestSupport::AllocationCount() - before;
  Engine::Resources::SetRoot(PIGMORA_DEFAULT_ASSETS_DIR);

  EXPECT_EQ(dynamic_cast<SoundManager*>(sound)->SoundContainers().size(), 7u);
  EXPECT_EQ(allocations, 0);
}

}  // namespace
