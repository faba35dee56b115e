#pragma once
// A sprite (or, without one, a plain rectangle) in the widget's colour. Drawn simple
// (stretched over the rectangle, or fitted when preserving the sprite's aspect), sliced
// (nine-slice by the sprite's border) or filled: a fraction of it shown horizontally,
// vertically or as a clockwise or anticlockwise sweep about its centre (a timer clock).

#include <memory>
#include <string>

#include "engine/render/RenderTypes.h"
#include "engine/ui/Graphic.h"

namespace Engine {
class Sprite;
}

namespace Engine::UI {

class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  // Horizontal: Left, Right. Vertical: Bottom, Top. Radial: where the sweep starts.
  enum class FillOrigin { Left, Right, Bottom, Top };

  const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
  void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }
  Type GetType() const { return _type; }
  void SetType(Type type) { _type = type; }
  FillMethod GetFillMethod() const { return _fillMethod; }
  void SetFillMethod(FillMethod m) { _fillMethod = m; }
  FillOrigin GetFillOrigin() const { return _fillOrigin; }
  void SetFillOrigin(FillOrigin o) { _fillOrigin = o; }
  bool FillClockwise() const { return _fillClockwise; }
  void SetFillClockwise(bool value) { _fillClockwise = value; }
  float FillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount) { _fillAmount = Mathf::Clamp01(amount); }
  bool PreserveAspect() const { return _preserveAspect; }
  void SetPreserveAspect(bool value) { _preserveAspect = value; }

  // The rectangle drawn in local space: the widget's, or the sprite fitted into it.
  Engine::Rect DrawRect(const Engine::Rect& widgetRect) const;

  void Paint(RenderContext& ctx, const WidgetNode& node) override;
  void Load(const nlohmann::json& fields, TemplateContext& context) override;

 private:
  void PaintFilled(RenderContext& ctx, const Engine::Rect& r, const Engine::Color& color);

  std::shared_ptr<Sprite> _sprite;
  Type _type = Type::Simple;
  FillMethod _fillMethod = FillMethod::Horizontal;
  FillOrigin _fillOrigin = FillOrigin::Left;
  bool _fillClockwise = true;
  float _fillAmount = 1;
  bool _preserveAspect = false;
};

}  // namespace Engine::UI
