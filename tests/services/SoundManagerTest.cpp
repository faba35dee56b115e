/*
 * Checks the life of sounds from request to removal with real clips and a fixed frame step. The
 * fixture writes short WAV files, points the resource root at them and starts the player, sound
 * and data services. A played sound becomes a container in the manager's list, and the clean-up
 * that runs with each frame takes out those that have ended or are marked to close. Tests
 * therefore look at the source right after a call and at the list after counted frames. The last
 * test reads the packaged clips instead.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/App/GameClient.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioComponents.h"
#include "engine/runtime/Log.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "player/Player.h"
#include "player/PlayerManager.h"
#include "player/UserLocalData.h"
#include "services/SoundManager.h"
#include "tests/services/FakeDataManager.h"
#include "tests/services/ServicesFixture.h"
#include "tests/services/WavFile.h"

using namespace Tovik::Pigmora;
using Enumerators::SoundType;
namespace fs = std::filesystem;

namespace {

// Clip lengths of the test folders, in whole frames of 1/60 s.
constexpr double kClickSeconds = 0.1;     // 6 frames
// Long enough for an effect to outlive the short runs of the tests, so that its removal there has
// to come from a stop.
constexpr double kColorizeSeconds = 1.0;  // 60 frames
// Short enough to prove the loop: 100 frames are about 1.67 s, more than three passes of the clip.
constexpr double kMusicSeconds = 0.5;     // 30 frames, looped

class SoundManagerTest : public Tests::ServicesFixture {
 protected:
  SoundManagerTest() {
    Engine::RegisterAudio();
    // The new player's record, from the packaged catalogues: every switch on.
    auto record = std::make_shared<UserLocalData>();
    // The folder carries the name of the running test, so tests run side by side in separate
    // processes do not overwrite each other's clips.
    root = fs::path(PIGMORA_BINARY_DIR) / "test-assets" /
           ("Sound" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clips left by an earlier run would add to the loaded lists and change which one comes first.
    fs::remove_all(root);
    Tests::WriteWav(root / "Sounds" / "CLICK" / "click.wav", kClickSeconds);
    Tests::WriteWav(root / "Sounds" / "COLORIZE" / "bloop_1.wav", kColorizeSeconds);
    Tests::WriteWav(root / "Sounds" / "COLORIZE" / "bloop_2.wav", kColorizeSeconds);
    Tests::WriteWav(root / "Sounds" / "BACKGROUND" / "music.wav", kMusicSeconds);
    // Left empty on purpose, as the type that has a folder but nothing to play.
    fs::create_directories(root / "Sounds" / "OTHER");
    // Set before the services start, so that whatever they load comes from the test folders.
    Engine::Resources::SetRoot(root);
    StartServices([record](ServiceLocatorBase& locator) {
      locator.AddService<IPlayerManager>(std::make_unique<PlayerManager>());
      locator.AddService<ISoundManager>(std::make_unique<SoundManager>());
      // The capture and the data service share ownership, so the record stays alive after this
      // constructor returns.
      locator.AddService<IDataManager>(std::make_unique<Tests::FakeDataManager>(record));
    });
    sound = GameClient::Get<ISoundManager>();
    manager = dynamic_cast<SoundManager*>(sound);
    player = GameClient::Get<IPlayerManager>()->LocalPlayer();
  }
  // Runs before the base destructor, so the packaged root is back before the services are torn
  // down.
  ~SoundManagerTest() override { Engine::Resources::SetRoot(PIGMORA_DEFAULT_ASSETS_DIR); }

  // The manager's own list, not a copy: a frame may remove entries, so tests keep numbers rather
  // than references across frames.
  const std::vector<std::unique_ptr<SoundContainer>>& Live() const { return manager->SoundContainers(); }
  // For containers that are still in the list. A number that has been cleaned up throws, which
  // fails the test instead of reading a removed object.
  SoundContainer& Container(int id) const {
    for (const auto& c : Live())
      if (c->identity == id) return *c;
    throw std::runtime_error("no container " + std::to_string(id));
  }
  // Keeps the order of the list, which is the order in which the sounds were started; the
  // comparisons below depend on it.
  std::vector<int> LiveIds() const {
    std::vector<int> ids;
    for (const auto& c : Live()) ids.push_back(c->identity);
    return ids;
  }
  // Default priority, full volume and no parent, looped, not a playlist, and dropping the music
  // that was playing before.
  int PlayMusic() { return sound->PlaySound(SoundType::BACKGROUND, 128, 1.0f, nullptr, true, false, true); }

  fs::path root;
  ISoundManager* sound = nullptr;
  SoundManager* manager = nullptr;
  Player* player = nullptr;
};

TEST_F(SoundManagerTest, EachTypeLoadsTheClipsOfItsFolderUnderOneSurvivingRoot) {
  EXPECT_EQ(SoundManager::SoundFolder(SoundType::CLICK), "Sounds/CLICK/");
  EXPECT_EQ(SoundManager::SoundFolder(SoundType::OTHER), "Sounds/OTHER/");
  EXPECT_EQ(SoundManager::SoundFolder(SoundType::BACKGROUND), "Sounds/BACKGROUND/");
  EXPECT_EQ(SoundManager::SoundFolder(SoundType::COLORIZE), "Sounds/COLORIZE/");
  EXPECT_TRUE(SoundManager::IsMusic(SoundType::BACKGROUND));
  EXPECT_FALSE(SoundManager::IsMusic(SoundType::CLICK));

  const int id = sound->PlaySound(SoundType::COLORIZE);
  Engine::SceneObject* object = Container(id).container.Get();
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->Name(), "AudioClip COLORIZE");
  ASSERT_NE(object->Parent(), nullptr);
  EXPECT_EQ(object->Parent()->Name(), "SoundContainers");
  // Without a random request the first clip is taken, so bloop_2 is passed over.
  EXPECT_EQ(Container(id).audioSource->Clip()->Name(), "bloop_1");  // the first in name order
}

TEST_F(SoundManagerTest, AFinishedClickIsRemovedWithItsObjectInTheFrameItEnds) {
  const int id = sound->PlaySound(SoundType::CLICK);
  // The handle follows the object's life and turns false once it is destroyed, so it can still be
  // asked after the container is gone.
  Engine::ObjectHandle object = Container(id).container;
  // Five frames are about 0.083 s of the 0.1 s clip, so it must still be playing.
  RunFrames(5);
  ASSERT_EQ(LiveIds(), std::vector<int>{id});
  EXPECT_TRUE(Container(id).audioSource->IsPlaying());

  RunFrames(1);  // 6 frames: the 0.1 s clip has ended
  EXPECT_TRUE(Live().empty());
  EXPECT_FALSE(object);
}

TEST_F(SoundManagerTest, AStoppedMusicContainerIsRemovedTheNextFrame) {
  const int id = PlayMusic();
  RunFrames(100);  // the 0.5 s clip loops
  ASSERT_EQ(LiveIds(), std::vector<int>{id});
  EXPECT_TRUE(Container(id).audioSource->IsPlaying());

  // Stopping silences the source and marks the container, but leaves it in the list for the next
  // clean-up, so it can still be inspected here.
  sound->StopPlaying(SoundType::BACKGROUND);
  EXPECT_FALSE(Container(id).audioSource->IsPlaying());
  EXPECT_TRUE(Container(id).forceClose);
  RunFrames(1);
  EXPECT_TRUE(Live().empty());
}

TEST_F(SoundManagerTest, StopPlayingATypeWithoutAnIdStopsOnlyTheOldestOfIt) {
  const int first = sound->PlaySound(SoundType::COLORIZE);
  const int click = sound->PlaySound(SoundType::CLICK);
  const int second = sound->PlaySound(SoundType::COLORIZE);
  const int third = sound->PlaySound(SoundType::COLORIZE);

  // Two more of this type play on; the first started is the one taken when no number is given.
  sound->StopPlaying(SoundType::COLORIZE);
  EXPECT_TRUE(Container(first).forceClose);
  RunFrames(1);
  EXPECT_EQ(LiveIds(), (std::vector<int>{click, second, third}));

  // The number picks the youngest of the two that are left, so age no longer matters.
  sound->StopPlaying(SoundType::COLORIZE, third);
  RunFrames(1);
  EXPECT_EQ(LiveIds(), (std::vector<int>{click, second}));
  // Type and number have to match the same container. The number belongs to a COLORIZE sound, so
  // neither that one nor the click stops.
  sound->StopPlaying(SoundType::CLICK, second);  // no click with that number
  RunFrames(1);
  EXPECT_EQ(LiveIds(), (std::vector<int>{click, second}));
}

TEST_F(SoundManagerTest, NewMusicThatDropsTheOldStopsItAtOnceAndRemovesItTheNextFrame) {
  const int old = PlayMusic();
  RunFrames(10);
  const int next = PlayMusic();
  // The old container is silent but still listed, because no frame has run since the new music
  // started.
  EXPECT_FALSE(Container(old).audioSource->IsPlaying());
  EXPECT_TRUE(Container(next).audioSource->IsPlaying());
  RunFrames(1);
  EXPECT_EQ(LiveIds(), std::vector<int>{next});
  EXPECT_TRUE(Container(next).audioSource->IsPlaying());
}

TEST_F(SoundManagerTest, WithSoundsOffAClickPlaysSilentlyAndIsCleanedUpLikeAnyOther) {
  player->SetIsSoundsOn(false);
  const int click = sound->PlaySound(SoundType::CLICK);
  const int music = PlayMusic();  // music follows its own switch
  // The switch sets the volume to zero instead of refusing the sound. The source keeps running, so
  // the clip's 6 frames decide when it is removed.
  EXPECT_EQ(Container(click).audioSource->Volume(), 0.0f);
  EXPECT_TRUE(Container(click).audioSource->IsPlaying());
  EXPECT_EQ(Container(music).audioSource->Volume(), 1.0f);
  RunFrames(6);
  EXPECT_EQ(LiveIds(), std::vector<int>{music});
}

TEST_F(SoundManagerTest, MusicStartedWithItsSwitchOffIsSilentAndTheSwitchBringsItToFullVolumeWithoutARestart) {
  player->SetIsMusicOn(false);
  const int music = PlayMusic();
  const int click = sound->PlaySound(SoundType::COLORIZE);
  Engine::AudioSource* source = Container(music).audioSource;
  EXPECT_EQ(source->Volume(), 0.0f);
  EXPECT_EQ(Container(click).audioSource->Volume(), 1.0f);
  // 12 frames are 0.2 s, inside the first pass of the 0.5 s loop, so the position is well away
  // from zero and has not wrapped.
  RunFrames(12);
  const float position = source->Time();
  ASSERT_GT(position, 0.1f);

  player->SetIsMusicOn(true);

  EXPECT_EQ(LiveIds(), (std::vector<int>{music, click}));
  // The same source object, which rules out that the music was stopped and started anew.
  EXPECT_EQ(Container(music).audioSource, source);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_EQ(source->Volume(), 1.0f);
  EXPECT_EQ(Container(music).soundParameters.volume, 1.0f);
  // Exact equality holds because no frame runs between the two readings; a restart would give 0.
  EXPECT_EQ(source->Time(), position);  // playing on from where it was
  player->SetIsMusicOn(false);
  EXPECT_EQ(source->Volume(), 0.0f);
  // The effect has its own switch and keeps its volume through both changes.
  EXPECT_EQ(Container(click).audioSource->Volume(), 1.0f);
}

TEST_F(SoundManagerTest, TheInterfaceDefaultsBindForBothForms) {
  const int music = PlayMusic();
  // The type form keeps earlier music, plays at full volume, once.
  const int click = sound->PlaySound(SoundType::CLICK);
  // Unlike PlayMusic, the short call does not drop the music that is playing.
  EXPECT_TRUE(Container(music).audioSource->IsPlaying());
  EXPECT_EQ(Container(click).audioSource->Volume(), 1.0f);
  EXPECT_FALSE(Container(click).audioSource->Loop());

  // The clip-list form drops the music and takes its volume, -1, as given: silent.
  const auto clips = Engine::Resources::LoadAll<Engine::AudioClip>("Sounds/COLORIZE");
  Engine::AudioSource* source = sound->PlaySound(clips, SoundType::COLORIZE);
  ASSERT_NE(source, nullptr);
  EXPECT_FALSE(Container(music).audioSource->IsPlaying());
  // The source reports 0 while the container keeps the -1 it was given, so the two values differ
  // here.
  EXPECT_EQ(source->Volume(), 0.0f);
  EXPECT_EQ(Live().back()->soundParameters.volume, -1.0f);
}

TEST_F(SoundManagerTest, APriorityOtherThan128ChangesNothing) {
  const int id = sound->PlaySound(SoundType::CLICK, 0);
  // Asked for 0, yet both the source and the stored parameters hold 128.
  EXPECT_EQ(Container(id).audioSource->Priority(), 128);
  EXPECT_EQ(Container(id).soundParameters.priority, 128);
}

TEST_F(SoundManagerTest, APlaylistPlaysItsClipsInTurnAndEndsAfterTheLast) {
  const auto shortClips = std::vector<std::shared_ptr<Engine::AudioClip>>{
      Engine::Resources::Load<Engine::AudioClip>("Sounds/CLICK/click"),
      Engine::Resources::Load<Engine::AudioClip>("Sounds/COLORIZE/bloop_1")};
  Engine::AudioSource* source =
      sound->PlaySound(shortClips, SoundType::OTHER, 0, 128, 1.0f, nullptr, false, true, false);
  // The reference stays good while the container is listed, since the list holds pointers; it must
  // not be used after the last frame below.
  SoundContainer& container = *Live().back();
  RunFrames(6);  // the click has ended: the next clip starts
  ASSERT_EQ(Live().size(), 1u);
  // The index moves on in the same frame in which the first clip ends, so the container is not
  // taken for finished between the two.
  EXPECT_EQ(container.currentSoundIndex, 1);
  EXPECT_EQ(source->Clip()->Name(), "bloop_1");
  EXPECT_TRUE(source->IsPlaying());
  // The second clip lasts 60 frames and began in frame 6: after 65 frames it still plays, and
  // frame 66 ends it.
  RunFrames(59);
  EXPECT_EQ(Live().size(), 1u);
  RunFrames(1);  // and so has the last
  EXPECT_TRUE(Live().empty());
}

TEST_F(SoundManagerTest, StopPlayingAClipListMatchesThatVeryList) {
  const auto clips = Engine::Resources::LoadAll<Engine::AudioClip>("Sounds/COLORIZE");
  // The copy holds the same clips in the same order but is a separate vector, and the match goes
  // by the list itself, not by its content.
  const auto sameClips = clips;
  sound->PlaySound(clips, SoundType::COLORIZE, 0, 128, 1.0f, nullptr, false, false, false);
  const int other = sound->PlaySound(SoundType::COLORIZE);

  sound->StopPlaying(sameClips);  // equal, but another list
  RunFrames(1);
  EXPECT_EQ(Live().size(), 2u);
  sound->StopPlaying(clips);
  RunFrames(1);
  // The single sound of the same type goes on, since it was not started from this list.
  EXPECT_EQ(LiveIds(), std::vector<int>{other});
}

TEST_F(SoundManagerTest, AContainerDestroyedWithItsCallersParentIsRemovedOnALaterFrame) {
  Engine::SceneObject* parent = Engine::SceneObject::Create("Popup");
  const int id = sound->PlaySound(SoundType::COLORIZE, 128, 1.0f, &parent->GetTransform());
  EXPECT_EQ(Container(id).container->Parent(), parent);

  // Destruction waits for the end of the frame. The first frame removes the objects, the second
  // finds the container without its object and marks it, and the third takes it out of the list.
  Engine::SceneObject::Destroy(parent);
  RunFrames(1);  // destroyed at the end of this frame
  RunFrames(1);  // the clean-up notices: marked for removal
  EXPECT_EQ(LiveIds(), std::vector<int>{id});
  EXPECT_TRUE(Container(id).forceClose);
  RunFrames(1);
  EXPECT_TRUE(Live().empty());
}

TEST_F(SoundManagerTest, TurnOffSoundStopsEveryContainer) {
  PlayMusic();
  sound->PlaySound(SoundType::CLICK);
  sound->PlaySound(SoundType::COLORIZE);
  sound->TurnOffSound();
  // Music and effects alike are silent at once, while the containers stay listed until the next
  // frame.
  for (const auto& c : Live()) EXPECT_FALSE(c->audioSource->IsPlaying());
  RunFrames(1);
  EXPECT_TRUE(Live().empty());
}

TEST_F(SoundManagerTest, TheVolumeSettersReachOnlyTheirKindOfContainer) {
  const int music = PlayMusic();
  const int effect = sound->PlaySound(SoundType::COLORIZE);
  // Changes the playing source as well as the stored parameters, so the new volume is heard
  // without starting the music again.
  sound->SetMusicVolume(0.25f);
  EXPECT_EQ(Container(music).audioSource->Volume(), 0.25f);
  EXPECT_EQ(Container(effect).audioSource->Volume(), 1.0f);
  sound->SetSoundVolume(0.5f);
  EXPECT_EQ(Container(music).soundParameters.volume, 0.25f);
  EXPECT_EQ(Container(effect).soundParameters.volume, 0.5f);
  EXPECT_EQ(Container(effect).audioSource->Volume(), 0.5f);
}

TEST_F(SoundManagerTest, ATypeWithoutClipsLogsALineAndPlaysNothing) {
  std::vector<std::string> lines;
  // The callback refers to the local vector and is removed before that goes out of scope.
  const int listener =
      Engine::Log::AddListener([&lines](Engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
  const int id = sound->PlaySound(SoundType::OTHER);
  Engine::AudioSource* source = sound->PlaySound({}, SoundType::OTHER);
  Engine::Log::RemoveListener(listener);

  // The type form reports that nothing was played with 0, the clip-list form with a null source.
  EXPECT_EQ(id, 0);
  EXPECT_EQ(source, nullptr);
  EXPECT_TRUE(Live().empty());
  // One line for each of the two calls; the first names the folder that had no clips.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("Sounds/OTHER/"), std::string::npos) << lines[0];
}

TEST_F(SoundManagerTest, ARandomRequestPicksAmongTheTypesClips) {
  std::set<std::string> picked;
  // With two clips at even odds, 20 picks miss one of them about twice in a million runs.
  for (int i = 0; i < 20; ++i) {
    // The last argument asks for the random pick. No frame runs in the loop, so the containers are
    // all still listed when their clip is read.
    const int id = sound->PlaySound(SoundType::COLORIZE, 128, 1.0f, nullptr, false, false, false, false, true);
    picked.insert(Container(id).audioSource->Clip()->Name());
  }
  EXPECT_EQ(picked, (std::set<std::string>{"bloop_1", "bloop_2"}));
}

// The game's own clips, as packaged.
TEST(PackagedSoundsTest, EveryPlayedTypeHasClipsAndTheMusicLastsAMinute) {
  Engine::RegisterAudio();
  // Set here because this test does not use the fixture, whose root would lead to the generated
  // clips.
  Engine::Resources::SetRoot(PIGMORA_DEFAULT_ASSETS_DIR);
  for (SoundType type : {SoundType::CLICK, SoundType::COLORIZE, SoundType::BACKGROUND})
    EXPECT_FALSE(Engine::Resources::LoadAll<Engine::AudioClip>(SoundManager::SoundFolder(type)).empty())
        << Enumerators::ToString(type);
  // At least two, so that a random pick has something to choose from.
  EXPECT_GE(Engine::Resources::LoadAll<Engine::AudioClip>("Sounds/COLORIZE/").size(), 2u);
  EXPECT_TRUE(Engine::Resources::LoadAll<Engine::AudioClip>("Sounds/OTHER/").empty());
  // The folder has to exist although it is empty; the load above gives an empty list and does not
  // tell the two cases apart.
  EXPECT_TRUE(fs::is_directory(fs::path(PIGMORA_DEFAULT_ASSETS_DIR) / "Sounds" / "OTHER"));

  const auto music = Engine::Resources::LoadAll<Engine::AudioClip>("Sounds/BACKGROUND/");
  ASSERT_FALSE(music.empty());
  EXPECT_GE(music[0]->Length(), 60.0);
  for (SoundType type : {SoundType::CLICK, SoundType::COLORIZE, SoundType::BACKGROUND}) {
    for (const auto& clip : Engine::Resources::LoadAll<Engine::AudioClip>(SoundManager::SoundFolder(type))) {
      // Packaged clips share one format, mono at 22050 Hz, and the name in the message tells which
      // file departs from it.
      EXPECT_EQ(clip->Channels(), 1) << clip->Name();
      EXPECT_EQ(clip->Frequency(), 22050) << clip->Name();
    }
  }
}

}  // namespace
