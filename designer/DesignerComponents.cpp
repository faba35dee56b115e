/*
 * Ties each designer component class to the name by which a template asks for it. It only fills
 * the registry and creates no component.
 */
#include "designer/DesignerComponents.h"

#include "designer/DesignerPanelComponent.h"
#include "designer/DesignerPointer.h"
#include "designer/DesignerScene.h"
#include "designer/HintControllerDesigner.h"
#include "designer/HintStepsDrawing.h"
#include "designer/LevelChangerDesigner.h"
#include "designer/LiquidCompressibleDesigner.h"
#include "engine/scene/ComponentRegistry.h"

namespace Tovik::Designer {

void RegisterDesignerComponents() {
  auto& registry = Engine::ComponentRegistry::Instance();
  // The string, not the class name, is what templates match, so changing one breaks the templates
  // that use it, while the class can be renamed freely.
  registry.Register<LiquidCompressibleDesigner>("LiquidCompressibleDesigner");
  registry.Register<LevelChangerDesigner>("LevelChangerDesigner");
  registry.Register<HintControllerDesigner>("HintControllerDesigner");
  registry.Register<HintStepsDrawing>("HintStepsDrawing");
  registry.Register<DesignerPointer>("DesignerPointer");
  registry.Register<DesignerPanelComponent>("DesignerPanelComponent");
  registry.Register<DesignerScene>("DesignerScene");
}

}  // namespace Tovik::Designer
