/*
 * Keeps the list of live drops and turns pointer and key input into changes to it. Init finds the
 * camera and loads the level; after that CheckInput must be called every frame and passes control
 * to EditModeFrame or TryOutFrame. Both work through the same small operations, which find drops
 * by distance to the pointer and add, remove or recolour them. LoadLevel fills the list from one
 * level asset and SaveLevel writes the list to another, which may be the same object. The paint
 * colour is shared by both modes, while the colour set used for painting is kept apart from the
 * one picked up in try-out mode.
 */
#include "designer/LiquidDesigner.h"

#include <limits>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "designer/ILevelAssetWriter.h"
#include "designer/IPointerGate.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Log.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Text.h"
#include "playfield/Cursor.h"
#include "playfield/Drop.h"
#include "playfield/Edit/DropListEdit.h"
#include "playfield/Liquid.h"
#include "playfield/Settings.h"

using Engine::Input;
using Engine::KeyCode;
using Engine::Vector3;

namespace Tovik::Designer {

namespace {
constexpr int kPrimaryButton = 0;
constexpr int kSecondaryButton = 1;
}  // namespace

void LiquidDesigner::Init() {
  if (!cam) cam = Engine::Camera::Main();
  // GetMousePos and GetTouchZone use cam without a test, so a missing camera has to stop the start
  // here.
  if (!cam)
    throw std::logic_error("The designer playfield '" + Object().Name() +
                           "' has no camera to read the pointer through");
  LoadLevel();
  // Passing the current value changes no mode; it brings the edit controls and the cursor in line
  // with the flag and tells the listeners.
  SetEditMode(editMode);
  if (txtColorSet) txtColorSet->SetText("Color set = " + std::to_string(_colorSetEditNum));
  ShowColour();
}

void LiquidDesigner::SetEditMode(bool on) {
  editMode = on;
  if (parentEdit) parentEdit->SetActive(on);
  if (cursor) cursor->Object().SetActive(on);
  OnEditModeChanged(on);
}

void LiquidDesigner::CheckInput() {
  const Input& input = Input::Current();
  const Vector3 pointer = GetMousePos();
  // The switch comes before the branch, so the new mode already handles this frame's input.
  if (input.GetKeyDown(KeyCode::O)) SetEditMode(!editMode);
  if (editMode)
    EditModeFrame(pointer);
  else
    TryOutFrame(pointer);
  ::Liquid::dropsCount = static_cast<int>(drops.size());
}

void LiquidDesigner::EditModeFrame(const Vector3& pointer) {
  const Input& input = Input::Current();
  if (cursor) {
    Engine::Transform& t = cursor->GetTransform();
    t.SetPosition({pointer.x, pointer.y, 0});
    // The cursor previews the action: the erase radius for a negative colour, otherwise the size
    // of the drop a click would add.
    const float size = colour < 0 ? eraseRadius : DropTemplateScale();
    t.SetLocalScale({size, size, size});
  }
  const bool shift = input.GetKey(KeyCode::LeftShift);

  // Several number keys in one frame: the highest wins.
  int chosenSet = -1;
  // Relies on the key codes from Alpha1 onwards being consecutive. If 2 and 5 go down together, k
  // = 1 is overwritten by k = 4 and set 4 is chosen.
  for (int k = 0; k < kColorSetKeys; ++k)
    if (input.GetKeyDown(static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + k))) chosenSet = k;
  if (chosenSet >= 0) ChangeColorSet(chosenSet);

  // The counter may step one past either end here; SetColour brings it back into range.
  if (input.GetKeyDown(KeyCode::UpArrow)) SetColour(++_curColorEditMode);
  if (input.GetKeyDown(KeyCode::DownArrow)) SetColour(--_curColorEditMode);

  const bool erase = input.GetMouseButtonDown(kSecondaryButton) || (shift && input.GetMouseButton(kSecondaryButton));
  const bool paint = input.GetMouseButtonDown(kPrimaryButton) || (shift && input.GetMouseButton(kPrimaryButton));
  if ((erase || paint) && PointerFree()) {
    // Erasing comes first, so when both buttons act in one frame the newly painted drop is not
    // removed at once.
    if (erase) Erase();
    if (paint) ApplyColour();
  }

  if (input.GetKeyDown(KeyCode::C)) ColorizeChanged();
  if (shift && input.GetKey(KeyCode::C)) ColorizeChanged();

  // Saving comes before loading, so if both keys go down in one frame and both pointers name the
  // same asset, the reload brings back the drops just saved.
  if (shift && input.GetKeyDown(KeyCode::S)) SaveLevel();
  if (shift && input.GetKeyDown(KeyCode::L)) LoadLevel();
}

// A press picks up a colour and a release hands it to the drop nearest the pointer at that moment,
// so dragging from one drop to another carries the colour across. If both fall in one frame the
// press is handled first, and the wave ends up allowed.
void LiquidDesigner::TryOutFrame(const Vector3& pointer) {
  const Input& input = Input::Current();
  const bool down = input.GetMouseButtonDown(kPrimaryButton);
  const bool up = input.GetMouseButtonUp(kPrimaryButton);
  if (!(down || up) || !PointerFree()) return;
  if (down) {
    // A wave in progress stops spreading while the button is held.
    isCanBeColorized = false;
    // GetClosest has no distance limit, so a press in empty space also picks up the nearest drop's
    // colour. Without drops the previous colour stays.
    if (const Drop* nearest = GetClosest(pointer)) {
      colour = nearest->colour;
      colourSet = nearest->colourSet;
      OnColourChanged();
    }
  }
  // A release outside the touch zone recolours nothing and leaves the wave stopped.
  if (up && GetTouchZone(pointer)) {
    isCanBeColorized = true;
    Colorize();
  }
}

bool LiquidDesigner::PointerFree() { return !pointerGate || !pointerGate->IsPointerTaken(); }

void LiquidDesigner::LoadLevel() {
  // Tested before ClearLevel, so a missing level leaves the present drops in place.
  if (!level) {
    Engine::Log::Warning("The designer playfield has no level to load");
    return;
  }
  ClearLevel();
  drops.reserve(level->drops.size());
  for (const auto& info : level->drops) AddDrop(info.colour, info.colourSetNum, info.position);
  density = level->density;
  foeForce = level->foeForce;
  repelForce = level->repelForse;
  repelRadius = level->repelRadius;
  foeRadius = level->foeRadius;
  boundForce = level->boundForce;
  isCanBeColorized = false;
  // Must come after the parameters are copied: LiquidCompressibleDesigner squares the new radii in
  // its override.
  OnLevelLoaded();
}

void LiquidDesigner::SaveLevel() {
  if (!levelToSave) {
    Engine::Log::Info("<color=red>Set level asset to save<color>");
    return;
  }
  // Only the drops are written here. Changed force parameters stay out of the asset, and a later
  // LoadLevel replaces them with the asset's values.
  levelToSave->drops = DropListEdit::Layout(drops);
  if (assetWriter) assetWriter->WriteLevelAsset(*levelToSave);
}

void LiquidDesigner::AddDrop(int colour_, int colorSet, Vector3 pos) {
  if (!dropTemplate) throw std::logic_error("The designer playfield has no drop template");
  Engine::SceneObject* object = dropTemplate->Instantiate(&Object());
  object->GetTransform().SetPosition(pos);
  object->GetTransform().SetRotation(0);
  Drop* drop = object->GetComponent<Drop>();
  if (!drop) throw Engine::AssetError(dropTemplate->Path(), "the drop template has no Drop component");
  drop->Init(settings.get(), colour_, colorSet);
  // Appending keeps the list in creation order, which MinusDrop and the tie rule of GetClosest
  // depend on.
  drops.push_back(drop);
}

void LiquidDesigner::Erase() { DropListEdit::EraseWithin(drops, GetMousePos(), eraseRadius); }

void LiquidDesigner::ApplyColour() {
  if (colour < 0)
    Erase();
  else
    AddDrop(colour, _colorSetEditNum, GetMousePos());
}

// Zero stands for missing settings, a set number out of range and an empty set alike, so callers
// need only this one test before they index into the settings.
int LiquidDesigner::ColourCount(int colorSet) const {
  if (!settings || colorSet < 0 || colorSet >= static_cast<int>(settings->itemsInfos.size())) return 0;
  return static_cast<int>(settings->itemsInfos[colorSet].itemInfos.size());
}

// Wraps by one rule at each end: with 5 colours, index 5 becomes 0 and index -1 becomes 4. The
// arrow counter is corrected along with the colour, otherwise the next key press would continue
// from outside the range. An index within range leaves the counter alone.
void LiquidDesigner::SetColour(int index) {
  colour = index;
  const int count = ColourCount(_colorSetEditNum);
  if (index >= count) {
    _curColorEditMode = 0;
    colour = 0;
  }
  if (index < 0) {
    _curColorEditMode = count - 1;
    colour = count - 1;
  }
  ShowColour();
  OnColourChanged();
}

void LiquidDesigner::ChangeColorSet(int colorSet) {
  // A key for a set the colour-set asset lacks would paint drops nothing can draw.
  if (ColourCount(colorSet) == 0) {
    Engine::Log::Warning("Color set " + std::to_string(colorSet) + " does not exist: the colour-set asset has " +
                         std::to_string(settings ? settings->itemsInfos.size() : 0) + " sets");
    return;
  }
  // Set before SetColour, which counts and shows the colours of the set stored here.
  _colorSetEditNum = colorSet;
  if (txtColorSet) txtColorSet->SetText("Color set = " + std::to_string(colorSet));
  _curColorEditMode = 0;
  SetColour(0);
}

void LiquidDesigner::ShowColour() {
  // The count is zero without settings, so this condition also keeps the next line from using a
  // null pointer.
  if (cursor && colour >= 0 && colour < ColourCount(_colorSetEditNum))
    cursor->SetColour(settings->Item(_colorSetEditNum, colour).color);
}

void LiquidDesigner::Colorize() {
  // Uses the colour set picked up by the last press, whereas ColorizeChanged uses the set chosen
  // for painting.
  if (Drop* nearest = GetClosest(GetMousePos())) nearest->Colorize(colour, colourSet);
}

void LiquidDesigner::ColorizeChanged() {
  if (colour < 0) return;  // erasing: there is no colour to give
  if (Drop* found = GetClosestChanged(GetMousePos())) found->Colorize(colour, _colorSetEditNum);
}

void LiquidDesigner::ClearLevel() {
  // The objects are destroyed while the list still names them; clearing it then leaves no pointer
  // to a destroyed drop for the next frame's passes.
  for (Drop* drop : drops) Engine::SceneObject::Destroy(&drop->Object());
  drops.clear();
}

void LiquidDesigner::TurnOnOffDropsRigidbody(bool isSimulated) {
  for (Drop* drop : drops)
    if (Engine::Rigidbody2D* body = drop->SelfRigidbody()) body->SetSimulated(isSimulated);
}

void LiquidDesigner::PlusDrop() { AddDrop(0, 0, {0, 0, 0}); }

void LiquidDesigner::MinusDrop() {
  if (drops.empty()) return;
  Engine::SceneObject::Destroy(&drops.front()->Object());
  drops.erase(drops.begin());
}

Drop* LiquidDesigner::GetClosest(Vector3 pos) const {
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

Drop* LiquidDesigner::GetClosestChanged(Vector3 pos) const {
  Drop* candidate = nullptr;
  float best = std::numeric_limits<float>::infinity();
  for (Drop* drop : drops) {
    const float d = (drop->Transf()->Position() - pos).SqrMagnitude();
    if (d < best) {
      candidate = drop;
      // Halving the squared distance makes the list order count. With squared distances 4, 3 and
      // 1.5, the first drop sets the bar to 2, the second fails against it, and the third passes
      // and becomes the result.
      best = d / 2;
    }
  }
  return candidate;
}

bool LiquidDesigner::GetTouchZone(Vector3 pos) {
  const Engine::Ray ray = cam->ScreenPointToRay(Input::Current().MousePosition());
  const Engine::RaycastHit2D hit =
      Engine::Physics2D::Raycast({ray.origin.x, ray.origin.y}, {ray.direction.x, ray.direction.y});
  // A hit settles the answer by its tag alone; the distance test below runs only when the ray
  // meets nothing.
  if (hit) return hit.tag == "Ball";
  for (const Drop* drop : drops)
    if ((drop->Transf()->Position() - pos).SqrMagnitude() < kTouchZoneSqrDistance) return true;
  return false;
}

Vector3 LiquidDesigner::GetMousePos() const {
  Vector3 p = cam->ScreenToWorldOnPlane(Input::Current().MousePosition(), 0.0f);
  p.z = 0;
  return p;
}

float LiquidDesigner::DropTemplateScale() {
  // The scale is worked out again only when the template pointer changes, as the cursor asks for
  // it every frame in edit mode. Until a first template is set, both pointers are null and the
  // size stays 1.
  if (dropTemplate.get() != _scaleOf) {
    _scaleOf = dropTemplate.get();
    _dropTemplateScale = DropListEdit::TemplateScale(_scaleOf);
  }
  return _dropTemplateScale;
}

// Only the pointers are forgotten here; unlike ClearLevel, this destroys no drop objects.
void LiquidDesigner::OnDestroy() { drops.clear(); }

void LiquidDesigner::Load(const nlohmann::json& fields, Engine::TemplateContext& context) {
  if (auto path = context.String(fields, "settings", ""); !path.empty()) settings = Settings::Load(path);
  if (auto path = context.String(fields, "dropTemplate", ""); !path.empty()) {
    dropTemplate = Engine::Resources::LoadTemplate(path);
    if (!dropTemplate) context.Fail("dropTemplate", "no template '" + path + "'");
  }
  if (auto path = context.String(fields, "cursor", ""); !path.empty())
    cursor = context.ComponentAt<Cursor>("cursor", path);
  if (auto path = context.String(fields, "txtColorSet", ""); !path.empty())
    txtColorSet = context.ComponentAt<Engine::UI::Text>("txtColorSet", path);
  if (auto path = context.String(fields, "parentEdit", ""); !path.empty())
    parentEdit = context.Object("parentEdit", path);
  if (auto path = context.String(fields, "cam", ""); !path.empty())
    cam = context.ComponentAt<Engine::Camera>("cam", path);
  if (auto path = context.String(fields, "pointerGate", ""); !path.empty()) {
    Engine::SceneObject* object = context.Object("pointerGate", path);
    for (const auto& c : object->Components())
      if (auto* gate = dynamic_cast<IPointerGate*>(c.get())) pointerGate = gate;
    if (!pointerGate)
      context.Fail("pointerGate", "object '" + path + "' has no component that decides who takes a press");
  }
  eraseRadius = context.Float(fields, "eraseRadius", eraseRadius);
  density = context.Float(fields, "density", density);
  repelForce = context.Float(fields, "repelForce", repelForce);
  foeForce = context.Float(fields, "foeForce", foeForce);
  boundForce = context.Float(fields, "boundForce", boundForce);
}

}  // namespace Tovik::Designer
