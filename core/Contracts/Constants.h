#pragma once
// App-wide constants.

namespace Tovik::Pigmora::Constants {

// Separator text: one space character.
inline constexpr const char* SPACE = " ";
// File name of the saved player record, in the app's storage folder.
inline constexpr const char* LOCAL_USER_DATA_FILE_PATH = "data.dat";
// Best possible star rating of a level.
inline constexpr int NUMBER_STARS_FOR_LEVEL = 3;
// Coins granted for a watched rewarded video.
inline constexpr int COINS_RECIEVE_REWARD_VIDEO = 50;

}  // namespace Tovik::Pigmora::Constants
