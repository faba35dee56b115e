// The playfield's edit mode (O key): lay out a level's drops on the running playfield and
// write them into the level asset. Left button paints a drop of the paint colour (the start
// colour of the last press in play mode), right button erases, C recolours the nearest drop,
// Shift makes both buttons brushes, Shift+S saves, Shift+L loads the level again.

#include <exception>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/platform/Input.h"
#include "engine/runtime/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "game/Levels/AllLevels.h"
#include "playfield/Cursor.h"
#include "playfield/Drop.h"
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
    _dropTemplateScale = 1.f;
    if (_scaledTemplate) {
      const nlohmann::json& root = _scaledTemplate->Root();
      if (auto it = root.find("scale"); it != root.end() && it->is_array() && !it->empty() && (*it)[0].is_number())
        _dropTemplateScale = (*it)[0].get<float>();
    }
  }
  return _dropTemplateScale;
}

void Liquid::Erase() {
  const Vector3 pointer = GetMousePos();
  const float limit = eraseRadius * eraseRadius;
  std::size_t keep = 0;
  for (std::size_t i = 0; i < drops.size(); ++i) {
    Drop* drop = drops[i];
    if ((drop->Transf()->Position() - pointer).SqrMagnitude() < limit) {
      Engine::SceneObject::Destroy(&drop->Object());
      continue;
    }
    drops[keep++] = drop;
  }
  drops.resize(keep);
}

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
  levelToSave->drops.clear();
  levelToSave->drops.reserve(drops.size());
  for (const Drop* drop : drops) levelToSave->drops.emplace_back(drop->Transf()->Position(), drop->colour, drop->colourSet);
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
