// The colour wave and the victim windows across real frames.

#include <gtest/gtest.h>

#include <cstring>

#include "PlayfieldWorld.h"
#include "playfield/Drop.h"
#include "playfield/Layout/BlobLayout.h"
#include "playfield/LiquidCompressible.h"

using Engine::Vector3;
using Tovik::Pigmora::Level;

namespace {

void Square(Level& level, float x0, float y0, int side, int colour) {
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) level.drops.emplace_back(Vector3{x0 + x, y0 + y, 0}, colour, 0);
}

// Start blob A (colour 0); target B (colour 1) with a second colour-1 blob B2 2.0 away
// (within the different-colour outer radius 2.2) and a third, B3, 3 away; C (colour 2)
// touching B. Drops 0-8 A, 9-17 B, 18-26 B2, 27-35 B3, 36-44 C.
Level WaveField() {
  Level level;
  Square(level, -10, 0, 3, 0);
  Square(level, 0, 0, 3, 1);
  Square(level, 4, 0, 3, 1);
  Square(level, 0, 5, 3, 1);
  Square(level, 0, -4, 3, 2);
  // No forces: the geometry stays as laid out while the wave runs.
  level.repelForse = 0;
  level.foeForce = 0;
  level.boundForce = 0;
  return level;
}

TEST(ColourWaveTest, MoveRecoloursTheBlobAndANearBlobOfItsColourAndNothingElse) {
  PlayfieldWorld world;
  world.Start(WaveField());
  world.Frames(1);
  world.Swipe({-9, 1, 0}, {1, 1, 0});
  ASSERT_EQ(world.Moves(), 1);
  world.Frames(90);
  const auto colours = world.Colours();
  for (int i = 0; i < 27; ++i) EXPECT_EQ(colours[i], 0) << "drop " << i;   // A, B, B2
  for (int i = 27; i < 36; ++i) EXPECT_EQ(colours[i], 1) << "drop " << i;  // B3 is 3 away
  for (int i = 36; i < 45; ++i) EXPECT_EQ(colours[i], 2) << "drop " << i;  // C never had colour 1
}

TEST(ColourWaveTest, NothingSpreadsBeforeTheFirstMove) {
  PlayfieldWorld world;
  world.Start(WaveField());
  world.Frames(1);
  // A recolouring by other means opens a victim window, but the wave is not yet allowed.
  world.Drops()[9]->Colorize(0, 0);
  world.Frames(30);
  auto colours = world.Colours();
  EXPECT_EQ(colours[9], 0);
  for (int i = 10; i < 27; ++i) EXPECT_EQ(colours[i], 1) << "drop " << i;
}

TEST(ColourWaveTest, TheStartColourNeverChangesWhenReachedByTheWave) {
  // Start colour 0 drops touch the target blob: the wave carries colour 1 only.
  PlayfieldWorld world;
  Level level;
  Square(level, 0, 0, 3, 1);
  Square(level, 3, 0, 3, 0);
  level.repelForse = level.foeForce = level.boundForce = 0;
  world.Start(level);
  world.Frames(1);
  world.Swipe({4, 1, 0}, {1, 1, 0});
  world.Frames(60);
  for (int c : world.Colours()) EXPECT_EQ(c, 0);
}

// Victim of drop 0 after each frame, from a Colorize made between frames.
class VictimWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Level level;
    level.drops.emplace_back(Vector3{0, 0, 0}, 3, 0);
    world.Start(level);
    world.SetRunning(false);
    drop = world.Drops()[0];
  }
  std::vector<int> Track(int frames) {
    std::vector<int> out;
    for (int k = 0; k < frames; ++k) {
      world.Frames(1);
      out.push_back(drop->victim);
    }
    return out;
  }
  PlayfieldWorld world;
  Drop* drop = nullptr;
};

TEST_F(VictimWindowTest, CarriesTheOldColourFromTheWaveDelayForTheWindow) {
  drop->Colorize(5, 1);
  EXPECT_EQ(drop->colour, 5);
  EXPECT_EQ(drop->colourSet, 1);
  EXPECT_EQ(drop->victim, -1);
  // 1/60 s frames: past 0.04 s in frame 3, then past 0.025 s more in frame 5.
  EXPECT_EQ(Track(7), (std::vector<int>{-1, -1, 3, 3, -1, -1, -1}));
  EXPECT_FALSE(drop->IsVictimRoutineRunning());
}

TEST_F(VictimWindowTest, OwnColourStillOpensAWindow) {
  drop->Colorize(3, 0);
  EXPECT_EQ(Track(5), (std::vector<int>{-1, -1, 3, 3, -1}));
}

TEST_F(VictimWindowTest, SecondColorizeWithinTwoHundredthsStopsTheFirstWindow) {
  drop->Colorize(5, 0);
  world.Frames(1);  // 0.0167 s later
  drop->Colorize(4, 0);
  // Only the second routine carries: the colour the drop had just before it (5).
  EXPECT_EQ(Track(6), (std::vector<int>{-1, -1, 5, 5, -1, -1}));
}

TEST_F(VictimWindowTest, ColorizeWhileCarryingKeepsTheOldVictimUntilTheNewWindow) {
  drop->Colorize(5, 0);
  ASSERT_EQ(Track(3), (std::vector<int>{-1, -1, 3}));
  drop->Colorize(4, 0);
  EXPECT_EQ(Track(5), (std::vector<int>{3, 3, 5, 5, -1}));
}

// The same level and the same swipes, once on each pair pass: every drop ends with the same
// colour and the same position, bit for bit.
struct RunResult {
  std::vector<int> colours;
  std::vector<Vector3> positions;
};

RunResult PlayScripted(PairPassKind kind) {
  PlayfieldWorld world;
  BlobLayout::Options options;
  options.count = 200;
  options.colours = 4;
  Level level;
  level.drops = BlobLayout::Make(options);
  world.Start(level, 10, kind);
  // Swipes from blob to blob; the blobs move, so aim at drops of the right colour as they lie.
  auto find = [&](int colour) {
    for (std::size_t i = 0; i < world.Drops().size(); ++i)
      if (world.Drops()[i]->colour == colour) return world.PositionOf(static_cast<int>(i));
    return Vector3{};
  };
  int frames = 0;
  const std::pair<int, int> swipes[] = {{0, 1}, {2, 3}, {0, 2}};
  const int at[] = {90, 250, 420};
  for (int s = 0; s < 3; ++s) {
    world.Frames(at[s] - frames);
    frames = at[s];
    world.Swipe(find(swipes[s].first), find(swipes[s].second), 8);
    frames += 10;
  }
  world.Frames(600 - frames);
  EXPECT_EQ(world.Moves(), 3);
  RunResult r;
  r.colours = world.Colours();
  for (std::size_t i = 0; i < world.Drops().size(); ++i) r.positions.push_back(world.PositionOf(static_cast<int>(i)));
  return r;
}

TEST(PairPassEquivalenceTest, GridAndLiteralPassesPlayTheSameSixHundredFrames) {
  const RunResult grid = PlayScripted(PairPassKind::Grid);
  const RunResult literal = PlayScripted(PairPassKind::Literal);
  ASSERT_EQ(grid.colours, literal.colours);
  ASSERT_EQ(grid.positions.size(), literal.positions.size());
  for (std::size_t i = 0; i < grid.positions.size(); ++i)
    ASSERT_EQ(std::memcmp(&grid.positions[i], &literal.positions[i], sizeof(Vector3)), 0) << "drop " << i;
  // The swipes did something: not every drop kept its blob's colour.
  int changed = 0;
  BlobLayout::Options options;
  options.count = 200;
  options.colours = 4;
  const auto start = BlobLayout::Make(options);
  for (std::size_t i = 0; i < start.size(); ++i) changed += start[i].colour != grid.colours[i];
  EXPECT_GT(changed, 40);
}

}  // namespace
