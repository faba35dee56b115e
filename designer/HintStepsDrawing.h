#pragma once
// Draws the hint being edited over the playfield: when the component has steps, a black line
// from each step's start to its end with an arrowhead at the end's rim, and a sphere of radius
// 0.75 at every point, start points and end points in their own colours, the start points
// numbered with their step (counting from 1) just behind them.
//
// Template fields: "hintDesigner", "labels" (object paths; the labels are made under a
// widget of the canvas covering the screen), "lineTemplate", "markerTemplate",
// "labelTemplate" (template paths), "startColor", "endColor".

#include <memory>
#include <vector>

#include "engine/runtime/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class Camera;
class LineRenderer;
class SceneObject;
class SpriteRenderer;
class Template;
namespace UI {
class RectTransform;
}
}  // namespace Engine

namespace Tovik::Designer {

class HintControllerDesigner;

class HintStepsDrawing : public Engine::Component {
 public:
  HintControllerDesigner* hintDesigner = nullptr;

  // The arrowhead's length and half-angle.
  static constexpr float kHeadLength = 0.45f;
  static constexpr float kHeadAngle = 28.f;
  // Radius of the spheres, where the arrowhead's tip sits.
  static constexpr float kPointRadius = 0.75f;
  // How far beyond the sphere a start point's number sits.
  static constexpr float kLabelGap = 0.45f;

  // How many lines and spheres show now (tests).
  int VisibleLines() const { return _visibleLines; }
  int VisibleMarkers() const { return _visibleMarkers; }

  void Load(const nlohmann::json& fields, Engine::TemplateContext& context) override;
  void Start() override;

 private:
  struct Marker {
    Engine::SceneObject* sphere = nullptr;
    Engine::UI::RectTransform* label = nullptr;
  };
  void Draw();
  struct StepLine {
    Engine::LineRenderer* shaft = nullptr;
    Engine::LineRenderer* head = nullptr;
  };
  StepLine& Line(std::size_t index);
  Engine::LineRenderer* MakeLine(int points);
  Marker& MarkerAt(std::size_t index);
  static void Show(Engine::SceneObject& object, bool visible);

  Engine::SceneObject* _labels = nullptr;
  std::shared_ptr<const Engine::Template> _lineTemplate, _markerTemplate, _labelTemplate;
  Engine::Color _startColor{0.13f, 0.77f, 0.37f, 0.55f};
  Engine::Color _endColor{0.94f, 0.27f, 0.27f, 0.55f};
  std::vector<StepLine> _lines;
  std::vector<Marker> _markers;
  int _visibleLines = 0;
  int _visibleMarkers = 0;
};

}  // namespace Tovik::Designer
