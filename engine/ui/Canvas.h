#pragma once
// A screen-space canvas: the root of a widget tree drawn over the world, in screen pixels.
// Its rectangle covers the logical screen in canvas units (screen size over the scale
// factor of its CanvasScaler); its children draw in hierarchy order, later ones on top.
// Canvases draw in ascending sorting order; nested canvases are plain parts of their parent.

#include <vector>

#include "engine/scene/Component.h"

namespace Engine::UI {

class CanvasScaler;
class RectTransform;

class Canvas : public Component {
 public:
  int SortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order);
  // Screen pixels per canvas unit, as last refreshed.
  float ScaleFactor() const { return _scaleFactor; }
  RectTransform& GetRectTransform();

  // Fits the canvas rectangle to the screen and the scaler (cheap when nothing changed).
  void Refresh();
  // False for a canvas under another canvas.
  bool IsRootCanvas() const;

  // Enabled canvases in drawing order.
  static const std::vector<Canvas*>& ActiveCanvases();
  // Runs every canvas's layout now (the frame does it before drawing); for callers that
  // read positions between frames.
  static void ForceUpdateCanvases();

  void Load(const nlohmann::json& fields, TemplateContext& context) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  ~Canvas() override;

 private:
  void Register();
  void Unregister();
  CanvasScaler* Scaler();

  int _sortingOrder = 0;
  float _scaleFactor = 1;
  RectTransform* _rect = nullptr;
  CanvasScaler* _scaler = nullptr;
  std::size_t _scalerLookedUpAt = static_cast<std::size_t>(-1);
  bool _registered = false;
};

}  // namespace Engine::UI
