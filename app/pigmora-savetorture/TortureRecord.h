#pragma once
// The records pigmora-savetorture writes: every member that varies is a function of the coins,
// so one record read back either fits its coins throughout or is not one the program wrote.

#include <cstdint>

#include "player/UserLocalData.h"

namespace SaveTorture {

inline int HintsFor(int coins) { return static_cast<int>(static_cast<std::int64_t>(coins) * 7919 % 100003); }
inline int StarsFor(int coins, std::size_t level) {
  return static_cast<int>((static_cast<std::size_t>(coins) + level) % 4);
}

inline void Fill(Tovik::Pigmora::UserLocalData& record, int coins) {
  record.coins = coins;
  record.extraHintCount = HintsFor(coins);
  record.extraMovesCount = coins % 97;
  for (std::size_t i = 0; i < record.levelsData.size(); ++i) record.levelsData[i].starsCount = StarsFor(coins, i);
}

inline bool Consistent(const Tovik::Pigmora::UserLocalData& record) {
  if (record.extraHintCount != HintsFor(record.coins) || record.extraMovesCount != record.coins % 97) return false;
  for (std::size_t i = 0; i < record.levelsData.size(); ++i)
    if (record.levelsData[i].starsCount != StarsFor(record.coins, i)) return false;
  return true;
}

}  // namespace SaveTorture
