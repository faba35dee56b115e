/*
 * Drives audio sources through the frame loop and checks when each one starts, ends, wraps or is
 * silenced. The fixture writes two short WAV files into an assets folder of its own and points
 * Resources at it, then opens a scene so that objects can be made. Playback there runs on the
 * silent mixer, so clip time moves only with the frames that are run, a sixtieth of a second each.
 * The last two tests ask for a real device instead and build their own Runtime and AudioSystem.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioComponents.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/MixerOutput.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

// A mono 8-bit PCM WAV file of `seconds` of a quiet square wave.
void WriteWav(const fs::path& file, double seconds, int rate = 8000) {
  // Adding 0.5 rounds to the nearest sample, since a product such as 0.3 * 8000 may land just
  // under 2400 and the cast cuts off the fraction.
  const auto samples = static_cast<std::uint32_t>(seconds * rate + 0.5);
  auto u32 = [](std::ofstream& o, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) o.put(static_cast<char>((v >> (8 * i)) & 0xff));
  };
  auto u16 = [](std::ofstream& o, std::uint16_t v) {
    o.put(static_cast<char>(v & 0xff));
    o.put(static_cast<char>(v >> 8));
  };
  fs::create_directories(file.parent_path());
  std::ofstream o(file, std::ios::binary);
  o.write("RIFF", 4);
  // The RIFF size leaves out its own 8 byte header: 4 for WAVE, 24 for the fmt chunk and 8 for the
  // data header make 36, plus one byte per sample.
  u32(o, 36 + samples);
  o.write("WAVEfmt ", 8);
  u32(o, 16);
  u16(o, 1);  // PCM
  u16(o, 1);  // mono
  u32(o, static_cast<std::uint32_t>(rate));
  u32(o, static_cast<std::uint32_t>(rate));  // bytes per second
  u16(o, 1);                                 // block align
  u16(o, 8);                                 // bits
  o.write("data", 4);
  u32(o, samples);
  // 8-bit PCM is unsigned with silence at 128, so 140 and 116 swing 12 either way. The level flips
  // every 20 samples, which at 8000 Hz is a 200 Hz tone.
  for (std::uint32_t i = 0; i < samples; ++i) o.put(static_cast<char>((i / 20) % 2 ? 140 : 116));
}

class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterAudio();
    // The test's name is part of the folder, so tests do not share files, and clearing it first
    // drops what an earlier run left.
    root = fs::path(PIGMORA_BINARY_DIR) / "test-assets" /
           ("Audio" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(root);
    // The file b_click is written before a_click, so the name order expected of LoadAll cannot
    // come from the order of creation.
    WriteWav(root / "Sounds" / "CLICK" / "b_click.wav", 0.3);
    WriteWav(root / "Sounds" / "CLICK" / "a_click.wav", 0.1);
    Resources::SetRoot(root);
    scenes.RegisterScene("Main", nullptr);
    scenes.LoadScene("Main");
  }
  // The root outlives the fixture, so it is put back for the tests that follow in this process.
  void TearDown() override { Resources::SetRoot(PIGMORA_DEFAULT_ASSETS_DIR); }

  // Returns a source that is set up but not started; the caller calls Play. The scene owns the
  // object, so the pointer is good only while that object lives.
  AudioSource* Source(const std::string& clip, bool loop = false) {
    auto* source = SceneObject::Create("AudioClip CLICK")->AddComponent<AudioSource>();
    source->SetClip(Resources::Load<AudioClip>(clip));
    source->SetLoop(loop);
    return source;
  }
  void RunFrames(int n) {
    for (int i = 0; i < n; ++i) runtime.RunFrame();
  }

  fs::path root;
  // Members are destroyed in reverse order, so the audio system goes first and the runtime it was
  // built on goes last.
  Runtime runtime;
  SceneManager scenes{runtime};
  AudioSystem audio{runtime, AudioMode::Silent};
};

TEST_F(AudioTest, ClipsOfAFolderLoadInNameOrderWithTheirLength) {
  auto clips = Resources::LoadAll<AudioClip>("Sounds/CLICK");
  ASSERT_EQ(clips.size(), 2u);
  EXPECT_EQ(clips[0]->Name(), "a_click");
  EXPECT_DOUBLE_EQ(clips[0]->Length(), 0.1);
  EXPECT_EQ(clips[1]->Name(), "b_click");
  EXPECT_DOUBLE_EQ(clips[1]->Length(), 0.3);
  EXPECT_EQ(clips[1]->Frequency(), 8000);
  EXPECT_TRUE(Resources::LoadAll<AudioClip>("Sounds/NONE").empty());
}

TEST_F(AudioTest, BrokenWavIsRefusedNamingTheFile) {
  fs::create_directories(root / "Sounds" / "OTHER");
  // The RIFF and WAVE marks are in their right places, so a check of those alone would let this
  // file through; what follows them is no chunk.
  std::ofstream(root / "Sounds" / "OTHER" / "broken.wav") << "RIFF....WAVEnot really";
  try {
    Resources::Load<AudioClip>("Sounds/OTHER/broken");
    ADD_FAILURE() << "a broken WAV file must be refused";
  } catch (const AssetError& e) {
    EXPECT_NE(std::string(e.what()).find("broken.wav"), std::string::npos) << e.what();
  }
}

TEST_F(AudioTest, ClipOfPointThreeSecondsHasFinishedAfterEighteenFrames) {
  AudioSource* source = Source("Sounds/CLICK/b_click");
  source->Play();
  // 17 frames are 0.283 s, just inside the 0.3 s clip; the 18th reaches 0.3 s, ends it and sets
  // its time back to 0.
  RunFrames(17);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_NEAR(source->Time(), 17 / 60.0, 1e-5);
  RunFrames(1);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(source->Time(), 0);
  EXPECT_EQ(audio.PlayingCount(), 0u);
}

TEST_F(AudioTest, StartPositionShortensThePlayback) {
  AudioSource* source = Source("Sounds/CLICK/b_click");
  // Set before Play, which must keep it: 0.2 s of the clip remain, or 12 frames.
  source->SetTime(0.1f);
  source->Play();
  RunFrames(11);
  EXPECT_TRUE(source->IsPlaying());
  RunFrames(1);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, LoopingClipNeverFinishesAndStopEndsItAtOnce) {
  AudioSource* looping = Source("Sounds/CLICK/b_click", true);
  looping->Play();
  // 600 frames are 10 s, over 33 rounds of the clip, so the time must have been wrapped to stay
  // below 0.3.
  RunFrames(600);
  EXPECT_TRUE(looping->IsPlaying());
  EXPECT_GE(looping->Time(), 0);
  EXPECT_LT(looping->Time(), 0.3f);
  looping->Stop();
  EXPECT_FALSE(looping->IsPlaying());
  RunFrames(1);
  EXPECT_FALSE(looping->IsPlaying());
}

TEST_F(AudioTest, ManySourcesPlayAtOnceAndEachEndsOnItsOwn) {
  std::vector<AudioSource*> sources;
  // Odd sources get the 0.1 s clip and even ones the 0.3 s clip, so 6 frames end the odd half and
  // 12 more the rest.
  for (int i = 0; i < 40; ++i) sources.push_back(Source(i % 2 ? "Sounds/CLICK/a_click" : "Sounds/CLICK/b_click"));
  for (auto* s : sources) s->Play();
  EXPECT_EQ(audio.PlayingCount(), 40u);
  RunFrames(6);  // the 0.1 s clips end
  for (int i = 0; i < 40; ++i) EXPECT_EQ(sources[i]->IsPlaying(), i % 2 == 0) << i;
  RunFrames(12);
  EXPECT_EQ(audio.PlayingCount(), 0u);
}

TEST_F(AudioTest, DeactivatingOrDestroyingTheObjectStopsTheSource) {
  // Both loop, so neither can end by itself and hide a missing stop.
  AudioSource* a = Source("Sounds/CLICK/b_click", true);
  AudioSource* b = Source("Sounds/CLICK/b_click", true);
  a->Play();
  b->Play();
  a->Object().SetActive(false);
  EXPECT_FALSE(a->IsPlaying());
  a->Play();  // refused while inactive
  EXPECT_FALSE(a->IsPlaying());
  SceneObject::DestroyImmediate(&b->Object());
  EXPECT_EQ(audio.PlayingCount(), 0u);
  // One more frame shows that the audio system no longer reaches for the destroyed source.
  RunFrames(1);
}

TEST_F(AudioTest, TemplateSourceLoadsItsClipAndPlaysOnAwake) {
  fs::create_directories(root / "Prefabs");
  std::ofstream(root / "Prefabs" / "Music.json")
      << R"({"components": [{"type": "AudioSource", "clip": "Sounds/CLICK/a_click", "loop": true, "volume": 0.5, "playOnAwake": true}]})";
  std::ofstream(root / "Prefabs" / "Missing.json")
      << R"({"components": [{"type": "AudioSource", "clip": "Sounds/CLICK/none"}]})";
  auto* source = Resources::LoadTemplate("Prefabs/Music")->Instantiate()->GetComponent<AudioSource>();
  EXPECT_EQ(source->Clip()->Name(), "a_click");
  EXPECT_FLOAT_EQ(source->Volume(), 0.5f);
  // No frame has run yet, so playing must have begun within Instantiate.
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_THROW(Resources::LoadTemplate("Prefabs/Missing")->Instantiate(), AssetError);
}

// The device path, on SDL's dummy audio driver (the test environment sets it).
TEST(AudioDevice, MixerAddsChannelsSoEverySourceIsHeard) {
  Runtime runtime;
  SceneManager scenes(runtime);
  scenes.RegisterScene("Main", nullptr);
  scenes.LoadScene("Main");
  AudioSystem audio(runtime, AudioMode::Device);
  if (!audio.IsDevice()) GTEST_SKIP() << "no audio driver on this machine, not even SDL's dummy one";
  RegisterAudio();
  const fs::path file = fs::path(PIGMORA_BINARY_DIR) / "test-assets" / "AudioDevice" / "tone.wav";
  WriteWav(file, 0.3, 22050);
  // Loaded straight from its path, so this test leaves the Resources root alone.
  auto clip = AudioClip::LoadWav(file);
  std::vector<AudioSource*> sources;
  for (int i = 0; i < 40; ++i) {
    auto* s = SceneObject::Create("Source")->AddComponent<AudioSource>();
    s->SetClip(clip);
    // Source 0 has 0.1 s left and ends within 6 frames; source 1 loops; the others last 18 frames,
    // which leaves one playing at the end.
    if (i == 0) s->SetTime(0.2f);  // starts part-way in
    s->SetLoop(i == 1);
    s->Play();
    sources.push_back(s);
  }
  auto& mixer = static_cast<MixerOutput&>(audio.Output());
  EXPECT_GE(mixer.ChannelCount(), 40);
  for (int i = 0; i < 6; ++i) runtime.RunFrame();
  EXPECT_FALSE(sources[0]->IsPlaying());
  for (int i = 0; i < 12; ++i) runtime.RunFrame();
  EXPECT_EQ(audio.PlayingCount(), 1u);
  EXPECT_TRUE(sources[1]->IsPlaying());
}

TEST(AudioDevice, NoDeviceFallsBackToTheSilentMixerWithOneLogLine) {
  const char* previous = std::getenv("SDL_AUDIODRIVER");
  // Copied because setenv may invalidate the text getenv points to; afterwards the old pointer
  // only tells whether the variable was set.
  const std::string saved = previous ? previous : "";
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  std::vector<std::string> lines;
  const int listener = Log::AddListener([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
  {
    Runtime runtime;
    AudioSystem audio(runtime, AudioMode::Device);
    EXPECT_FALSE(audio.IsDevice());
  }
  Log::RemoveListener(listener);
  if (previous)
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  else
    unsetenv("SDL_AUDIODRIVER");
  // The variable is restored before this line because a failed ASSERT leaves the test at once, and
  // later tests would inherit the false driver name.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("No audio device"), std::string::npos) << lines[0];
}

}  // namespace
