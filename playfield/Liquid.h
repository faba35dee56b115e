#pragma once
// The playfield: owns every drop of the current level, loads a level's drops, turns the
// player's press-drag-release into a move and recolours the touched blob. The force models
// derive from it; the game uses LiquidCompressible.
//
// A move: a press picks the colour of the nearest drop as the start colour; a release over
// or near a drop of another colour gives that drop the start colour, and the colour wave
// carries it through the drop's blob. While the button is held, a painter line shows when the
// start blob and one target blob face each other along the drag.
//
// Template fields: "settings" and "groundColorsSettings" (asset paths), "groundMeshRend",
// "cursor", "painterFX", "painterTarget", "swipeStroke", "cam" (object paths in the copy), "dropTemplate"
// (template path), "eraseRadius", and the force parameters.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/RaycastHit2D.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Math.h"
#include "engine/scene/Component.h"
#include "game/Levels/Level.h"
#include "playfield/Effects/PressHighlight.h"

namespace Engine {
class Camera;
class MeshRenderer;
class Template;
class Transform;
}  // namespace Engine

namespace Tovik::Pigmora {
class IGameManager;
class ISoundManager;
class HintController;
class CurrentMoveController;
class LevelController;
}  // namespace Tovik::Pigmora

class Cursor;
class Drop;
class GroundColorsSettings;
class LinesTarget;
class SwipeStroke;
class Settings;

class Liquid : public Engine::Component {
 public:
  static constexpr float TIMER_COLORIZE_VALUE = 0.5f;
  // Painter line and target sit this far towards the camera.
  static constexpr float kPainterLift = 0.6f;
  // A release this close (squared) to a drop centre is over the playfield.
  static constexpr float kTouchZoneSqrDistance = 2.0f;
  // The facing test pairs drops of the two colours closer than this...
  static constexpr float kFacingPairDistance = 2.3f;
  // ...and casts this far from each along the drag.
  static constexpr float kFacingRayLength = 3.5f;

  struct TimerCheckGroupStruct {
    float timer = 0;
    float timeBeforeNextCheck = 0.6f;
    bool isCanCheckGroup = false;
  };

  // The drop count the optional frame-rate read-out shows.
  static inline int dropsCount = 0;

  bool IsWasLastMove() const { return _isWasLastMove; }
  Engine::Event<> OnMakeMove;  // once per move, before the recolouring
  int GroundColorType() const { return _groundColorType; }
  void SetGroundColorType(int type) { _groundColorType = type; }

  std::shared_ptr<const Settings> settings;
  std::shared_ptr<const GroundColorsSettings> groundColorsSettings;
  Engine::MeshRenderer* groundMeshRend = nullptr;
  std::shared_ptr<const Engine::Template> dropTemplate;
  void SetDropTemplate(std::shared_ptr<const Engine::Template> t) { dropTemplate = std::move(t); }
  float eraseRadius = 0.1f;
  Cursor* cursor = nullptr;
  std::shared_ptr<const Tovik::Pigmora::Level> level;
  void SetLevel(std::shared_ptr<const Tovik::Pigmora::Level> l) { level = std::move(l); }
  std::shared_ptr<Tovik::Pigmora::Level> levelToSave;
  LinesTarget* painterFX = nullptr;
  Engine::Transform* painterTarget = nullptr;
  // The glow and stroke that answer a press at once (a look only).
  SwipeStroke* swipeStroke = nullptr;

  float density = 0.8f;
  float repelForce = 0.5f;
  float foeForce = 1.0f;
  Engine::Vector2 repelRadius{1.0f, 1.5f};
  Engine::Vector2 foeRadius{1.5f, 2.2f};
  float boundForce = 1.0f;

  std::vector<Drop*> drops;  // creation order: decides ties and the order of the force pass
  const std::vector<Drop*>& Drops() const { return drops; }
  bool isCanBeColorized = false;

  Engine::Camera* cam = nullptr;
  int colour = 0;  // start colour of the current (or last) swipe
  Engine::Color recolor{0, 0, 0, 0};
  int LastUsedColor() const { return colour; }
  int colorWhenEndSwipe = 0;
  bool editMode = false;
  bool isWaitingForNextColorize = false;

  // Looks up services and controllers, resets the per-level state (after LoadLevel).
  void Init();
  // The per-frame input rule.
  void CheckInput();
  // Replaces the drops with those of `level` and takes its force parameters.
  void LoadLevel();
  void AddDrop(int colour, int colorSet, Engine::Vector3 pos);
  void ClearLevel();
  void TurnOnOffDropsRigidbody(bool isSimulated);
  // A swipe in progress can no longer end in a move.
  void SetDefaultProperties();
  // The drop nearest the pointer takes the start colour.
  void Colorize();
  // Smallest squared 3D distance; the earliest drop wins a tie; null without drops.
  Drop* GetClosest(Engine::Vector3 pos) const;
  bool GetTouchZone(Engine::Vector3 pos);
  // True when the level is over (won or lost).
  bool IsGameRuning() const;
  Engine::Vector3 GetMousePos() const;
  bool IsWasLastStep();
  bool IsTwoColorsInLevel();
  bool IsGroupIsNear();

  // Edit mode (O key): paint, erase, recolour, save and load the layout.
  // Destroys and removes every drop strictly within `eraseRadius` of the pointer.
  void Erase();
  // Erases with a negative paint colour, else adds a drop of the paint colour at the pointer.
  void ApplyColour();
  // Writes the live layout into `levelToSave`, and that level back to its catalogue file.
  void SaveLevel();
  // A drop of colour 0, colour set 0, at the world origin.
  void PlusDrop();
  // Removes the oldest drop, if any.
  void MinusDrop();

  // State a test or the state dump reads.
  const TimerCheckGroupStruct& TimerCheckGroup() const { return _timerCheckGroup; }
  bool HintMouseDownCheck() const { return _hintMouseDownCheck; }
  int ColorSetNum() const { return _colorSetNum; }
  const std::vector<int>& NearGroupColors() const { return _nearGroupColors; }

  void Load(const nlohmann::json& fields, Engine::TemplateContext& context) override;
  void OnDestroy() override;

 protected:
  // The models that drive themselves read the pointer through the scene's main camera when
  // no camera was set on them.
  void UseMainCameraWhenUnset();

 private:
  bool TestWithRayCastsNear();
  // The press highlight and the swipe stroke off.
  void EndSwipeLook();
  void PlacePainterTarget(Engine::Vector3 at);
  void EditModeFrame(Engine::Vector3 pointer);
  // The drop template's x scale (the size of a painted drop), read once per template.
  float DropTemplateScale();
  int DistinctColourCount();
  void Vibrate();

  bool _isWasLastMove = false;
  int _groundColorType = 0;
  Tovik::Pigmora::IGameManager* _gameManager = nullptr;
  Tovik::Pigmora::ISoundManager* _soundManager = nullptr;
  Tovik::Pigmora::HintController* _hintController = nullptr;
  Tovik::Pigmora::CurrentMoveController* _currentMoveController = nullptr;
  Tovik::Pigmora::LevelController* _levelController = nullptr;
  int _colorSetNum = 0;
  float _timerForNextColorize = 0;
  Engine::Vector3 _startTapPos{};
  std::vector<int> _nearGroupColors;
  int _dropName = 0;
  bool _isTwoColorsInLevel = false;
  bool _hintMouseDownCheck = false;
  bool _hintMouseUpCheck = false;
  TimerCheckGroupStruct _timerCheckGroup;
  // Scratch of the checks, kept between calls.
  std::vector<Engine::RaycastHit2D> _hits;
  std::vector<Drop*> _groupA, _groupB, _facing;
  std::vector<int> _distinct;
  const Engine::Template* _scaledTemplate = nullptr;
  float _dropTemplateScale = 1.f;
  // The start blob glows while the swipe is held.
  PressHighlight _pressHighlight;
  // Where the painter target was last put, and its change count then: it is moved only when the
  // pointer moves (or somebody else moved it), so a still pointer leaves the frame's transforms
  // unchanged and the bound pass can reuse the positions of the pair pass.
  Engine::Vector3 _painterTargetAt{};
  std::uint32_t _painterTargetChanges = 0;
  bool _painterTargetPlaced = false;
};
