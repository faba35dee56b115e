// Every field shape the generator draws, at the sizes of the first and the last pack it is drawn
// for: settled by
// the real forces in the headless game, it keeps the shape it was laid out in (the drops barely
// move) and lies whole in the view.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/GameController.h"
#include "game/LevelTools/AssetMirror.h"
#include "game/LevelTools/FieldShape.h"
#include "game/LevelTools/FieldView.h"
#include "game/LevelTools/HeadlessSession.h"
#include "game/LevelTools/LevelField.h"
#include "game/LevelTools/PackDifficulty.h"
#include "game/LevelTools/ShapedLevel.h"
#include "game/LevelTools/SolveCommand.h"
#include "engine/scene/Resources.h"
#include "playfield/Edit/LevelAssetFile.h"
#include "playfield/Liquid.h"
#include "support/ScratchFolder.h"

using namespace Tovik::Pigmora;
using namespace Tovik::Pigmora::LevelTools;

namespace {

struct ShapeAtPack {
  int shape;
  int pack;
};

void PrintTo(const ShapeAtPack& c, std::ostream* out) {
  *out << FieldShapes::At(c.shape).name << " at pack " << c.pack;
}

class SettledShape : public ::testing::TestWithParam<ShapeAtPack> {};

TEST_P(SettledShape, KeepsItsLayoutAndLiesInTheView) {
  const FieldShapeInfo& shape = FieldShapes::At(GetParam().shape);
  const int pack = GetParam().pack;
  const ShapedLevel made = ShapedLevel::Make(PackDifficulty::Of(pack), pack, 1, &shape);
  TestSupport::ScratchFolder assets;
  const std::filesystem::path catalogue = std::filesystem::path("DataBase") / "Levels" / "AllLevels.json";
  MirrorAssets(PIGMORA_SOURCE_DIR "/assets", assets.Path(), {catalogue});
  assets.Write(catalogue.string(),
               R"({"levelUITemplate": "Prefabs/UI/LevelButton", "allLevelsInfos": [)"
               R"({"levelNumber": 0, "packType": 0, "groundColorType": 0, "numOfMoveForWinLevel": 99,)"
               R"( "timeForTwoStars": 600, "timeForThreeStars": 600, "level": "DataBase/Levels/Shaped",)"
               R"( "sprForLevelUI": "Images/Levels/Level_00"}]})");
  assets.Write("DataBase/Levels/Shaped.json", LevelAssetFile::Format(made.level));
  Engine::Resources::SetRoot(assets.Path());
  Engine::Resources::ClearCache();
  struct RootBack {
    ~RootBack() {
      Engine::Resources::SetRoot(PIGMORA_DEFAULT_ASSETS_DIR);
      Engine::Resources::ClearCache();
    }
  } rootBack;

  HeadlessSession session;
  session.EnterLevel(0, false);
  session.RunFrames(kSettleFrames);
  const ::Liquid& liquid = *session.Controller().Liquid();
  const std::vector<FieldDrop> field = FieldOfPlayfield(liquid);
  ASSERT_EQ(field.size(), made.level.drops.size());
  EXPECT_TRUE(FieldView::Holds(field, *liquid.cam, PackDifficulty::Of(pack).scale)) << made.description;
  // Drops move where colours meet (their push opens a gap there, a drop or two wide), and the
  // field is not squeezed into a disc.
  std::vector<float> moved;
  for (const FieldDrop& drop : field) {
    float nearest = INFINITY;
    for (const DropInfo& laid : made.level.drops)
      nearest = std::min(nearest, std::hypot(drop.position.x - laid.position.x, drop.position.y - laid.position.y));
    moved.push_back(nearest);
  }
  std::sort(moved.begin(), moved.end());
  const float spacing = made.level.repelRadius.y;
  EXPECT_LT(moved[moved.size() / 2], 0.6f * spacing) << "half the drops stay near where they were laid";
  EXPECT_LT(moved[moved.size() * 9 / 10], 2.f * spacing) << "nine in ten stay within two drops of the layout";
  EXPECT_LT(moved.back(), 4.f * spacing) << "no drop strays from the shape";
}

// Each shape at the first pack and at the last one it is drawn for (the finest liquid it has).
std::vector<ShapeAtPack> EveryShapeAtItsFirstAndLastPack() {
  std::vector<ShapeAtPack> cases;
  for (int shape = 0; shape < FieldShapes::kCount; ++shape) {
    int last = 0;
    for (int pack = 0; pack < PackDifficulty::kPacks; ++pack)
      if (PackDifficulty::Of(pack).moves <= FieldShapes::At(shape).mostMoves) last = pack;
    cases.push_back({shape, 0});
    cases.push_back({shape, last});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Shapes, SettledShape, ::testing::ValuesIn(EveryShapeAtItsFirstAndLastPack()));

}  // namespace
