#pragma once
// The text form of the saved player record, as "data.dat" holds it: one compact JSON object
// (no spaces, no line breaks) with the record's 18 members in declaration order; ints and
// enumerations as JSON integers, bools as true/false, the arrays as arrays of objects:
//   {"appLanguage":0,"currentLevel":0,...,"levelsData":[{"levelNum":0,"starsCount":3,
//    "isOpen":true,"packType":0}],"currentActiveSkin":0,"shopSkinData":[{"Id":0,"isBought":true}],
//    "currentActiveGround":0,"shopGroundData":[{"Id":0,"isBought":true}],"isColourSymbolsOn":false}
//
// Reading assigns the members found onto a record that starts as the new-player record:
// missing members keep their new-player values, unknown members are ignored, an array
// replaces the new-player array wholesale, and null stands for an absent array. A member that
// does not fit (of the wrong type, a number out of range or not whole, an enumeration value
// this version does not know, as a later version may write) is noted and read as if it were
// absent; an array element that is not an object is left out. The rest of the record loads.
// Only a text that is not JSON, or not an object, is unreadable.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "player/UserLocalData.h"

namespace Tovik::Pigmora {

// The text is not a readable player record; the message says what is wrong and where.
class UserLocalDataFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace UserLocalDataFormat {

std::string Write(const UserLocalData& record);

// `newPlayer` with the members of `text` applied. Each member that did not fit adds one line
// to `unfit` ("member 'levelsData[3].packType' holds 10, which is no value of its
// enumeration"). Throws UserLocalDataFormatError when the text is unreadable.
UserLocalData Read(std::string_view text, UserLocalData newPlayer, std::vector<std::string>* unfit = nullptr);

}  // namespace UserLocalDataFormat

}  // namespace Tovik::Pigmora
