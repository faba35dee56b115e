/*
 * Redraws the edited hint every late update straight from the designer's steps and points, keeping
 * no copy of them. Lines and markers come from two pools that grow on demand and do not shrink;
 * entries beyond the current count are hidden and shown again when needed. Lines follow the
 * component's steps, and markers follow the designer's point list, which holds two points per
 * step. The pools are filled from the templates that Load sets, so Load has to run before the
 * first draw that has steps.
 */
#include "designer/HintStepsDrawing.h"

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "designer/HintControllerDesigner.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Frames.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/WidgetSpace.h"
#include "game/Hints/HintComponent.h"

namespace Tovik::Designer {

void HintStepsDrawing::Start() {
  // Late update comes after the frame's ordinary updates, so a point moved in one of them is drawn
  // where it ended up. The callback captures `this`, so its subscription is kept with the
  // component's lifetime.
  Lifetime() += Engine::Frames::EveryLateUpdate([this] { Draw(); });
}

void HintStepsDrawing::Show(Engine::SceneObject& object, bool visible) {
  // Draw calls this for each pooled object every frame, so SetActive is reached only on a real
  // change.
  if (object.ActiveSelf() != visible) object.SetActive(visible);
}

Engine::LineRenderer* HintStepsDrawing::MakeLine(int points) {
  Engine::SceneObject* object = _lineTemplate->Instantiate(&Object());
  auto* line = object->GetComponent<Engine::LineRenderer>();
  if (!line) throw Engine::AssetError(_lineTemplate->Path() + ".json", "the hint line template has no LineRenderer");
  // The point count is fixed once, which lets Draw set positions by index: two for a shaft, three
  // for an arrowhead.
  line->SetPositionCount(points);
  return line;
}

// The reference lasts only until the pool grows again, since growth may move the vector's
// elements; Draw fetches it anew for each step.
HintStepsDrawing::StepLine& HintStepsDrawing::Line(std::size_t index) {
  while (_lines.size() <= index) _lines.push_back({MakeLine(2), MakeLine(3)});
  return _lines[index];
}

HintStepsDrawing::Marker& HintStepsDrawing::MarkerAt(std::size_t index) {
  while (_markers.size() <= index) {
    const std::size_t i = _markers.size();
    // Even indices are starts and odd ones ends, so an entry's colour and number can be set once
    // and stay right on reuse. Index 4 is the start of the step labelled 4 / 2 + 1 = 3; index 5 is
    // its end and has no label.
    const bool start = i % 2 == 0;
    Marker marker;
    marker.sphere = _markerTemplate->Instantiate(&Object());
    if (auto* sprite = marker.sphere->GetComponent<Engine::SpriteRenderer>())
      sprite->color = start ? _startColor : _endColor;
    // Labels are optional: without the parent widget or the template, markers are spheres alone.
    if (start && _labels && _labelTemplate) {
      Engine::SceneObject* label = _labelTemplate->Instantiate(_labels);
      marker.label = label->GetComponent<Engine::UI::RectTransform>();
      if (auto* text = label->GetComponentInChildren<Engine::UI::Text>(true)) text->SetText(std::to_string(i / 2 + 1));
    }
    _markers.push_back(marker);
  }
  return _markers[index];
}

void HintStepsDrawing::Draw() {
  const Tovik::Pigmora::HintComponent* hint = hintDesigner ? hintDesigner->HintObj() : nullptr;
  const bool show = hint && !hint->HintInfos().empty();
  const std::size_t steps = show ? hint->HintInfos().size() : 0;
  const std::size_t points = show ? hintDesigner->AllHints().size() : 0;

  for (std::size_t i = 0; i < steps; ++i) {
    StepLine& line = Line(i);
    const auto& step = hint->HintInfos()[i];
    const Engine::Vector3 from = step.posStart->Position(), to = step.posEnd->Position();
    line.shaft->SetPosition(0, from);
    line.shaft->SetPosition(1, to);
    Show(line.shaft->Object(), true);
    // The arrowhead points at the end sphere's rim; a step too short for one has none.
    const Engine::Vector2 d{to.x - from.x, to.y - from.y};
    const float length = d.Magnitude();
    // The threshold is 0.75 + 0.45 = 1.2, measured in x and y, so a step of 1.2 or less shows its
    // shaft only. It also keeps the division by length below away from zero.
    const bool head = length > kPointRadius + kHeadLength;
    if (head) {
      // `back` is the unit vector from end to start; turning it by plus and minus the head angle
      // gives the two barbs. For a step from (0, 0) to (4, 0) the tip is at (3.25, 0) and the
      // barbs end near (2.85, -0.21) and (2.85, 0.21).
      const Engine::Vector2 back = d * (-1.f / length);
      const Engine::Vector3 tip{to.x + back.x * kPointRadius, to.y + back.y * kPointRadius, to.z};
      const float a = kHeadAngle * Engine::Mathf::Deg2Rad;
      const Engine::Vector2 left{back.x * std::cos(a) - back.y * std::sin(a),
                                 back.x * std::sin(a) + back.y * std::cos(a)};
      const Engine::Vector2 right{back.x * std::cos(a) + back.y * std::sin(a),
                                  -back.x * std::sin(a) + back.y * std::cos(a)};
      line.head->SetPosition(0, {tip.x + left.x * kHeadLength, tip.y + left.y * kHeadLength, tip.z});
      line.head->SetPosition(1, tip);
      line.head->SetPosition(2, {tip.x + right.x * kHeadLength, tip.y + right.y * kHeadLength, tip.z});
    }
    Show(line.head->Object(), head);
  }
  // Lines left over from a longer hint are hidden, not destroyed; with no hint this covers the
  // whole pool.
  for (std::size_t i = steps; i < _lines.size(); ++i) {
    Show(_lines[i].shaft->Object(), false);
    Show(_lines[i].head->Object(), false);
  }

  const Engine::Camera* camera = Engine::Camera::Main();
  for (std::size_t i = 0; i < points; ++i) {
    Marker& marker = MarkerAt(i);
    const Engine::Vector3 p = hintDesigner->AllHints()[i]->Position();
    marker.sphere->GetTransform().SetPosition(p);
    Show(*marker.sphere, true);
    if (marker.label) {
      // The number sits just behind the start, away from its step's line, so steps that
      // start at one point keep their numbers apart.
      Engine::Vector3 at = p;
      // Points and steps come from separate lists, so the step is looked up only if it exists;
      // otherwise the number stays on the point itself.
      if (i / 2 < steps) {
        const Engine::Vector3 end = hint->HintInfos()[i / 2].posEnd->Position();
        const Engine::Vector2 d{end.x - p.x, end.y - p.y};
        if (const float length = d.Magnitude(); length > 0) {
          // Scales the step vector to 1.2 units. For a start at (0, 0) and an end at (4, 0) it is
          // 1.2 / 4 = 0.3, which puts the number at (-1.2, 0). Coinciding points skip this, as
          // they give no direction.
          const float away = (kPointRadius + kLabelGap) / length;
          at = {p.x - d.x * away, p.y - d.y * away, p.z};
        }
      }
      // The labels' widget has its pivot at its bottom-left corner, where the labels anchor.
      Engine::Vector2 local;
      const Engine::Vector3 screen = camera ? camera->WorldToScreenPoint(at) : Engine::Vector3{};
      // `_labels` is set whenever a marker has a label, because MarkerAt makes labels only under
      // it. Without a camera or a successful conversion the label is hidden, not left at an old
      // place.
      const bool placed = camera && Engine::UI::ScreenToLocal(*_labels, {screen.x, screen.y}, local);
      if (placed) marker.label->SetAnchoredPosition(local);
      Show(marker.label->Object(), placed);
    }
  }
  for (std::size_t i = points; i < _markers.size(); ++i) {
    Show(*_markers[i].sphere, false);
    if (_markers[i].label) Show(_markers[i].label->Object(), false);
  }
  _visibleLines = static_cast<int>(steps);
  _visibleMarkers = static_cast<int>(points);
}

void HintStepsDrawing::Load(const nlohmann::json& fields, Engine::TemplateContext& context) {
  // Without a designer, Draw finds no hint and shows nothing.
  if (auto path = context.String(fields, "hintDesigner", ""); !path.empty())
    hintDesigner = context.ComponentAt<HintControllerDesigner>("hintDesigner", path);
  if (auto path = context.String(fields, "labels", ""); !path.empty()) _labels = context.Object("labels", path);
  // The line and marker templates are required, since the pools cannot be filled without them.
  auto templateField = [&](const char* name, std::shared_ptr<const Engine::Template>& out) {
    const std::string path = context.String(fields, name, "");
    if (path.empty()) context.Fail(name, "must name a template");
    out = Engine::Resources::LoadTemplate(path);
    if (!out) context.Fail(name, "no template '" + path + "'");
  };
  templateField("lineTemplate", _lineTemplate);
  templateField("markerTemplate", _markerTemplate);
  // Leaving the field out means no numbers; a field that is present but empty is an error, like
  // the two above.
  if (fields.contains("labelTemplate")) templateField("labelTemplate", _labelTemplate);
  _startColor = Engine::UI::Fields::ReadColor(context, fields, "startColor", _startColor);
  _endColor = Engine::UI::Fields::ReadColor(context, fields, "endColor", _endColor);
}

}  // namespace Tovik::Designer
