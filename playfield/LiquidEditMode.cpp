// The playfield's edit mode (O key): lay out a level's drops on the running playfield and
// write them into the level asset. Left button paints a drop of the paint colour (the start
// colour of the last press in play mode), right button erases, C recolours the nearest drop,
// Shift makes both buttons brushes, Shift+S saves, Shift+L loads the level again.

#include <exception>
#include <string>

#include "engine/platform/Input.h"
#include "engine/runtime/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "game/Levels/AllLevels.h"
#include "playfield/Cursor.h"
#include "playfield/Drop.h"
#include "playfield/Edit/DropListEdit.h"
#include "playfield/Edit/LevelAssetFile.h"
#include "playfield/Liquid.h"

using Engine::Input;
using Engine::KeyCode;
using Engine::Vector3;

namespace {
constexpr int kPrimaryButton = 0;
constexpr int kSecondaryButton = 1;
}  // namespace

void Liquid::EditModeFrame(Vector3 pointer) {
  const Input& input = Input::Current();
  if (cursor) {
    Engine::Transform& marker = cursor->GetTransform();
    marker.SetPosition({pointer.x, pointer.y, 0});
    // The marker shows what a click does: the erase circle, or the drop it would add.
    const float size = colour < 0 ? eraseRadius : DropTemplateScale();
    marker.SetLocalScale({size, size, size});
  }
  const bool shift = input.GetKey(KeyCode::LeftShift);
  if (input.GetMouseButtonDown(kSecondaryButton) || (shift && input.GetMouseButton(kSecondaryButton))) Erase();
  if (input.GetMouseButtonDown(kPrimaryButton) || (shift && input.GetMouseButton(kPrimaryButton))) ApplyColour();
  // An erasing paint colour is no colour to give a drop.
  if (input.GetKeyDown(KeyCode::C) && colour >= 0) Colorize();
  if (shift && input.GetKeyDown(KeyCode::S)) SaveLevel();
  if (shift && input.GetKeyDown(KeyCode::L)) LoadLevel();
}

float Liquid::DropTemplateScale() {
  if (dropTemplate.get() != _scaledTemplate) {
    _scaledTemplate = dropTemplate.get();
    _dropTemplateScale = DropListEdit::TemplateScale(_scaledTemplate);
  }
  return _dropTemplateScale;
}

void Liquid::Erase() { DropListEdit::EraseWithin(drops, GetMousePos(), eraseRadius); }

void Liquid::ApplyColour() {
  if (colour < 0)
    Erase();
  else
    AddDrop(colour, _colorSetNum, GetMousePos());
}

void Liquid::SaveLevel() {
  if (!levelToSave) {
    Engine::Log::Info("<color=red>Set level asset to save<color>");
    return;
  }
  levelToSave->drops = DropListEdit::Layout(drops);
  // The layout is in the asset now; the file keeps it past the run. A failed write costs the
  // file nothing (the old text stays), so it is reported and play goes on.
  try {
    const auto file = LevelAssetFile::Write(*levelToSave, *Tovik::Pigmora::AllLevels::Load());
    Engine::Log::Info("Level saved to " + file.string() + " (the previous file is kept as .bak)");
  } catch (const std::exception& e) {
    Engine::Log::Error(std::string("The level was not written to its file: ") + e.what());
  }
}

void Liquid::PlusDrop() { AddDrop(0, 0, {0, 0, 0}); }

void Liquid::MinusDrop() {
  if (drops.empty()) return;
  Engine::SceneObject::Destroy(&drops.front()->Object());
  drops.erase(drops.begin());
}
