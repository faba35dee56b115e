#include <gtest/gtest.h>

#include <limits>

#include <functional>

#include "engine/runtime/Subscription.h"
#include "PlayerTestSupport.h"

using namespace Tovik::Pigmora;

namespace {

using Pack = Enumerators::LevelPackTypes;

// A data service that only counts saves (into the shared journal), over a record the
// test sets up: levels 8, 9 (pack FIRST) and 10 (SECOND), shapes 0 and 3, grounds 0 and 1.
class CountingData : public PlayerTests::StandIn, public IDataManager {
 public:
  using StandIn::StandIn;
  // The service keeps ownership; the pointer is good only until another record is set.
  UserLocalData* CachedUserLocalData() const override { return record.get(); }
  void SetCachedUserLocalData(std::shared_ptr<UserLocalData> value) override { record = std::move(value); }
  // Does nothing, because the fixture supplies the record itself.
  void StartLoadCache() override {}
  // The counter answers how often a save happened, and the journal entry shows where it fell among
  // the events.
  void SaveAllCache() override {
    ++saves;
    journal.push_back("save");
  }
  std::shared_ptr<Engine::Sprite> GetSpriteFromTexture(std::shared_ptr<Engine::Texture>) override { return nullptr; }

  std::shared_ptr<UserLocalData> record;
  int saves = 0;
};

class PlayerTest : public PlayerTests::ServicesTest {
 protected:
  // The record is filled before any test uses the player, and the journal is cleared last so that
  // it holds only what the test causes.
  void SetUp() override {
    ServicesTest::SetUp();
    data = std::make_unique<CountingData>(journal);
    data->record = std::make_shared<UserLocalData>();
    data->record->levelsData = {LevelData(8, 1, Pack::FIRST, true), LevelData(9, 0, Pack::FIRST, false),
                                LevelData(10, 2, Pack::SECOND, false)};
    data->record->shopSkinData = {{0, true}, {3, false}};
    data->record->shopGroundData = {{0, true}, {1, false}};
    player = std::make_unique<Player>(data.get());
    journal.clear();
  }
  // Reaches the record past the profile, so a test can arrange state without a save or an event.
  // The reference is for the current record and must not be kept after another one is set.
  UserLocalData& R() { return *data->record; }

  std::unique_ptr<CountingData> data;
  // Declared after data, and so destroyed before it, because the player was given a plain pointer
  // to that service.
  std::unique_ptr<Player> player;
};

// One row of the table below: the call to make, and the check that its value reached the record.
struct Setter {
  const char* name;
  std::function<void(Player&)> set;
  std::function<bool(const UserLocalData&)> stored;
};

class EverySetterTest : public PlayerTest, public ::testing::WithParamInterface<Setter> {};

// There is no shortcut for an unchanged value: the second call saves again, so the count goes from
// 1 to 2.
TEST_P(EverySetterTest, StoresAndSavesOnceEvenWithoutAChange) {
  GetParam().set(*player);
  EXPECT_EQ(data->saves, 1);
  EXPECT_TRUE(GetParam().stored(R()));
  GetParam().set(*player);  // the same value again
  EXPECT_EQ(data->saves, 2);
}

// Ids have to exist in the fixture, since an unknown one is not saved. The checks use positions
// instead: shape 3 and background 1 are at index 1, and level 10 is at index 2. LastLevel gets 1
// because that setter only moves one level forward.
INSTANTIATE_TEST_SUITE_P(
    Properties, EverySetterTest,
    ::testing::Values(Setter{"CurrentLevel", [](Player& p) { p.SetCurrentLevel(9); },
                             [](const UserLocalData& r) { return r.currentLevel == 9; }},
                      Setter{"LastLevel", [](Player& p) { p.SetLastLevel(1); },
                             [](const UserLocalData& r) { return r.lastLevel == 1; }},
                      Setter{"LevelWhenFinishedAll", [](Player& p) { p.SetLevelWhenFinishedAll(4); },
                             [](const UserLocalData& r) { return r.lastLevelWhenFinishedAll == 4; }},
                      Setter{"IsMusicOn", [](Player& p) { p.SetIsMusicOn(false); },
                             [](const UserLocalData& r) { return !r.isMusicOn; }},
                      Setter{"IsSoundsOn", [](Player& p) { p.SetIsSoundsOn(false); },
                             [](const UserLocalData& r) { return !r.isSoundsOn; }},
                      Setter{"IsVibrateOn", [](Player& p) { p.SetIsVibrateOn(false); },
                             [](const UserLocalData& r) { return !r.isVibrateOn; }},
                      Setter{"Coins", [](Player& p) { p.SetCoins(70); },
                             [](const UserLocalData& r) { return r.coins == 70; }},
                      Setter{"ExtraHintsCount", [](Player& p) { p.SetExtraHintsCount(5); },
                             [](const UserLocalData& r) { return r.extraHintCount == 5; }},
                      Setter{"ExtraMovesCount", [](Player& p) { p.SetExtraMovesCount(6); },
                             [](const UserLocalData& r) { return r.extraMovesCount == 6; }},
                      Setter{"IsTutorialBaseFinished", [](Player& p) { p.SetIsTutorialBaseFinished(true); },
                             [](const UserLocalData& r) { return r.tutorialBaseFinished; }},
                      Setter{"IsTutorialExtraMovesFinished", [](Player& p) { p.SetIsTutorialExtraMovesFinished(true); },
                             [](const UserLocalData& r) { return r.tutorialExtraMovesFinished; }},
                      Setter{"CurrentActivScinDrop", [](Player& p) { p.SetCurrentActivScinDrop(3); },
                             [](const UserLocalData& r) { return r.currentActiveSkin == 3; }},
                      Setter{"CurrentActiveGround", [](Player& p) { p.SetCurrentActiveGround(1); },
                             [](const UserLocalData& r) { return r.currentActiveGround == 1; }},
                      Setter{"SetShopSkinBought", [](Player& p) { p.SetShopSkinBought(3); },
                             [](const UserLocalData& r) { return r.shopSkinData[1].isBought; }},
                      Setter{"SetShopGroundBought", [](Player& p) { p.SetShopGroundBought(1); },
                             [](const UserLocalData& r) { return r.shopGroundData[1].isBought; }},
                      Setter{"SaveLevelOpen", [](Player& p) { p.SaveLevelOpen(10); },
                             [](const UserLocalData& r) { return r.levelsData[2].isOpen; }}),
    [](const ::testing::TestParamInfo<Setter>& info) { return std::string(info.param.name); });

TEST_F(PlayerTest, StarsKeepTheBetterResult) {
  std::vector<int> totals;
  Engine::SubscriptionSet subscriptions;
  // The handler writes to the same journal as the saves, which makes their relative order visible.
  subscriptions += player->OnStarsCountChanged.Add([&](int total) {
    totals.push_back(total);
    journal.push_back("stars " + std::to_string(total));
  });
  R().levelsData[0].starsCount = 2;
  player->SetStarsLevelData(8, 1);  // worse: nothing at all
  EXPECT_EQ(R().levelsData[0].starsCount, 2);
  EXPECT_TRUE(journal.empty());
  player->SetStarsLevelData(8, 2);  // equal: raised and saved
  // The totals cover all three levels: 2 + 0 + 2 = 4 for the equal result, then 3 + 0 + 2 = 5.
  player->SetStarsLevelData(8, 3);  // better: stored, the new total raised before the save
  EXPECT_EQ(R().levelsData[0].starsCount, 3);
  EXPECT_EQ(journal, (PlayerTests::Journal{"stars 4", "save", "stars 5", "save"}));
  EXPECT_EQ(player->GetStarsForCurrentLevel(8), 3);
  EXPECT_EQ(player->GetAllStars(), 5);
}

// Star counts that a stored record may hold in any size sum to at most the largest int.
TEST_F(PlayerTest, StarTotalsStopAtTheLargestInt) {
  // Adding these as plain ints would overflow, which is undefined behaviour in C++; the total has
  // to stop at the limit instead. Pack FIRST has two such levels, enough to pass it.
  for (auto& level : R().levelsData) level.starsCount = std::numeric_limits<int>::max();
  EXPECT_EQ(player->GetAllStars(), std::numeric_limits<int>::max());
  EXPECT_EQ(player->GetAllStarsForCurrentPack(Pack::FIRST), std::numeric_limits<int>::max());
  // The same limit holds downwards for negative counts.
  for (auto& level : R().levelsData) level.starsCount = std::numeric_limits<int>::min();
  EXPECT_EQ(player->GetAllStars(), std::numeric_limits<int>::min());
}

TEST_F(PlayerTest, LastLevelAdvancesByOneOnlyAndAlwaysSaves) {
  R().lastLevel = 3;
  // From 3, the calls with 5, 3 and 2 are all turned down and only 4, the next number, is stored.
  // The refused calls save too, which gives four saves in the end.
  player->SetLastLevel(5);
  EXPECT_EQ(player->LastLevel(), 3);
  player->SetLastLevel(3);
  player->SetLastLevel(2);
  EXPECT_EQ(player->LastLevel(), 3);
  EXPECT_FALSE(Logged("NEXT LEVEL"));
  player->SetLastLevel(4);
  EXPECT_EQ(player->LastLevel(), 4);
  // The log line must be the last one, and its colour tags are part of the text.
  EXPECT_EQ(logLines.back(), "<color=red>NEXT LEVEL = </color>4");
  EXPECT_EQ(data->saves, 4);
}

TEST_F(PlayerTest, SaveLevelOpenWithThePackCheck) {
  // Level 10 follows 9 of another pack: a win on 9 does not open it.
  player->SaveLevelOpen(10, true);
  EXPECT_FALSE(player->IsLevelOpen(10));
  // Level 9 follows 8 of its own pack.
  player->SaveLevelOpen(9, true);
  EXPECT_TRUE(player->IsLevelOpen(9));
  // Only level 9 was opened so far; the refused level 10 caused no save.
  EXPECT_EQ(data->saves, 1);
  // Level 8 has no level before it.
  R().levelsData[0].isOpen = false;
  // The check needs an entry for level 7 to compare packs with. There is none, so the level stays
  // closed.
  player->SaveLevelOpen(8, true);
  EXPECT_FALSE(player->IsLevelOpen(8));
  // Without the check a pack's first level opens.
  player->SaveLevelOpen(10);
  EXPECT_TRUE(player->IsLevelOpen(10));
  EXPECT_EQ(data->saves, 2);
}

TEST_F(PlayerTest, CoinsChangedIsRaisedWithTheNewBalanceBeforeTheSave) {
  Engine::SubscriptionSet subscriptions;
  subscriptions += player->OnCoinsChanged.Add([&](int coins) { journal.push_back("coins " + std::to_string(coins)); });
  subscriptions += player->OnCoinsChanged.Add([&](int coins) { journal.push_back("second " + std::to_string(coins)); });
  player->SetCoins(150);
  // Handlers run in the order they were added, and both have the new balance before the record is
  // saved.
  EXPECT_EQ(journal, (PlayerTests::Journal{"coins 150", "second 150", "save"}));
}

TEST_F(PlayerTest, MusicSwitchSetsTheVolumeAtOnceAndTheSoundSwitchOnlyTheFlag) {
  player->SetIsMusicOn(false);
  player->SetIsMusicOn(true);
  player->SetIsSoundsOn(false);
  // Each music switch sets the volume and then saves. The fifth entry belongs to the sound switch,
  // which saves without touching a volume.
  EXPECT_EQ(journal, (PlayerTests::Journal{"SetMusicVolume 0", "save", "SetMusicVolume 1", "save", "save"}));
  EXPECT_FALSE(player->IsSoundsOn());
}

TEST_F(PlayerTest, PackTotalsAndPackComparison) {
  // Level 8 has one star and level 9 has none.
  EXPECT_EQ(player->GetAllStarsForCurrentPack(Pack::FIRST), 1);
  EXPECT_EQ(player->GetAllStarsForCurrentPack(Pack::SECOND), 2);
  EXPECT_EQ(player->GetAllStarsForCurrentPack(Pack::NINE), 0);
  EXPECT_TRUE(player->IsNextLevelIsInSamePack(8, 9));
  EXPECT_FALSE(player->IsNextLevelIsInSamePack(9, 10));
  // Level 11 has no entry, so it counts as not being in the same pack.
  EXPECT_FALSE(player->IsNextLevelIsInSamePack(10, 11));
}

TEST_F(PlayerTest, NumbersAndIdsWithoutAnEntryReadAsClosedAndChangeNothing) {
  EXPECT_FALSE(player->IsLevelOpen(42));
  EXPECT_EQ(player->GetStarsForCurrentLevel(42), 0);
  EXPECT_FALSE(player->IsShopScinBought(42));
  EXPECT_FALSE(player->IsShopGrounBought(42));
  // A full copy, not a reference, so the comparison below would notice a change to any compared
  // member.
  const UserLocalData before = R();
  player->SetStarsLevelData(42, 3);
  player->SaveLevelOpen(42);
  player->SaveLevelOpen(42, true);
  player->SetShopSkinBought(42);
  player->SetShopGroundBought(42);
  EXPECT_EQ(R(), before);
  EXPECT_EQ(data->saves, 0);
  EXPECT_TRUE(Logged("SetStarsLevelData: no progress entry for level 42"));
  EXPECT_TRUE(Logged("SaveLevelOpen: no progress entry for level 42"));
  EXPECT_TRUE(Logged("SetShopSkinBought: no shop entry for drop shape 42"));
  EXPECT_TRUE(Logged("SetShopGroundBought: no shop entry for background 42"));
}

TEST_F(PlayerTest, ReadsTheRecordTheDataServiceHoldsAtEachAccess) {
  auto loaded = std::make_shared<UserLocalData>();
  loaded->coins = 31;
  data->SetCachedUserLocalData(loaded);
  EXPECT_EQ(player->Coins(), 31);
  // The list is handed out by reference into the current record, not copied, so a caller must not
  // hold on to it once the record is replaced.
  EXPECT_EQ(&player->LevelDatas(), &loaded->levelsData);
}

TEST_F(PlayerTest, RefusesAMissingDataService) {
  try {
    Player missing(nullptr);
    // Reached only if the constructor accepts null; the message must name the missing argument.
    FAIL();
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(std::string(e.what()).find("dataManager"), std::string::npos);
  }
}

TEST_F(PlayerTest, ThePlayerServiceHandsOutOneProfileOverTheDataService) {
  Player& local = Profile();
  // Comparing addresses shows that both routes lead to the same object and not to equal copies.
  EXPECT_EQ(&local, GameClient::Get<IPlayerManager>()->LocalPlayer());
  EXPECT_EQ(local.LevelDatas().size(), 3u);  // the small catalogue's new player
}

}  // namespace
