/*
 * Collects the three services and the game page while the tutorial is being constructed, so all
 * must be available by then; a missing page throws from TakeGamePage.
 */
#include "ui/Tutorials/GamePageTutorial.h"

#include "core/App/GameClient.h"
#include "core/Contracts/IAnalyticsManager.h"
#include "core/Contracts/IGameManager.h"
#include "core/Contracts/IPlayerManager.h"
#include "ui/Tutorials/TutorialPage.h"

namespace Tovik::Tutorial {

using Pigmora::GameClient;

GamePageTutorial::GamePageTutorial()
    : _playerManager(GameClient::Get<Pigmora::IPlayerManager>()),
      _gameManager(GameClient::Get<Pigmora::IGameManager>()),
      _analyticsManager(GameClient::Get<Pigmora::IAnalyticsManager>()),
      _gamePage(&TakeGamePage()) {}

}  // namespace Tovik::Tutorial
