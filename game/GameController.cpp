#include "game/GameController.h"

#include <stdexcept>

#include "core/App/GameClient.h"
#include "core/Contracts/IPlayerManager.h"
#include "engine/platform/Device.h"
#include "engine/scene/SceneObject.h"
#include "game/CurrentMoveController.h"
#include "game/HintController.h"
#include "game/LevelController.h"
#include "player/Player.h"
#include "playfield/LiquidCompressible.h"

namespace Tovik::Pigmora {

GameController::GameController() = default;
GameController::~GameController() = default;

::Liquid* GameController::Liquid() const { return _liquidCompressible; }

void GameController::Init() {
  Engine::SceneObject* playfield = Engine::SceneObject::Find(kPlayfieldObject);
  _liquidCompressible = playfield ? playfield->GetComponent<::LiquidCompressible>() : nullptr;
  if (!_liquidCompressible)
    throw std::runtime_error(std::string("The game scene has no object \"") + kPlayfieldObject + "\" with a LiquidCompressible");
  _levelController = std::make_unique<Tovik::Pigmora::LevelController>(_liquidCompressible);
  _currentMoveController = std::make_unique<Tovik::Pigmora::CurrentMoveController>();
  _currentMoveController->Init(*_liquidCompressible, *_levelController);
  _hintController = std::make_unique<Tovik::Pigmora::HintController>();
}

void GameController::Dispose() {
  if (_currentMoveController) _currentMoveController->Dispose();
}

void GameController::Update() { _liquidCompressible->OnUpdate(); }

void GameController::LateUpdate() { _liquidCompressible->OnLateUpdate(); }

void GameController::PauseBalls(bool isSimulated) { _liquidCompressible->TurnOnOffDropsRigidbody(isSimulated); }

void GameController::Vibrate() {
  Player* player = GameClient::Get<IPlayerManager>()->LocalPlayer();
  if (player && player->IsVibrateOn()) Engine::Device::Current().Vibrate();
}

}  // namespace Tovik::Pigmora
