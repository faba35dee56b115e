/*
 * Converts a screen size into screen pixels per canvas unit. FactorFor returns the stored constant
 * in one mode and otherwise compares the screen with the reference resolution. It divides by both
 * reference sides, so they must stay positive: the setter throws on other values and Load reports
 * them through the template context.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/ui/UiFields.h"

namespace Engine::UI {

void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
  if (resolution.x <= 0 || resolution.y <= 0) throw std::invalid_argument("a reference resolution must be positive");
  _referenceResolution = resolution;
}

void CanvasScaler::SetScaleFactor(float factor) {
  if (factor <= 0) throw std::invalid_argument("a scale factor must be positive");
  _scaleFactor = factor;
}

float CanvasScaler::FactorFor(Vector2 screen) const {
  if (_mode == ScaleMode::ConstantPixelSize) return _scaleFactor;
  // A screen without area has no usable logarithm, so a canvas unit falls back to one pixel.
  if (screen.x <= 0 || screen.y <= 0) return 1;
  // Blending in log space makes a screen twice as wide and half as tall come out even.
  const float logWidth = std::log2(screen.x / _referenceResolution.x);
  const float logHeight = std::log2(screen.y / _referenceResolution.y);
  // With a 1080 x 1920 reference, a 2160 x 1920 screen gives logs 1 and 0; a match of 0.5 blends
  // them to 0.5, a factor of about 1.41.
  return std::exp2(logWidth + (logHeight - logWidth) * _match);
}

void CanvasScaler::Load(const nlohmann::json& f, TemplateContext& ctx) {
  _mode = Fields::ReadEnum(
      ctx, f, "uiScaleMode", _mode,
      {{"ConstantPixelSize", ScaleMode::ConstantPixelSize}, {"ScaleWithScreenSize", ScaleMode::ScaleWithScreenSize}});
  const Vector2 reference = Fields::ReadVector2(ctx, f, "referenceResolution", _referenceResolution);
  if (reference.x <= 0 || reference.y <= 0) ctx.Fail("referenceResolution", "must be positive");
  _referenceResolution = reference;
  const float match = ctx.Float(f, "matchWidthOrHeight", _match);
  if (match < 0 || match > 1) ctx.Fail("matchWidthOrHeight", "must be between 0 and 1");
  _match = match;
  const float factor = ctx.Float(f, "scaleFactor", _scaleFactor);
  if (factor <= 0) ctx.Fail("scaleFactor", "must be positive");
  _scaleFactor = factor;
}

}  // namespace Engine::UI
