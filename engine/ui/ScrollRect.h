#pragma once
// A scrolling panel: its content (a child of the viewport, usually grown by a layout group)
// is dragged vertically and/or horizontally and kept so that it covers the viewport (or, when
// smaller, sits at the viewport's top-left). Released while moving, it glides and slows down.
// The viewport clips the content: its object gets a RectMask2D if it has none.

#include "engine/render/RenderTypes.h"
#include "engine/runtime/Math.h"
#include "engine/runtime/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace Engine::UI {

class RectTransform;

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  enum class MovementType { Clamped, Unrestricted };

  RectTransform* Content() const { return _content; }
  void SetContent(RectTransform* content) { _content = content; }
  // The clipping rectangle; the scroll rect's own object when none is set.
  RectTransform* Viewport() const { return _viewport; }
  void SetViewport(RectTransform* viewport);
  bool Horizontal() const { return _horizontal; }
  void SetHorizontal(bool value) { _horizontal = value; }
  bool Vertical() const { return _vertical; }
  void SetVertical(bool value) { _vertical = value; }
  MovementType GetMovementType() const { return _movement; }
  void SetMovementType(MovementType m) { _movement = m; }
  bool Inertia() const { return _inertia; }
  void SetInertia(bool value) { _inertia = value; }
  // Fraction of the velocity left after one second of gliding.
  float DecelerationRate() const { return _decelerationRate; }
  void SetDecelerationRate(float rate) { _decelerationRate = Mathf::Clamp01(rate); }

  Vector2 Velocity() const { return _velocity; }
  void StopMovement() { _velocity = {}; }
  // 1 at the top, 0 at the bottom (horizontal: 0 left, 1 right); 0 or 1 when nothing scrolls.
  float VerticalNormalizedPosition();
  void SetVerticalNormalizedPosition(float value);
  float HorizontalNormalizedPosition();
  void SetHorizontalNormalizedPosition(float value);

  void OnInitializePotentialDrag(const PointerEventData& data) override;
  void OnBeginDrag(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;
  void OnEndDrag(const PointerEventData& data) override;

  void Load(const nlohmann::json& fields, TemplateContext& context) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // Content and viewport rectangles in the viewport's local space.
  bool Bounds(Engine::Rect& content, Engine::Rect& view);
  // How far the content must move (viewport space) to cover the viewport as it should.
  Vector2 ClampOffset(const Engine::Rect& content, const Engine::Rect& view) const;
  // Moves the content by a viewport-space offset.
  void MoveContent(Vector2 viewportOffset);
  bool PointerInContentParent(Vector2 screen, Vector2& local) const;
  void LateUpdate();

  RectTransform* _content = nullptr;
  RectTransform* _viewport = nullptr;
  bool _horizontal = false, _vertical = true;
  MovementType _movement = MovementType::Clamped;
  bool _inertia = true;
  float _decelerationRate = 0.135f;

  bool _dragging = false;
  Vector2 _pointerStart, _contentStart;
  Vector2 _velocity, _previousPosition;
  bool _hasPrevious = false;
  Subscription _late;
};

}  // namespace Engine::UI
