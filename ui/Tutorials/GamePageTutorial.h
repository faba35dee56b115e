#pragma once
// What the game page's tutorials share: the active flag the tutorial manager reads and sets, and
// the services and page they act on, looked up once when the tutorial is made.

#include "core/Contracts/ITutorial.h"

namespace Tovik::Pigmora {
class GamePage;
class IAnalyticsManager;
class IGameManager;
class IPlayerManager;
}  // namespace Tovik::Pigmora

namespace Tovik::Tutorial {

class GamePageTutorial : public ITutorial {
 public:
  bool isTutorialActive() const override { return _isTutorialActive; }
  void SetIsTutorialActive(bool value) override { _isTutorialActive = value; }

 protected:
  // Looks up the player, game and analytics services and takes the game page.
  GamePageTutorial();

  bool _isTutorialActive = false;
  Pigmora::IPlayerManager* _playerManager = nullptr;
  Pigmora::IGameManager* _gameManager = nullptr;
  Pigmora::IAnalyticsManager* _analyticsManager = nullptr;
  Pigmora::GamePage* _gamePage = nullptr;
};

}  // namespace Tovik::Tutorial
