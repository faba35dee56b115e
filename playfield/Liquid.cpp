/*
 * Turns a press, drag and release over a field of drops into one recolouring move, and builds and
 * clears that field from level data. CheckInput runs the swipe: the press stores the start colour,
 * its colour set and the press point, the hold asks IsGroupIsNear from time to time whether to
 * show the painter line, and the release gives the stored colour to the nearest drop. Those stored
 * members carry the swipe from frame to frame. Init must run before CheckInput, which uses the
 * controllers it fetches, and a camera must be set as well.
 */
#include "playfield/Liquid.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "core/App/GameClient.h"
#include "core/Contracts/IGameManager.h"
#include "core/Contracts/ISoundManager.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Frames.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "game/CurrentMoveController.h"
#include "game/GameController.h"
#include "game/HintController.h"
#include "game/LevelController.h"
#include "playfield/Cursor.h"
#include "playfield/Drop.h"
#include "playfield/GroundColorsSettings.h"
#include "playfield/Effects/SwipeStroke.h"
#include "playfield/LinesTarget.h"
#include "playfield/Settings.h"

using Engine::Input;
using Engine::Vector2;
using Engine::Vector3;

namespace {
constexpr int kPrimaryButton = 0;
constexpr Engine::Color kOff{0, 0, 0, 0};

// Null when the hit has no object or its object has no Drop; the callers skip such hits.
Drop* DropOf(const Engine::RaycastHit2D& hit) { return hit.object ? hit.object->GetComponent<Drop>() : nullptr; }
}  // namespace

void Liquid::Init() {
  using namespace Tovik::Pigmora;
  _gameManager = GameClient::Get<IGameManager>();
  _soundManager = GameClient::Get<ISoundManager>();
  GameController* controller = _gameManager->GameController();
  if (!controller) throw std::runtime_error("The playfield needs the game controller, and the game service has none");
  // A hint or move controller that is already set is kept, while the level controller is taken
  // afresh on each Init.
  if (!_hintController) _hintController = controller->HintController();
  if (!_currentMoveController) _currentMoveController = controller->CurrentMoveController();
  _levelController = controller->LevelController();
  _dropName = 0;
  // Counts the drops present at this moment, so the field must already be loaded for the flag to
  // describe the level's starting colours.
  _isTwoColorsInLevel = IsTwoColorsInLevel();
  _isWasLastMove = false;
  _timerCheckGroup = {0, 0.6f, true};
}

void Liquid::CheckInput() {
  const Input& input = Input::Current();
  const float dt = Engine::Frames::DeltaTime();
  const Vector3 pointer = GetMousePos();

  if (input.GetKeyDown(Engine::KeyCode::O)) editMode = !editMode;
  if (cursor) cursor->Object().SetActive(editMode);

  if (!editMode) {
    // Press.
    if (input.GetMouseButtonDown(kPrimaryButton) && !IsGameRuning() && !drops.empty() &&
        !_currentMoveController->IsStepsEnd()) {
      _hintMouseDownCheck = _hintController->CheckHintExecution(pointer, true);
      if (_hintMouseDownCheck) {
        // The drop list was found non-empty above, so GetClosest returns a drop here and needs no
        // null check.
        const Drop* nearest = GetClosest(pointer);
        colour = nearest->colour;
        _colorSetNum = nearest->colourSet;
        recolor = settings->Item(_colorSetNum, colour).material->MainColor();
        if (painterFX) {
          painterFX->Activate(true, recolor);
          painterFX->GetTransform().SetPosition({pointer.x, pointer.y, -kPainterLift});
        }
        _pressHighlight.Begin(drops, *nearest, foeRadius.y);
        if (swipeStroke) swipeStroke->Begin({pointer.x, pointer.y, -kPainterLift}, recolor);
        _startTapPos = pointer;
        _nearGroupColors.assign(1, colour);
        // Arms the check further down in this same frame, so the painter line gets its first
        // verdict at once instead of after a full interval.
        _timerCheckGroup.isCanCheckGroup = true;
        _timerCheckGroup.timer = 0;
      }
    }

    // Cooldown after a move.
    if (isWaitingForNextColorize) {
      // This runs before the release test, so a release in the very frame the cooldown runs out
      // can already count as a move.
      _timerForNextColorize += dt;
      if (_timerForNextColorize > TIMER_COLORIZE_VALUE) {
        isWaitingForNextColorize = false;
        _timerForNextColorize = 0;
      }
    }

    // Painter feedback: a group check in the press frame, then every 0.6 s while held.
    if (_hintMouseDownCheck) {
      bool due = _timerCheckGroup.isCanCheckGroup;
      if (!due) {
        _timerCheckGroup.timer += dt;
        if (_timerCheckGroup.timer >= _timerCheckGroup.timeBeforeNextCheck) {
          due = true;
          _timerCheckGroup.timer = 0;
        }
      }
      if (due) {
        // IsGroupIsNear stands last because it casts rays through the field; the cheaper tests
        // spare that work when the button is up, the steps are used up or the level is decided.
        const bool facing = input.GetMouseButton(kPrimaryButton) && !_currentMoveController->IsStepsEnd() &&
                            !IsGameRuning() && IsGroupIsNear();
        if (painterFX) painterFX->Activate(facing, facing ? recolor : kOff);
        _timerCheckGroup.isCanCheckGroup = false;
      }
    }

    // Release: the move.
    if (input.GetMouseButtonUp(kPrimaryButton) && !_currentMoveController->IsStepsEnd() && GetTouchZone(pointer) &&
        !isWaitingForNextColorize && !IsGameRuning()) {
      _hintMouseUpCheck = _hintController->CheckHintExecution(pointer, false);
      // A field emptied since the press (a stopped game) has no drop to recolour.
      const Drop* nearest = GetClosest(pointer);
      // A move needs both ends of the swipe accepted by the hint controller. The down check was
      // stored at the press, so a release without an accepted press changes nothing.
      if (_hintMouseUpCheck && _hintMouseDownCheck && nearest) {
        colorWhenEndSwipe = nearest->colour;
        _hintController->StopCurrentHint();
        _hintController->StartNextHint();
        // Released on the start colour: no move, and nothing more this frame.
        if (colorWhenEndSwipe == colour) return;
        _timerForNextColorize = 0;
        isWaitingForNextColorize = true;
        isCanBeColorized = true;
        // Taken before OnMakeMove and Colorize, so the colours are counted as they stand before
        // this move.
        _isWasLastMove = IsWasLastStep();
        OnMakeMove();
        Colorize();
        Vibrate();
        _soundManager->PlaySound(Tovik::Pigmora::Enumerators::SoundType::COLORIZE, 128, 1.0f, nullptr, false, false,
                                 false, false, false);
      }
    }

    // Button up ends the swipe.
    if (input.GetMouseButtonUp(kPrimaryButton)) {
      // Runs whether or not the release made a move. Clearing the down check stops the group
      // checks above until another press is accepted.
      EndSwipeLook();
      _hintMouseDownCheck = false;
      _hintMouseUpCheck = false;
      if (painterFX) painterFX->Activate(false, kOff);
      _timerCheckGroup.isCanCheckGroup = true;
      _timerCheckGroup.timer = 0;
    }

    if (painterTarget) PlacePainterTarget({pointer.x, pointer.y, -kPainterLift});
    // A look of the held button only (a release on the start colour returns above, and its
    // highlight ends here in the next frame).
    if (input.GetMouseButton(kPrimaryButton)) {
      _pressHighlight.Apply();
      if (swipeStroke) swipeStroke->Follow(pointer);
    } else {
      EndSwipeLook();
    }
  } else {
    // In edit mode the play-mode swipe handling is off.
    EndSwipeLook();
    EditModeFrame(pointer);
  }

  dropsCount = static_cast<int>(drops.size());
}

void Liquid::LoadLevel() {
  if (!level) throw std::logic_error("The playfield has no level to load");
  // The level pointer is tested before this, so a call without a level throws and leaves the
  // current field in place.
  ClearLevel();
  drops.reserve(level->drops.size());
  for (const auto& info : level->drops) AddDrop(info.colour, info.colourSetNum, info.position);
  density = level->density;
  foeForce = level->foeForce;
  repelForce = level->repelForse;
  boundForce = level->boundForce;
  repelRadius = level->repelRadius;
  foeRadius = level->foeRadius;
  // Needs both the colour asset and the mesh; otherwise the ground is left as it is. The ground
  // colour type is read here, so a change to it shows at the next load.
  if (groundColorsSettings && groundMeshRend) {
    const auto colors = groundColorsSettings->GetGroundMaterialColors(_groundColorType);
    Engine::Material* ground = groundMeshRend->GetMaterial();
    ground->SetColor("_Color", colors[0]);
    ground->SetColor("_BottomColor", colors[1]);
  }
  isCanBeColorized = false;
}

void Liquid::AddDrop(int colour_, int colorSet, Vector3 pos) {
  if (!dropTemplate) throw std::logic_error("The playfield has no drop template");
  Engine::SceneObject* object = dropTemplate->Instantiate(&Object());
  object->GetTransform().SetPosition(pos);
  object->GetTransform().SetRotation(0);
  Drop* drop = object->GetComponent<Drop>();
  if (!drop) throw Engine::AssetError(dropTemplate->Path(), "the drop template has no Drop component");
  drop->Init(settings.get(), colour_, colorSet);
  // Names run Drop0, Drop1 and so on. The counter goes back to zero in Init and not in ClearLevel,
  // so a reload without Init carries on counting.
  object->SetName("Drop" + std::to_string(_dropName++));
  drops.push_back(drop);
}

void Liquid::ClearLevel() {
  // The press highlight was begun with these drops, so it ends before their objects are destroyed.
  EndSwipeLook();
  for (Drop* drop : drops) Engine::SceneObject::Destroy(&drop->Object());
  drops.clear();
}

void Liquid::TurnOnOffDropsRigidbody(bool isSimulated) {
  for (Drop* drop : drops)
    if (Engine::Rigidbody2D* body = drop->SelfRigidbody()) body->SetSimulated(isSimulated);
}

void Liquid::PlacePainterTarget(Engine::Vector3 at) {
  // Skips the write when the target is still where it was last put. The change count catches a
  // transform altered by something else, in which case the position is written again even for an
  // unmoved pointer.
  if (_painterTargetPlaced && at == _painterTargetAt && painterTarget->ChangeCount() == _painterTargetChanges) return;
  painterTarget->SetPosition(at);
  _painterTargetAt = at;
  // Read after SetPosition, so that this write is not taken for an outside change in the next
  // frame.
  _painterTargetChanges = painterTarget->ChangeCount();
  _painterTargetPlaced = true;
}

void Liquid::EndSwipeLook() {
  _pressHighlight.End();
  if (swipeStroke) swipeStroke->End();
}

// Drops a swipe in progress: with the down check cleared, a later release makes no move until a
// new press is accepted.
void Liquid::SetDefaultProperties() {
  EndSwipeLook();
  _hintMouseDownCheck = false;
  _hintMouseUpCheck = false;
}

void Liquid::Colorize() {
  // Looks the drop up again at the current pointer and gives it the colour stored at the press. An
  // empty field is left alone.
  if (Drop* nearest = GetClosest(GetMousePos())) nearest->Colorize(colour, _colorSetNum);
}

// Scans the whole list by squared distance and returns null for an empty one. The strict
// comparison means that of two equally near drops the earlier in the list wins.
Drop* Liquid::GetClosest(Vector3 pos) const {
  Drop* best = nullptr;
  float bestSqr = 0;
  for (Drop* drop : drops) {
    const float d = (drop->Transf()->Position() - pos).SqrMagnitude();
    if (!best || d < bestSqr) {
      best = drop;
      bestSqr = d;
    }
  }
  return best;
}

bool Liquid::GetTouchZone(Vector3 pos) {
  const Engine::Ray ray = cam->ScreenPointToRay(Input::Current().MousePosition());
  const Engine::RaycastHit2D hit =
      Engine::Physics2D::Raycast({ray.origin.x, ray.origin.y}, {ray.direction.x, ray.direction.y});
  // A hit decides alone: a collider with another tag rejects the point even when a drop is close
  // by. The distance test below serves just the case where the ray hits nothing.
  if (hit) return hit.tag == "Ball";
  for (Drop* drop : drops)
    if ((drop->Transf()->Position() - pos).SqrMagnitude() < kTouchZoneSqrDistance) return true;
  return false;
}

// True once the level is lost or won, so the negated tests in CheckInput let a swipe through while
// the outcome is still open.
bool Liquid::IsGameRuning() const { return _levelController->IsLose() || _levelController->IsWin(); }

Vector3 Liquid::GetMousePos() const {
  Vector3 p = cam->ScreenToWorldOnPlane(Input::Current().MousePosition(), 0.0f);
  p.z = 0;
  return p;
}

// Counts by colour index and ignores the colour set, so drops of one index from two sets count
// once. The scratch list is a member so that its capacity is reused.
int Liquid::DistinctColourCount() {
  _distinct.clear();
  for (const Drop* drop : drops)
    if (std::find(_distinct.begin(), _distinct.end(), drop->colour) == _distinct.end())
      _distinct.push_back(drop->colour);
  return static_cast<int>(_distinct.size());
}

bool Liquid::IsTwoColorsInLevel() { return DistinctColourCount() == 2; }

bool Liquid::IsWasLastStep() {
  // In a level that began with two colours, two remaining colours mark the last step just while
  // the step counter is at most 1. Levels that began otherwise go straight to the count.
  if (_currentMoveController->CurrentStep() > 1 && _isTwoColorsInLevel) return false;
  return DistinctColourCount() == 2;
}

// Decides whether the swipe joins two colours with no third between them. The start colour is
// noted first, then those of the drops on the line from press to pointer, then that of the drop
// nearest the pointer. Start 0 with hits 0, 1, 1 gives two colours and goes on to the ray test; a
// hit of colour 2 makes three and fails.
bool Liquid::IsGroupIsNear() {
  _nearGroupColors.assign(1, colour);
  const Vector3 pointer = GetMousePos();
  auto note = [this](int c) {
    if (std::find(_nearGroupColors.begin(), _nearGroupColors.end(), c) == _nearGroupColors.end())
      _nearGroupColors.push_back(c);
  };
  if (Engine::Physics2D::LinecastAll({_startTapPos.x, _startTapPos.y}, {pointer.x, pointer.y}, _hits) == 0)
    return false;
  for (const auto& hit : _hits)
    if (const Drop* drop = DropOf(hit)) note(drop->colour);
  if (const Drop* nearest = GetClosest(pointer)) note(nearest->colour);
  if (_nearGroupColors.size() > 2) return false;
  // This call refills `_hits`, so the loop over the line's hits has to be finished by now.
  return TestWithRayCastsNear();
}

// Looks for a place where the two colour groups face each other along the swipe. Start-coloured
// drops with an end-coloured drop close by are gathered, then a short ray from each in the swipe
// direction must meet a drop of the end colour.
bool Liquid::TestWithRayCastsNear() {
  const Vector3 pointer = GetMousePos();
  const Drop* nearest = GetClosest(pointer);
  if (!nearest) return false;
  const int end = nearest->colour;
  const Vector3 d = (pointer - _startTapPos).Normalized();
  const Vector2 dir{d.x, d.y};
  _groupA.clear();
  _groupB.clear();
  _facing.clear();
  for (Drop* drop : drops) {
    if (drop->colour == colour) _groupA.push_back(drop);
    if (drop->colour == end) _groupB.push_back(drop);
  }
  // Compares each drop of one group with each of the other, so 50 against 50 costs 2500 distance
  // tests; this is one reason the check runs at intervals.
  for (Drop* a : _groupA)
    for (Drop* b : _groupB)
      if (Vector3::Distance(a->Transf()->Position(), b->Transf()->Position()) < kFacingPairDistance)
        _facing.push_back(a);
  for (Drop* drop : _facing) {
    const Vector3 from = drop->Transf()->Position();
    Engine::Physics2D::RaycastAll({from.x, from.y}, dir, kFacingRayLength, _hits);
    // The hit must differ from the start colour and equal the end colour. When the pointer is
    // nearest a drop of the start colour both cannot hold, so the answer is false.
    for (const auto& hit : _hits)
      if (const Drop* other = DropOf(hit); other && other->colour != drop->colour && other->colour == end) return true;
  }
  return false;
}

void Liquid::Vibrate() { _gameManager->GameController()->Vibrate(); }

void Liquid::OnDestroy() {
  // Unlike ClearLevel, this forgets the drops without destroying their objects and leaves the
  // swipe stroke alone.
  _pressHighlight.End();
  drops.clear();
}

// GetMousePos and GetTouchZone use the camera without a check, so this has to succeed before they
// are called. A camera named in the template takes precedence over the main one.
void Liquid::UseMainCameraWhenUnset() {
  if (!cam) cam = Engine::Camera::Main();
  if (!cam) throw std::logic_error("The playfield '" + Object().Name() + "' has no camera to read the pointer through");
}

// A path that is absent or empty leaves its member untouched, which is why the other methods test
// most of these pointers before use.
void Liquid::Load(const nlohmann::json& fields, Engine::TemplateContext& context) {
  if (auto path = context.String(fields, "settings", ""); !path.empty()) settings = Settings::Load(path);
  if (auto path = context.String(fields, "groundColorsSettings", ""); !path.empty())
    groundColorsSettings = GroundColorsSettings::Load(path);
  if (auto path = context.String(fields, "groundMeshRend", ""); !path.empty())
    groundMeshRend = context.ComponentAt<Engine::MeshRenderer>("groundMeshRend", path);
  if (auto path = context.String(fields, "cursor", ""); !path.empty())
    cursor = context.ComponentAt<Cursor>("cursor", path);
  if (auto path = context.String(fields, "painterFX", ""); !path.empty())
    painterFX = context.ComponentAt<LinesTarget>("painterFX", path);
  if (auto path = context.String(fields, "swipeStroke", ""); !path.empty())
    swipeStroke = context.ComponentAt<SwipeStroke>("swipeStroke", path);
  if (auto path = context.String(fields, "painterTarget", ""); !path.empty())
    painterTarget = &context.Object("painterTarget", path)->GetTransform();
  if (auto path = context.String(fields, "dropTemplate", ""); !path.empty()) {
    dropTemplate = Engine::Resources::LoadTemplate(path);
    if (!dropTemplate) context.Fail("dropTemplate", "no template '" + path + "'");
  }
  if (auto path = context.String(fields, "cam", ""); !path.empty())
    cam = context.ComponentAt<Engine::Camera>("cam", path);
  eraseRadius = context.Float(fields, "eraseRadius", eraseRadius);
  // LoadLevel later replaces the density and the three forces with the level's own values, so
  // these hold until a level is loaded.
  density = context.Float(fields, "density", density);
  repelForce = context.Float(fields, "repelForce", repelForce);
  foeForce = context.Float(fields, "foeForce", foeForce);
  boundForce = context.Float(fields, "boundForce", boundForce);
}
