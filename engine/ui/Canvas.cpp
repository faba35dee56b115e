/*
 * Keeps the enabled canvases in a list sorted by sorting order and fits each canvas's rectangle
 * and transform to the screen. Enabling inserts a canvas and disabling or destroying removes it,
 * so walking the list gives the drawing order. Refresh takes the scale factor from the scaler, if
 * there is one, and derives size, position and scale from it.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/platform/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WidgetWalk.h"

namespace Engine::UI {

namespace {
std::vector<Canvas*>& Registry() {
  static std::vector<Canvas*> canvases;
  return canvases;
}
}  // namespace

const std::vector<Canvas*>& Canvas::ActiveCanvases() { return Registry(); }

void Canvas::Register() {
  // The flag keeps a canvas from entering the list twice.
  if (_registered) return;
  auto& list = Registry();
  // Stable: equal sorting orders keep the order in which the canvases came up.
  auto at = std::upper_bound(list.begin(), list.end(), _sortingOrder,
                             [](int order, const Canvas* c) { return order < c->_sortingOrder; });
  list.insert(at, this);
  _registered = true;
}

void Canvas::Unregister() {
  if (!_registered) return;
  std::erase(Registry(), this);
  _registered = false;
}

void Canvas::SetSortingOrder(int order) {
  if (order == _sortingOrder) return;
  // The list is searched by _sortingOrder, so the canvas leaves it before the value changes and is
  // inserted again after; changed in place, the list would no longer be sorted. A disabled canvas
  // stays out.
  const bool registered = _registered;
  Unregister();
  _sortingOrder = order;
  if (registered) Register();
}

RectTransform& Canvas::GetRectTransform() {
  if (!_rect) {
    _rect = Object().GetComponent<RectTransform>();
    if (!_rect) _rect = Object().AddComponent<RectTransform>();
  }
  return *_rect;
}

CanvasScaler* Canvas::Scaler() {
  const std::size_t count = Object().Components().size();
  // Looks the scaler up again only when the number of components changes. The initial value of -1
  // forces the first lookup, and a missing scaler is remembered as well.
  if (count != _scalerLookedUpAt) {
    _scaler = Object().GetComponent<CanvasScaler>();
    _scalerLookedUpAt = count;
  }
  return _scaler;
}

bool Canvas::IsRootCanvas() const {
  // Starts at the parent, so the canvas does not find itself.
  for (const SceneObject* o = Object().Parent(); o; o = o->Parent())
    if (o->GetComponent<Canvas>()) return false;
  return true;
}

void Canvas::Refresh() {
  const Vector2 screen{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
  const CanvasScaler* scaler = Scaler();
  const float factor = scaler ? scaler->FactorFor(screen) : 1.f;
  // Falls back to 1 for a zero or negative factor, as the screen size is divided by it below. At
  // factor 2, a 1920x1080 screen gives a 960x540 canvas.
  _scaleFactor = factor > 0 ? factor : 1.f;
  RectTransform& rect = GetRectTransform();
  rect.SetDriven(screen / _scaleFactor);
  // The rectangle's pivot sits at the screen's centre; one canvas unit is `factor` pixels.
  Transform& t = GetTransform();
  const Vector3 position{screen.x * 0.5f, screen.y * 0.5f, t.LocalPosition().z};
  // Position, scale, rotation and pivot are written only when they differ, so an unchanged canvas
  // causes no transform writes. The z set by others is kept.
  if (!(t.LocalPosition() == position)) t.SetLocalPosition(position);
  const Vector3 scale{_scaleFactor, _scaleFactor, 1};
  if (!(t.LocalScale() == scale)) t.SetLocalScale(scale);
  if (t.LocalRotation() != 0) t.SetLocalRotation(0);
  if (!(rect.Pivot() == Vector2{0.5f, 0.5f})) rect.SetPivot({0.5f, 0.5f});
}

void Canvas::ForceUpdateCanvases() {
  // The visitor does no work of its own; the walk is made for what it does on the way.
  WalkCanvases([](const WidgetNode&) { return true; });
}

void Canvas::Load(const nlohmann::json& f, TemplateContext& ctx) {
  _sortingOrder = ctx.Int(f, "sortingOrder", _sortingOrder);
}

void Canvas::Awake() { Refresh(); }

void Canvas::OnEnable() { Register(); }

void Canvas::OnDisable() { Unregister(); }

void Canvas::OnDestroy() { Unregister(); }

// Repeats the removal for a canvas destroyed without OnDisable or OnDestroy, so the list keeps no
// dangling pointer; otherwise it does nothing.
Canvas::~Canvas() { Unregister(); }

}  // namespace Engine::UI
