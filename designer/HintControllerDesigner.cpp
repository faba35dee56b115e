/*
 * Builds a hint as one component object with pairs of child point objects, and slides a hand along
 * those pairs. The component's step list feeds play-back and Steps, while a parallel list of point
 * transforms serves placement and removal, so both must change together. Opening a hint stops
 * play-back, makes a fresh component and then adds one step per saved pair. Play-back is a routine
 * held in a subscription set, and a flag that is true while idle keeps a second one from starting.
 * Start must have made the hand before play-back is asked for.
 */
#include "designer/HintControllerDesigner.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/runtime/Frames.h"
#include "engine/runtime/Log.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "game/Hints/HintComponent.h"

namespace Tovik::Designer {

using Tovik::Pigmora::HintComponent;
using Tovik::Pigmora::HintInfo;

void HintControllerDesigner::Start() {
  auto hand = _loader.GetObjectByPath<const Engine::Template>(kHandTemplate);
  if (!hand) throw Engine::AssetError(std::string(kHandTemplate) + ".json", "the hint hand template does not exist");
  // One hand is made here and reused by every play-back; it stays hidden until ShowHints needs it.
  _hintHand = &hand->Instantiate(&Object())->GetTransform();
  ShowHand(false);
}

void HintControllerDesigner::OnDestroy() { _disposables.Dispose(); }

// The handle decides whether the stored pointer may be used: once it is empty, callers get null
// whatever the pointer still holds.
HintComponent* HintControllerDesigner::HintObj() const { return _hintObject ? _hintObj : nullptr; }

int HintControllerDesigner::StepCount() const {
  const HintComponent* hint = HintObj();
  return hint ? static_cast<int>(hint->HintInfos().size()) : 0;
}

void HintControllerDesigner::ShowHand(bool visible) {
  if (_hintHand) _hintHand->Object().SetActive(visible);
}

void HintControllerDesigner::CreateHintComponentObject() {
  // Checked before the old component is deleted, so a missing template leaves the hint being
  // edited as it was.
  if (!_hintComponentTemplate) throw std::logic_error("The hint designer has no hint-component template");
  DeleteLastHintComponentObject();
  // The deletion above returns early when the object is already gone, so the point list is emptied
  // here as well.
  _allhints.clear();
  Engine::SceneObject* copy = _hintComponentTemplate->Instantiate(_parent ? &_parent->Object() : nullptr);
  copy->GetTransform().SetLocalPosition({0, 0, 0});
  copy->SetName(kHintObjectName);
  _hintObj = copy->GetComponent<HintComponent>();
  // The copy is destroyed before the throw, or a nameless-to-us object would stay in the scene
  // with no handle to remove it by.
  if (!_hintObj) {
    Engine::SceneObject::DestroyImmediate(copy);
    throw Engine::AssetError(_hintComponentTemplate->Path() + ".json",
                             "the hint-component template has no HintComponent");
  }
  // Drops any steps the template carries, so that the component and the point list both start at
  // zero.
  _hintObj->SetHintInfos({});
  _hintObject = Engine::ObjectHandle(copy);
  Engine::Log::Info("<color=blue>Create hintComponent object</color>");
  // When an older component was replaced, listeners are called twice: first with no component,
  // then with the new empty one.
  OnStepsChanged();
}

void HintControllerDesigner::DeleteLastHintComponentObject() {
  Engine::SceneObject* object = _hintObject.Get();
  if (!object) return;
  Engine::SceneObject::DestroyImmediate(object);
  _hintObject = {};
  _hintObj = nullptr;
  // The points went with their component.
  _allhints.clear();
  Engine::Log::Info("<color=blue>Delete last hintComponent object</color>");
  OnStepsChanged();
}

void HintControllerDesigner::CreateOneStepHint() {
  HintComponent* hint = HintObj();
  if (!hint) return;
  // The running number is not reset with the component, so point names need not start at 0; saving
  // names the markers afresh.
  const std::string number = std::to_string(_currentHint);
  Engine::Transform* points[NumOfHintsToCreate];
  const char* suffixes[NumOfHintsToCreate] = {"_StartPoint", "_EndPoint"};
  for (int i = 0; i < NumOfHintsToCreate; ++i) {
    Engine::SceneObject* point = Engine::SceneObject::Create("Hint_" + number + suffixes[i]);
    point->GetTransform().SetPosition({0, 0, kPointZ});
    point->SetParent(&hint->Object(), true);
    points[i] = &point->GetTransform();
    // Start goes in before end, so the last two entries belong to the newest step; OpenHint and
    // DeleteLastStepHint count on that.
    _allhints.push_back(points[i]);
  }
  hint->SetAddHintInfo({points[0], points[1]});
  ++_currentHint;
  OnStepsChanged();
}

// Takes the newest step off both lists. With three steps there are six points: two pops leave
// four, and then the info at index 2 goes.
void HintControllerDesigner::DeleteLastStepHint() {
  if (_allhints.size() < NumOfHintsToCreate) return;
  --_currentHint;
  for (int i = 0; i < NumOfHintsToCreate; ++i) {
    Engine::SceneObject::DestroyImmediate(&_allhints.back()->Object());
    _allhints.pop_back();
  }
  // Until this removal the last info still refers to the two destroyed points, so nothing may read
  // the steps earlier; listeners are told only afterwards.
  if (HintComponent* hint = HintObj(); hint && !hint->HintInfos().empty())
    hint->SetDeleTeHintInfo(static_cast<int>(hint->HintInfos().size()) - 1);
  OnStepsChanged();
}

void HintControllerDesigner::OpenHint(const std::vector<Tovik::Pigmora::HintStep>& steps) {
  // Play-back reads the component that is about to be replaced, so it has to end first.
  StopCurrentHintShow();
  CreateHintComponentObject();
  for (const auto& step : steps) {
    // OnStepsChanged fires inside this call, while the new points are still at the centre;
    // listeners can rely on the step count but not yet on the positions.
    CreateOneStepHint();
    _allhints[_allhints.size() - 2]->SetPosition(step.posStart);
    _allhints[_allhints.size() - 1]->SetPosition(step.posEnd);
  }
}

std::vector<Tovik::Pigmora::HintStep> HintControllerDesigner::Steps() const {
  std::vector<Tovik::Pigmora::HintStep> steps;
  if (const HintComponent* hint = HintObj())
    for (const HintInfo& info : hint->HintInfos())
      steps.push_back({info.posStart->Position(), info.posEnd->Position()});
  return steps;
}

void HintControllerDesigner::ShowHints() {
  const HintComponent* hint = HintObj();
  // Logged ahead of the guard, so a call that starts nothing still shows which condition held it
  // back.
  Engine::Log::Info(std::string("_isHintCanShow ") + (_isHintShow ? "True" : "False"));
  Engine::Log::Info("_hintObj " +
                    (hint ? hint->Object().Name() + " (Tovik::Pigmora::HintComponent)" : std::string("null")));
  if (hint) Engine::Log::Info("_hintObj.HintInfos.Count " + std::to_string(hint->HintInfos().size()));
  if (!_isHintShow || !hint || hint->HintInfos().empty()) return;
  _isHintShow = false;
  _disposables.Clear();
  // BeginStep indexes the steps with this, so it is reset before the routine starts.
  _currentHintShow = 0;
  ShowHand(true);
  _disposables += Engine::Routines::Start(PlayBack());
}

void HintControllerDesigner::StopCurrentHintShow() {
  ShowHand(false);
  _disposables.Clear();
  // A routine that is cut off does not reach its own last lines, so the flag is set again here;
  // otherwise ShowHints would refuse to start.
  _isHintShow = true;
}

// Needs a current index below StepCount. The length covers all three axes, but the angle uses x
// and y only: a step from (0, 0) to (0, 3) turns the hand to 90 degrees.
void HintControllerDesigner::BeginStep() {
  const HintInfo& step = HintObj()->HintInfos()[_currentHintShow];
  const Engine::Vector3 from = step.posStart->Position(), to = step.posEnd->Position();
  _startTime = Engine::Frames::Time();
  _journeyLength = Engine::Vector3::Distance(from, to);
  _hintHand->SetPosition(from);
  _hintHand->SetRotation(std::atan2(to.y - from.y, to.x - from.x) * Engine::Mathf::Rad2Deg);
}

Engine::Routine HintControllerDesigner::PlayBack() {
  Engine::Log::Info("Start hint");
  BeginStep();
  // Steps are read afresh every frame: the author may drag or delete points meanwhile.
  while (_currentHintShow < StepCount()) {
    // The points are current, but the length is the one BeginStep measured, so dragging a point
    // bends the path without changing its duration. A step of length 12 at speed 6 is half done
    // after 1 s (t = 0.5) and complete after 2 s.
    const HintInfo& step = HintObj()->HintInfos()[_currentHintShow];
    // A step whose points coincide has no length: the hand is at its end at once.
    const float t =
        _journeyLength > 0 ? static_cast<float>(Engine::Frames::Time() - _startTime) * _speed / _journeyLength : 1.f;
    _hintHand->SetPosition(
        Engine::Vector3::Lerp(step.posStart->Position(), step.posEnd->Position(), Engine::Mathf::Clamp01(t)));
    if (t >= 1) {
      // The index moves on before the rest, and the count is read again after it, because steps
      // may be deleted during the pause. The `step` reference must not be used past the wait for
      // the same reason.
      ++_currentHintShow;
      co_await Engine::WaitSeconds{kStepPause};
      _startTime = Engine::Frames::Time();
      if (_currentHintShow < StepCount())
        BeginStep();
      else
        ShowHand(false);
    }
    co_await Engine::NextFrame{};
  }
  // Also reached when deletions end the loop early with the hand still showing. Setting the flag
  // lets ShowHints run again.
  ShowHand(false);
  _isHintShow = true;
}

void HintControllerDesigner::Load(const nlohmann::json& fields, Engine::TemplateContext& context) {
  if (auto path = context.String(fields, "_parent", ""); !path.empty())
    _parent = &context.Object("_parent", path)->GetTransform();
  // An omitted path leaves the template unset, and creating a component then throws; a path that
  // finds nothing is reported here.
  if (auto path = context.String(fields, "hintComponentTemplate", ""); !path.empty()) {
    _hintComponentTemplate = Engine::Resources::LoadTemplate(path);
    if (!_hintComponentTemplate) context.Fail("hintComponentTemplate", "no template '" + path + "'");
  }
  _speed = context.Float(fields, "_speed", _speed);
}

}  // namespace Tovik::Designer
