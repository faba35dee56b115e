/*
 * Fills the engine's shared component registry with pairs of a name and a C++ type, so that the
 * text of a template can lead to a component of the right class. It keeps no state of its own:
 * everything goes into the registry's single instance.
 */
#include "playfield/PlayfieldComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/Hints/HintComponent.h"
#include "playfield/ButterflyView.h"
#include "playfield/CameraControll.h"
#include "playfield/Cursor.h"
#include "playfield/Drop.h"
#include "playfield/Effects/ButterflyCourse.h"
#include "playfield/Effects/ColourSymbols.h"
#include "playfield/Effects/GooLink.h"
#include "playfield/Effects/GooTarget.h"
#include "playfield/Effects/ShadowsControl.h"
#include "playfield/Effects/StreamTarget.h"
#include "playfield/Effects/SwipeStroke.h"
#include "playfield/Effects/VividControl.h"
#include "playfield/LinesTarget.h"
#include "playfield/LiquidAnchored.h"
#include "playfield/LiquidCompressible.h"
#include "playfield/LiquidGenarate.h"
#include "playfield/LiquidManager.h"
#include "playfield/LiquidRigid.h"
#include "playfield/LiquidUncompressable.h"

// The strings are the contract with the templates and repeat the class names letter for letter,
// "CameraControll" and "LiquidGenarate" included. Renaming a class is harmless to templates while
// its string stays; changing a string cuts off the templates that use it. A new component needs
// its header above and a line here.
void RegisterPlayfieldComponents() {
  auto& registry = Engine::ComponentRegistry::Instance();
  registry.Register<Drop>("Drop");
  registry.Register<ButterflyView>("ButterflyView");
  registry.Register<Cursor>("Cursor");
  registry.Register<LinesTarget>("LinesTarget");
  registry.Register<ColourSymbols>("ColourSymbols");
  registry.Register<SwipeStroke>("SwipeStroke");
  registry.Register<ButterflyCourse>("ButterflyCourse");
  registry.Register<GooTarget>("GooTarget");
  registry.Register<StreamTarget>("StreamTarget");
  registry.Register<GooLink>("GooLink");
  registry.Register<ShadowsControl>("ShadowsControl");
  registry.Register<VividControl>("VividControl");
  registry.Register<CameraControll>("CameraControll");
  registry.Register<LiquidCompressible>("LiquidCompressible");
  registry.Register<LiquidAnchored>("LiquidAnchored");
  // Liquid itself has no entry, so a template has to name one of the concrete variants.
  registry.Register<LiquidUncompressable>("LiquidUncompressable");
  registry.Register<LiquidRigid>("LiquidRigid");
  registry.Register<LiquidGenarate>("LiquidGenarate");
  registry.Register<LiquidManager>("LiquidManager");
  // Registered without its namespace, so templates write the short name here too.
  registry.Register<Tovik::Pigmora::HintComponent>("HintComponent");
}
