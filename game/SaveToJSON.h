#pragma once
// Records of the remote level table.

namespace Tovik::Pigmora {

class SaveToJSON {
 public:
  // One level's entry of the remote level table.
  struct JsonLevelData {
    int id = 0;
    int coinsRecieve = 0;
    int numMovesToWin = 0;
    float timeForTwoStars = 0;
    float timeForThreeStars = 0;
  };
};

}  // namespace Tovik::Pigmora
