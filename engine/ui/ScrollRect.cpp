/*
 * Scrolls a content rectangle behind a masked viewport by dragging, gliding and normalized
 * positions. Edges are compared in the viewport's local space, where Bounds places both
 * rectangles; MoveContent carries the resulting shift back into the units of the content's parent
 * and adds it to the anchored position. A drag sets the position straight from the pointer, while
 * LateUpdate clamps it, measures its speed and, once the drag ends, spends that speed as a glide.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/runtime/Frames.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/WidgetSpace.h"
#include "engine/ui/WidgetWalk.h"

namespace Engine::UI {

namespace {
// Below this speed (content units a second) a glide stops.
constexpr float kStopSpeed = 1.f;

// All four corners are needed, since under rotation any of them can be the extreme.
Engine::Rect MappedBounds(const Affine2& m, const Engine::Rect& r) {
  const Vector2 c[4] = {m.Apply({r.x, r.y}), m.Apply({r.XMax(), r.y}), m.Apply({r.XMax(), r.YMax()}),
                        m.Apply({r.x, r.YMax()})};
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (const auto& p : c) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}
}  // namespace

void ScrollRect::SetViewport(RectTransform* viewport) {
  _viewport = viewport;
  if (_viewport && !_viewport->Object().GetComponent<RectMask2D>()) _viewport->Object().AddComponent<RectMask2D>();
}

bool ScrollRect::Bounds(Engine::Rect& content, Engine::Rect& view) {
  if (!_content || !_viewport) return false;
  Affine2 viewToScreen, contentToScreen;
  if (!LocalToScreen(_viewport->Object(), viewToScreen) || !LocalToScreen(_content->Object(), contentToScreen))
    return false;
  if (IsDegenerate(viewToScreen)) return false;
  view = _viewport->LocalRect();
  content = MappedBounds(viewToScreen.Inverse() * contentToScreen, _content->LocalRect());
  return true;
}

// The shift that brings the content back to its limits, zero when it is within them. For a view
// from 0 to 200, content from 20 to 520 gives y -20 and content from -350 to 150 gives y 50.
Vector2 ScrollRect::ClampOffset(const Engine::Rect& content, const Engine::Rect& view) const {
  Vector2 offset{};
  if (_movement == MovementType::Unrestricted) return offset;
  if (_vertical) {
    if (content.height <= view.height || content.YMax() < view.YMax())
      offset.y = view.YMax() - content.YMax();  // short content sits at the top
    else if (content.y > view.y)
      offset.y = view.y - content.y;
  }
  if (_horizontal) {
    if (content.width <= view.width || content.x > view.x)
      offset.x = view.x - content.x;  // narrow content sits at the left
    else if (content.XMax() < view.XMax())
      offset.x = view.XMax() - content.XMax();
  }
  return offset;
}

void ScrollRect::MoveContent(Vector2 viewportOffset) {
  if (viewportOffset.x == 0 && viewportOffset.y == 0) return;
  SceneObject* parent = _content->Object().Parent();
  Affine2 viewToScreen, parentToScreen;
  if (!parent || !LocalToScreen(_viewport->Object(), viewToScreen) || !LocalToScreen(*parent, parentToScreen) ||
      IsDegenerate(parentToScreen))
    return;
  // ApplyVector leaves translation out, as this is a shift and not a point; it goes through screen
  // space because the viewport and the content's parent may differ in scale or rotation.
  const Vector2 delta = parentToScreen.Inverse().ApplyVector(viewToScreen.ApplyVector(viewportOffset));
  _content->SetAnchoredPosition(_content->AnchoredPosition() + delta);
}

bool ScrollRect::PointerInContentParent(Vector2 screen, Vector2& local) const {
  SceneObject* parent = _content ? _content->Object().Parent() : nullptr;
  return parent && ScreenToLocal(*parent, screen, local);
}

float ScrollRect::VerticalNormalizedPosition() {
  Engine::Rect content, view;
  if (!Bounds(content, view)) return 0;
  const float range = content.height - view.height;
  if (range <= 0) return content.YMax() >= view.YMax() ? 1.f : 0.f;
  // 0 shows the bottom and 1 the top: with a view 200 high at y 0 and content 500 high at y -75,
  // the result is 75 / 300 = 0.25.
  return Mathf::Clamp01((view.y - content.y) / range);
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
  Engine::Rect content, view;
  if (!Bounds(content, view)) return;
  const float range = std::max(0.f, content.height - view.height);
  MoveContent({0, (view.y - Mathf::Clamp01(value) * range) - content.y});
}

float ScrollRect::HorizontalNormalizedPosition() {
  Engine::Rect content, view;
  if (!Bounds(content, view)) return 0;
  const float range = content.width - view.width;
  if (range <= 0) return content.x < view.x ? 1.f : 0.f;
  return Mathf::Clamp01((view.x - content.x) / range);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
  Engine::Rect content, view;
  if (!Bounds(content, view)) return;
  const float range = std::max(0.f, content.width - view.width);
  MoveContent({(view.x - Mathf::Clamp01(value) * range) - content.x, 0});
}

void ScrollRect::OnInitializePotentialDrag(const PointerEventData&) { _velocity = {}; }

void ScrollRect::OnBeginDrag(const PointerEventData& data) {
  // From where the finger came down: the content follows it exactly, threshold included.
  if (!_content || !PointerInContentParent(data.pressPosition, _pointerStart)) return;
  _dragging = true;
  _contentStart = _content->AnchoredPosition();
}

void ScrollRect::OnDrag(const PointerEventData& data) {
  if (!_dragging || !_content) return;
  Vector2 pointer;
  if (!PointerInContentParent(data.position, pointer)) return;
  // Measured from the start of the drag and not from the last frame, so errors don't add up and
  // content held at an edge moves again only when the pointer is back where it stopped.
  Vector2 position = _contentStart + (pointer - _pointerStart);
  const Vector2 current = _content->AnchoredPosition();
  if (!_horizontal) position.x = current.x;
  if (!_vertical) position.y = current.y;
  _content->SetAnchoredPosition(position);
  Engine::Rect content, view;
  if (Bounds(content, view)) MoveContent(ClampOffset(content, view));
}

void ScrollRect::OnEndDrag(const PointerEventData&) { _dragging = false; }

void ScrollRect::LateUpdate() {
  if (!_content || !_viewport) return;
  const float dt = Frames::DeltaTime();
  if (!_dragging && _inertia && (_velocity.x != 0 || _velocity.y != 0) && dt > 0) {
    // The rate is the share of speed left after one second, whatever the frame rate: at 0.25, 200
    // units a second become 100 after half a second and 50 after one.
    _velocity *= std::pow(_decelerationRate, dt);
    if (_velocity.Magnitude() < kStopSpeed) _velocity = {};
    _content->SetAnchoredPosition(_content->AnchoredPosition() + _velocity * dt);
  } else if (!_dragging && !_inertia) {
    _velocity = {};
  }
  // Runs without a drag or glide too, so content that changed size is brought back within its
  // limits.
  Engine::Rect content, view;
  if (Bounds(content, view)) {
    const Vector2 offset = ClampOffset(content, view);
    MoveContent(offset);
    // Gliding into an edge stops there.
    if (offset.x != 0) _velocity.x = 0;
    if (offset.y != 0) _velocity.y = 0;
  }
  // Read after the clamp, so only movement the edges allowed counts as speed.
  const Vector2 position = _content->AnchoredPosition();
  if (_dragging && _hasPrevious && dt > 0) {
    const Vector2 frameVelocity = (position - _previousPosition) / dt;
    // Smooths over frames: a dt of 0.02 takes in a fifth of the new speed, 0.1 or more takes it
    // whole.
    _velocity = Vector2::Lerp(_velocity, frameVelocity, std::min(1.f, dt * 10));
  }
  _previousPosition = position;
  _hasPrevious = true;
}

void ScrollRect::Load(const nlohmann::json& f, TemplateContext& ctx) {
  _content = Fields::ReadComponent<RectTransform>(ctx, f, "content");
  _viewport = Fields::ReadComponent<RectTransform>(ctx, f, "viewport");
  _horizontal = ctx.Bool(f, "horizontal", _horizontal);
  _vertical = ctx.Bool(f, "vertical", _vertical);
  _movement = Fields::ReadEnum(ctx, f, "movementType", _movement,
                               {{"Clamped", MovementType::Clamped}, {"Unrestricted", MovementType::Unrestricted}});
  _inertia = ctx.Bool(f, "inertia", _inertia);
  const float rate = ctx.Float(f, "decelerationRate", _decelerationRate);
  // Above 1 a glide would speed up; a negative base under a fractional exponent gives NaN.
  if (rate < 0 || rate > 1) ctx.Fail("decelerationRate", "must be between 0 and 1");
  _decelerationRate = rate;
}

void ScrollRect::Awake() {
  if (!_viewport) _viewport = RectTransform::Of(Object());
  if (!_viewport) _viewport = Object().AddComponent<RectTransform>();
  // Load stores the viewport directly, so this call is what gives it a mask.
  SetViewport(_viewport);
}

void ScrollRect::OnEnable() {
  // The content may have moved while disabled; an old position would turn that jump into drag
  // speed.
  _hasPrevious = false;
  if (Runtime::HasCurrent()) _late = Frames::EveryLateUpdate([this] { LateUpdate(); });
}

// The callback captures this, so it must not outlive the component. A drag cut off here is
// dropped, as its end may not arrive.
void ScrollRect::OnDisable() {
  _late.Dispose();
  _dragging = false;
  _velocity = {};
}

void ScrollRect::OnDestroy() { _late.Dispose(); }

}  // namespace Engine::UI
