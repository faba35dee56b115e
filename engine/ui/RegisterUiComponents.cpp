/*
 * Enters the UI component classes in the shared ComponentRegistry, each under a string key, so
 * that code holding only the name can reach the type. LayoutGroup is abstract and has no entry;
 * concrete groups are listed instead.
 */
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/StackLayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace Engine::UI {

// The key is a separate literal: renaming a class leaves it alone, while editing the string
// changes the name the type is found under.
void RegisterUiComponents() {
  auto& r = ComponentRegistry::Instance();
  r.Register<RectTransform>("RectTransform");
  r.Register<Canvas>("Canvas");
  r.Register<CanvasScaler>("CanvasScaler");
  r.Register<CanvasGroup>("CanvasGroup");
  r.Register<RectMask2D>("RectMask2D");
  r.Register<Image>("Image");
  r.Register<Text>("Text");
  r.Register<Button>("Button");
  r.Register<Slider>("Slider");
  r.Register<Dropdown>("Dropdown");
  r.Register<ScrollRect>("ScrollRect");
  r.Register<GridLayoutGroup>("GridLayoutGroup");
  r.Register<VerticalLayoutGroup>("VerticalLayoutGroup");
  r.Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
  r.Register<LayoutElement>("LayoutElement");
}

}  // namespace Engine::UI
