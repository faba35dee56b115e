#pragma once
// The editing scene of the designer program: binds the control panel to the playfield, level
// and hint designers, keeps the panel's read-outs current, opens the first level, and writes
// the saved assets through a LevelAssetWriter. Its status line shows the designer's last log
// line (a save, an error, a step made).
//
// Template fields: "liquid", "levelChanger", "hintDesigner", "panel" (object paths).

#include <memory>
#include <string>

#include "designer/LevelAssetWriter.h"
#include "engine/scene/Component.h"

namespace Tovik::Designer {

class DesignerPanelComponent;
class HintControllerDesigner;
class LevelChangerDesigner;
class LiquidCompressibleDesigner;

class DesignerScene : public Engine::Component {
 public:
  // The level opened when the scene starts (the program's --level).
  int levelToOpen = 0;

  LiquidCompressibleDesigner* Liquid() const { return _liquid; }
  LevelChangerDesigner* LevelChanger() const { return _levelChanger; }
  HintControllerDesigner* HintDesigner() const { return _hintDesigner; }
  DesignerPanelComponent* Panel() const { return _panel; }
  LevelAssetWriter* Writer() const { return _writer.get(); }
  const std::string& Status() const { return _status; }

  // Saves the hint being edited as the hint of the level being edited.
  void SaveHint();

  void Load(const nlohmann::json& fields, Engine::TemplateContext& context) override;
  void Start() override;
  void OnDestroy() override;
  ~DesignerScene() override;

 private:
  void BindControls();
  void StepLevelToLoad(int by);
  void ShowLevel();
  void ShowColour();
  void ShowMode(bool editMode);
  void ShowHint();
  void ShowStatus(const std::string& line);
  void RefreshEveryFrame();

  LiquidCompressibleDesigner* _liquid = nullptr;
  LevelChangerDesigner* _levelChanger = nullptr;
  HintControllerDesigner* _hintDesigner = nullptr;
  DesignerPanelComponent* _panel = nullptr;
  std::unique_ptr<LevelAssetWriter> _writer;
  std::string _status;
  int _logListener = 0;
  std::size_t _shownDrops = static_cast<std::size_t>(-1);
};

}  // namespace Tovik::Designer
