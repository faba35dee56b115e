/*
 * Init is checked to drop rows already in the table and to give the catalogue ordered by level
 * number.
 */
#include <gtest/gtest.h>

#include "game/FirebaseDatabase.h"
#include "support/SmallCatalogue.h"

using namespace Tovik::Pigmora;

namespace {

TEST(FirebaseDatabaseTest, InitEmptiesTheTableAndKeepsTheCatalogueSortedByLevelNumber) {
  TestSupport::SmallCatalogue catalogue;  // levels listed as 2, 0, 1
  FirebaseDatabase database;
  // A leftover row, so the empty table below is Init's doing.
  database.FireBaseData().push_back({7, 20, 3, 5.f, 6.f});
  database.Init();
  EXPECT_TRUE(database.FireBaseData().empty());
  ASSERT_EQ(database.AllLevelsInfos().size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(database.AllLevelsInfos()[i].levelNumber, i);
  // The pack moves with its number.
  EXPECT_EQ(database.AllLevelsInfos()[2].packType, Enumerators::LevelPackTypes::THIRD);
}

}  // namespace
