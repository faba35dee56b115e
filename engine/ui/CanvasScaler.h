#pragma once
// Decides a canvas's scale factor: a constant one, or one that fits a reference resolution
// to the screen (1080 x 1920 portrait by default; the orientation switch swaps it).

#include "engine/runtime/Math.h"
#include "engine/scene/Component.h"

namespace Engine::UI {

class CanvasScaler : public Component {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

  ScaleMode UiScaleMode() const { return _mode; }
  void SetUiScaleMode(ScaleMode mode) { _mode = mode; }
  Vector2 ReferenceResolution() const { return _referenceResolution; }
  void SetReferenceResolution(Vector2 resolution);
  // 0 fits the width, 1 the height, between them a blend (in log space).
  float MatchWidthOrHeight() const { return _match; }
  void SetMatchWidthOrHeight(float match) { _match = Mathf::Clamp01(match); }
  float ScaleFactor() const { return _scaleFactor; }
  void SetScaleFactor(float factor);

  // Screen pixels per canvas unit for a screen of this size.
  float FactorFor(Vector2 screen) const;

  void Load(const nlohmann::json& fields, TemplateContext& context) override;

 private:
  ScaleMode _mode = ScaleMode::ScaleWithScreenSize;
  Vector2 _referenceResolution{1080, 1920};
  float _match = 0;
  float _scaleFactor = 1;
};

}  // namespace Engine::UI
