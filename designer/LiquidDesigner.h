#pragma once
// The editable playfield of the level designer: a live liquid whose drops can be painted,
// erased and recoloured in any colour of any colour set, tried out with swipes free of the
// game rules, and written back into a level asset. A stand-alone counterpart of the game's
// playfield; LiquidCompressibleDesigner drives it with the game's force laws.
//
// Input, every frame: O switches edit mode. In edit mode the keys 1 to 7 choose the colour
// set, the arrows cycle the colour, the secondary button erases and the primary one paints
// (held with left Shift, both act as brushes), C recolours a drop (every frame while Shift
// and C are held), Shift+S saves the drops, Shift+L reloads the level. Out of edit mode a
// press takes the colour of the drop under it and a release recolours the drop there.
//
// Template fields: "settings" (colour-set asset path), "dropTemplate" (template path),
// "eraseRadius", "cursor", "txtColorSet", "parentEdit", "pointerGate" (object paths), and the
// force parameters.

#include <memory>
#include <vector>

#include "engine/runtime/Event.h"
#include "engine/runtime/Math.h"
#include "engine/scene/Component.h"
#include "game/Levels/Level.h"

namespace Engine {
class Camera;
class SceneObject;
class Template;
namespace UI {
class Text;
}
}  // namespace Engine

class Cursor;
class Drop;
class Settings;

namespace Tovik::Designer {

class IPointerGate;
class ILevelAssetWriter;

class LiquidDesigner : public Engine::Component {
 public:
  // A release this close (squared) to a drop centre is over the playfield.
  static constexpr float kTouchZoneSqrDistance = 2.0f;
  // The keys 1 to 7 choose colour sets 0 to 6.
  static constexpr int kColorSetKeys = 7;

  int DropShapeID() const { return _dropShapeID; }
  void SetDropShapeID(int id) { _dropShapeID = id; }

  std::shared_ptr<const Settings> settings;
  std::shared_ptr<const Engine::Template> dropTemplate;
  void SetDropTemplate(std::shared_ptr<const Engine::Template> t) { dropTemplate = std::move(t); }
  float eraseRadius = 0.1f;
  Cursor* cursor = nullptr;

  std::shared_ptr<const Tovik::Pigmora::Level> level;
  void SetLevel(std::shared_ptr<const Tovik::Pigmora::Level> l) { level = std::move(l); }
  // The asset that saves write into (the editing scene sets it to the level being edited).
  std::shared_ptr<Tovik::Pigmora::Level> levelToSave;
  const std::shared_ptr<Tovik::Pigmora::Level>& LevelToSave() const { return levelToSave; }
  void SetLevelToSave(std::shared_ptr<Tovik::Pigmora::Level> l) { levelToSave = std::move(l); }

  Engine::UI::Text* txtColorSet = nullptr;
  Engine::SceneObject* parentEdit = nullptr;

  float density = 0.8f;
  float repelForce = 0.5f;
  float foeForce = 1.0f;
  Engine::Vector2 repelRadius{1.0f, 1.5f};
  Engine::Vector2 foeRadius{1.5f, 2.2f};
  float boundForce = 1.0f;

  std::vector<Drop*> drops;  // creation order
  const std::vector<Drop*>& Drops() const { return drops; }
  bool isCanBeColorized = false;
  Engine::Camera* cam = nullptr;

  int colour = 0;     // the paint colour; every press in try-out mode takes the pressed drop's
  int colourSet = 0;  // the colour set of the last press in try-out mode
  bool editMode = false;

  // The editing scene: who takes presses first, and where saved assets go. Unset: the
  // playfield takes every press, and saves change the asset in memory only.
  IPointerGate* pointerGate = nullptr;
  ILevelAssetWriter* assetWriter = nullptr;
  // The paint colour or colour set changed; edit mode was switched.
  Engine::Event<> OnColourChanged;
  Engine::Event<bool> OnEditModeChanged;

  // Takes the main camera when none is set, loads the level, shows the edit controls as
  // edit mode says.
  void Init();
  // The per-frame input rule.
  void CheckInput();
  // Replaces the drops with those of `level` and takes its force parameters.
  void LoadLevel();
  // Writes the live drops into `levelToSave` (and its file).
  void SaveLevel();
  void AddDrop(int colour, int colorSet, Engine::Vector3 pos);
  // Removes every drop strictly within eraseRadius of the pointer.
  void Erase();
  // Paints a drop at the pointer, or erases when the paint colour is negative.
  void ApplyColour();
  // Chooses the paint colour, wrapping around the colour set.
  void SetColour(int index);
  void ChangeColorSet(int colorSet);
  // The drop nearest the pointer takes (colour, colourSet).
  void Colorize();
  // The drop GetClosestChanged finds takes the paint colour.
  void ColorizeChanged();
  void ClearLevel();
  void TurnOnOffDropsRigidbody(bool isSimulated);
  // A drop of colour 0 in colour set 0 at the origin.
  void PlusDrop();
  // Removes the oldest drop.
  void MinusDrop();
  // Smallest squared 3D distance; the earliest drop wins a tie; null without drops.
  Drop* GetClosest(Engine::Vector3 pos) const;
  // A drop near `pos` preferring earlier drops: a later one replaces the candidate only when
  // more than 1.414 times closer.
  Drop* GetClosestChanged(Engine::Vector3 pos) const;
  bool GetTouchZone(Engine::Vector3 pos);
  Engine::Vector3 GetMousePos() const;

  int CurColorEditMode() const { return _curColorEditMode; }
  int ColorSetEditNum() const { return _colorSetEditNum; }

  void Load(const nlohmann::json& fields, Engine::TemplateContext& context) override;
  void OnDestroy() override;

 protected:
  // After LoadLevel has put the level's drops and parameters in place.
  virtual void OnLevelLoaded() {}
  void SetEditMode(bool on);

 private:
  void EditModeFrame(const Engine::Vector3& pointer);
  void TryOutFrame(const Engine::Vector3& pointer);
  bool PointerFree();
  int ColourCount(int colorSet) const;
  void ShowColour();
  // The x scale of the drop template, the size of the drop a click adds.
  float DropTemplateScale();

  const Engine::Template* _scaleOf = nullptr;
  float _dropTemplateScale = 1;
  int _dropShapeID = 0;
  int _curColorEditMode = 0;
  int _colorSetEditNum = 0;
};

}  // namespace Tovik::Designer
