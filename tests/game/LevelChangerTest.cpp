/*
 * Runs a level changer against the real playfield template and checks what arrives there. The
 * fixture builds the world, gives the client its services and fills a small catalogue. A test then
 * sets the player's drop shape in the shared record, makes the changer and asks for levels by
 * number. Results are read from the playfield, from the changer's current shape object and from
 * captured log lines. Sound and storage are replaced by classes that do nothing outside memory.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/App/GameClient.h"
#include "core/Contracts/IDataManager.h"
#include "core/Contracts/IPlayerManager.h"
#include "core/Contracts/IService.h"
#include "core/Contracts/ISoundManager.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "game/Catalogues/AllDropShapeTypes.h"
#include "game/Levels/AllLevels.h"
#include "game/Levels/LevelChanger.h"
#include "player/Player.h"
#include "player/PlayerManager.h"
#include "player/UserLocalData.h"
#include "playfield/Drop.h"
#include "playfield/LiquidCompressible.h"
#include "playfield/PlayfieldComponents.h"

using namespace Tovik::Pigmora;

namespace {

class Quiet : public IService {
 public:
  void Init() override {}
  void AfterInit() override {}
  void Dispose() override {}
  std::string ToString() const override { return "Quiet"; }
};

// Holds one player record in memory; loading and saving do nothing, so a test controls the record
// completely.
class RecordOnly : public Quiet, public IDataManager {
 public:
  UserLocalData* CachedUserLocalData() const override { return record.get(); }
  void SetCachedUserLocalData(std::shared_ptr<UserLocalData> value) override { record = std::move(value); }
  void StartLoadCache() override {}
  void SaveAllCache() override {}
  std::shared_ptr<Engine::Sprite> GetSpriteFromTexture(std::shared_ptr<Engine::Texture>) override { return nullptr; }
  std::shared_ptr<UserLocalData> record = std::make_shared<UserLocalData>();
};

class Silent : public Quiet, public ISoundManager {
 public:
  int PlaySound(Enumerators::SoundType, int, float, Engine::Transform*, bool, bool, bool, bool, bool) override {
    return 0;
  }
  Engine::AudioSource* PlaySound(const std::vector<std::shared_ptr<Engine::AudioClip>>&, Enumerators::SoundType, int,
                                 int, float, Engine::Transform*, bool, bool, bool, bool, bool) override {
    return nullptr;
  }
  void SetMusicVolume(float) override {}
  void SetSoundVolume(float) override {}
  void TurnOffSound() override {}
  void StopPlaying(Enumerators::SoundType, int) override {}
  void StopPlaying(const std::vector<std::shared_ptr<Engine::AudioClip>>&, int) override {}
};

// Lays the drops along x, 1.2 apart, with colours alternating 0 and 1: drop 3 sits at x = 3.6 with
// colour 1.
std::shared_ptr<Level> SmallLevel(float density, int drops) {
  auto level = std::make_shared<Level>();
  level->density = density;
  level->repelForse = 0.7f;
  level->foeRadius = {1.4f, 2.0f};
  level->dropShapeID = 0;  // play never uses it
  for (int i = 0; i < drops; ++i) level->drops.emplace_back(Engine::Vector3{i * 1.2f, 0, 0}, i % 2, 0);
  return level;
}

// The real playfield template and player profile, a two-level catalogue made here: level 0
// with a shape object at (1, 2, 0), level 1 without one.
class LevelChangerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Resources::SetRoot(PIGMORA_DEFAULT_ASSETS_DIR);
    Engine::RegisterPhysicsComponents();
    Engine::RegisterRenderComponents();
    RegisterPlayfieldComponents();
    scenes.RegisterScene("GamePart", nullptr);
    scenes.LoadScene("GamePart");
    runtime.RunFrame();
    liquid = Engine::Resources::LoadTemplate("Prefabs/LiquidCompressible (3D)")
                 ->Instantiate()
                 ->GetComponent<LiquidCompressible>();
    GameClient::ResetInstance([this](ServiceLocatorBase& locator) {
      locator.AddService<IPlayerManager>(std::make_unique<PlayerManager>());
      locator.AddService<ISoundManager>(std::make_unique<Silent>());
      auto data = std::make_unique<RecordOnly>();
      // Taken before the service is moved into the locator. Fixture and service then share one
      // record, so a test's change reaches the service at once.
      record = data->record;
      locator.AddService<IDataManager>(std::move(data));
    });
    GameClient::Instance().InitServices();

    AllLevelsInfo first;
    first.levelNumber = 0;
    first.groundColorType = 3;
    first.level = SmallLevel(0.6f, 4);
    first.shape = "Prefabs/Backgrounds/Ground_Dawn";
    first.shapePos = {1, 2, 0};
    AllLevelsInfo second;
    second.levelNumber = 1;
    second.groundColorType = 5;
    second.level = SmallLevel(0.9f, 6);
    // Level 1 is stored first so that position and levelNumber disagree: ChangeLevel(1) must give
    // 6 drops, while taking index 1 would give the 4 of level 0.
    catalogue->allLevelsInfos = {second, first};
    logListener = Engine::Log::AddListener([this](Engine::LogLevel, std::string_view line) { log.emplace_back(line); });
  }
  // The listener captures this fixture, so it must be removed before the fixture dies, or a later
  // log line would be appended to a destroyed vector.
  void TearDown() override {
    Engine::Log::RemoveListener(logListener);
    GameClient::ResetInstance();
  }

  // Tests compare this pointer with the playfield's dropTemplate, so they rely on repeated loads
  // handing out the same template object.
  std::shared_ptr<const Engine::Template> Shape(int id) { return AllDropShapeTypes::Load()->GetDropTemplate(id); }
  // Passes on the catalogue as it is now; a test that swaps the catalogue must do so before this
  // call.
  std::unique_ptr<LevelChanger> MakeChanger() {
    auto changer = std::make_unique<LevelChanger>(catalogue, liquid);
    changer->Init();
    return changer;
  }

  // Declared before the physics world and the scene manager, which are built on it; reverse
  // destruction order lets it outlive both.
  Engine::Runtime runtime;
  Engine::PhysicsWorld physics{runtime};
  Engine::SceneManager scenes{runtime};
  // Not owned: it belongs to the instantiated playfield object and dies with it.
  LiquidCompressible* liquid = nullptr;
  std::shared_ptr<UserLocalData> record;
  std::shared_ptr<AllLevels> catalogue = std::make_shared<AllLevels>();
  std::vector<std::string> log;
  int logListener = 0;
};

// The exception message has to name the missing argument in quotes; FAIL is reached only when the
// constructor returns normally.
TEST_F(LevelChangerTest, RefusesAMissingCatalogueOrPlayfield) {
  try {
    LevelChanger changer(nullptr, liquid);
    FAIL();
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(std::string(e.what()).find("'allLevels'"), std::string::npos);
  }
  try {
    LevelChanger changer(catalogue, nullptr);
    FAIL();
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(std::string(e.what()).find("'currentLiquid'"), std::string::npos);
  }
}

TEST_F(LevelChangerTest, PutsTheLevelOntoThePlayfieldWithThePlayersDropShape) {
  record->currentActiveSkin = 2;
  auto changer = MakeChanger();
  EXPECT_EQ(changer->ShapeParrent()->Object().Name(), "ShapesParent");
  EXPECT_EQ(changer->ShapeParrent()->Position(), (Engine::Vector3{0, 0, 0}));

  changer->ChangeLevel(1);
  ASSERT_EQ(liquid->Drops().size(), 6u);
  // No frame has run since the change, so the drops are still exactly where the level put them.
  EXPECT_EQ(liquid->Drops()[3]->Transf()->Position(), (Engine::Vector3{3 * 1.2f, 0, 0}));
  EXPECT_EQ(liquid->Drops()[3]->colour, 1);
  EXPECT_EQ(liquid->GroundColorType(), 5);
  EXPECT_FLOAT_EQ(liquid->density, 0.9f);
  EXPECT_FLOAT_EQ(liquid->repelForce, 0.7f);
  EXPECT_EQ(liquid->foeRadius, (Engine::Vector2{1.4f, 2.0f}));
  // The level asks for shape 0; the player chose shape 2.
  EXPECT_EQ(liquid->dropTemplate, Shape(2));
  EXPECT_EQ(changer->CurrentShape(), nullptr);
  EXPECT_EQ(changer->ShapeParrent()->Object().ChildCount(), 0u);
}

TEST_F(LevelChangerTest, ShapeObjectsComeAndGoWithTheirLevel) {
  auto changer = MakeChanger();
  changer->ChangeLevel(0);
  Engine::SceneObject* shape = changer->CurrentShape();
  ASSERT_TRUE(shape);
  EXPECT_EQ(shape->Parent(), &changer->ShapeParrent()->Object());
  EXPECT_EQ(shape->GetTransform().LocalPosition(), (Engine::Vector3{1, 2, 0}));
  EXPECT_EQ(liquid->dropTemplate, Shape(0));

  // The same level again: a new shape object, the drops reloaded.
  Engine::ObjectHandle first(shape);
  changer->ChangeLevel(0);
  // The handles can be tested after their object is gone, which a raw pointer cannot. The frame
  // gives a destruction that is put off until then time to happen.
  runtime.RunFrame();
  EXPECT_FALSE(first);
  ASSERT_TRUE(changer->CurrentShape());
  EXPECT_EQ(liquid->Drops().size(), 4u);

  // A level without a shape object still removes the previous one.
  Engine::ObjectHandle second(changer->CurrentShape());
  changer->ChangeLevel(1);
  runtime.RunFrame();
  EXPECT_FALSE(second);
  EXPECT_EQ(changer->CurrentShape(), nullptr);
  EXPECT_EQ(changer->ShapeParrent()->Object().ChildCount(), 0u);
}

TEST_F(LevelChangerTest, AMissingPlayfieldOrLevelIsLoggedAndChangesNothing) {
  auto changer = MakeChanger();
  changer->ChangeLevel(1);
  changer->ChangeLevel(7);
  EXPECT_EQ(log.back(), "ChangeLevel: the level catalogue has no level 7; the level is not changed");
  EXPECT_EQ(liquid->Drops().size(), 6u);
  Engine::SceneObject::DestroyImmediate(&liquid->Object());
  changer->ChangeLevel(0);
  EXPECT_EQ(log.back(), "<color=red>ERROR  set Liquit</color>");
  // Level 0 has a shape object, so null here shows that the change stopped before creating it.
  EXPECT_EQ(changer->CurrentShape(), nullptr);
}

TEST_F(LevelChangerTest, AChosenShapeTheCatalogueLacksFallsBackToTheFirst) {
  record->currentActiveSkin = 99;  // a saved choice from a catalogue that had it
  auto changer = MakeChanger();
  changer->ChangeLevel(1);
  EXPECT_EQ(liquid->dropTemplate, Shape(0));
  EXPECT_EQ(liquid->Drops().size(), 6u);
  EXPECT_EQ(record->currentActiveSkin, 99);  // the record keeps what it holds
  EXPECT_NE(log.back().find("drop shape 99 is not in the drop-shape catalogue"), std::string::npos);
}

TEST_F(LevelChangerTest, EveryShippedLevelLoadsWithEveryShippedDropShape) {
  auto shipped = AllLevels::Load();
  // A copy, put in place before MakeChanger so that the changer works on the shipped levels
  // instead of the two small ones.
  catalogue = std::make_shared<AllLevels>(*shipped);
  auto changer = MakeChanger();
  for (const auto& shape : AllDropShapeTypes::Load()->AllDropShapeInfos()) {
    record->currentActiveSkin = shape.Id;
    for (const AllLevelsInfo& info : shipped->AllLevelsInfos()) {
      SCOPED_TRACE("level " + std::to_string(info.levelNumber) + ", shape " + std::to_string(shape.Id));
      changer->ChangeLevel(info.levelNumber);
      ASSERT_EQ(liquid->Drops().size(), info.level->drops.size());
      // Reads the first drop without a size check, so a shipped level must have at least one drop.
      auto* sprite = liquid->Drops()[0]->Object().GetComponent<Engine::SpriteRenderer>();
      ASSERT_TRUE(sprite);
      EXPECT_TRUE(sprite->sprite);
      runtime.RunFrame();
    }
  }
}

}  // namespace
