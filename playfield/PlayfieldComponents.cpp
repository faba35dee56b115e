#include "playfield/PlayfieldComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/Hints/HintComponent.h"
#include "playfield/ButterflyView.h"
#include "playfield/CameraControll.h"
#include "playfield/Cursor.h"
#include "playfield/Drop.h"
#include "playfield/LinesTarget.h"
#include "playfield/LiquidCompressible.h"

void RegisterPlayfieldComponents() {
  auto& registry = Engine::ComponentRegistry::Instance();
  registry.Register<Drop>("Drop");
  registry.Register<ButterflyView>("ButterflyView");
  registry.Register<Cursor>("Cursor");
  registry.Register<LinesTarget>("LinesTarget");
  registry.Register<CameraControll>("CameraControll");
  registry.Register<LiquidCompressible>("LiquidCompressible");
  registry.Register<Tovik::Pigmora::HintComponent>("HintComponent");
}
