/*
 * Connects the control panel to the designer's components. Load finds the components, and Start
 * creates the asset writer, attaches the buttons, subscribes to change events and then opens the
 * first level. From there clicks call the components, whose events come back to the Show methods
 * that rewrite the panel. Log lines also feed the status, so the status holds whichever message
 * came last. Start must follow Load, since it uses all four components without a null test.
 */
#include "designer/DesignerScene.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "designer/DesignerPanelComponent.h"
#include "designer/HintControllerDesigner.h"
#include "designer/LevelAssetWriter.h"
#include "designer/LevelChangerDesigner.h"
#include "designer/LiquidCompressibleDesigner.h"
#include "engine/runtime/Frames.h"
#include "engine/runtime/Log.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Hints/HintComponent.h"
#include "game/Levels/AllLevels.h"
#include "playfield/Settings.h"

namespace Tovik::Designer {

namespace {

// A log line as the status shows it: without the colour markup.
std::string WithoutMarkup(std::string_view line) {
  std::string out;
  for (std::size_t i = 0; i < line.size();) {
    // Only colour tags are dropped; any other "<" is copied. "<color=red>Saved</color> 3" becomes
    // "Saved 3".
    if (line.compare(i, 7, "<color=") == 0 || line.compare(i, 8, "</color>") == 0 ||
        line.compare(i, 7, "<color>") == 0) {
      const std::size_t close = line.find('>', i);
      // A tag that never closes ends the text here: "Saved <color=red" gives "Saved ".
      if (close == std::string_view::npos) break;
      i = close + 1;
      continue;
    }
    out += line[i++];
  }
  return out;
}

// The click ends with `lifetime`, the scene's.
void OnClick(Engine::SubscriptionSet& lifetime, Engine::UI::Button* button, std::function<void()> action) {
  lifetime += button->onClick.Add(std::move(action));
}

}  // namespace

// Covers a scene deleted without OnDestroy. The listener captures this and must not outlive it;
// after OnDestroy the id is 0, so it is not removed twice.
DesignerScene::~DesignerScene() {
  if (_logListener) Engine::Log::RemoveListener(_logListener);
}

void DesignerScene::OnDestroy() {
  if (_logListener) Engine::Log::RemoveListener(_logListener);
  _logListener = 0;
  // The writer belongs to this scene, so the playfield must not keep a pointer to it.
  if (_liquid) _liquid->assetWriter = nullptr;
}

void DesignerScene::Start() {
  _writer = std::make_unique<LevelAssetWriter>(_levelChanger->AllLevels());
  _liquid->assetWriter = _writer.get();
  _logListener =
      Engine::Log::AddListener([this](Engine::LogLevel, std::string_view line) { ShowStatus(WithoutMarkup(line)); });
  BindControls();
  // The number passed in is ignored; the handler reads the current level's record, so a level must
  // be open when the event is raised.
  Lifetime() += _levelChanger->OnLevelChanged.Add([this](int) {
    const auto* info = _levelChanger->CurrentLevelInfo();
    _hintDesigner->OpenHint(info->level->hint.steps);
    ShowLevel();
    // Comes last, because a line logged while the hint is opened would otherwise replace it.
    ShowStatus("Opened level " + std::to_string(info->levelNumber) + ": " + info->levelAsset);
  });
  Lifetime() += _liquid->OnColourChanged.Add([this] { ShowColour(); });
  Lifetime() += _liquid->OnEditModeChanged.Add([this](bool on) { ShowMode(on); });
  Lifetime() += _hintDesigner->OnStepsChanged.Add([this] { ShowHint(); });
  Lifetime() += Engine::Frames::EveryLateUpdate([this] { RefreshEveryFrame(); });
  // Set before the level opens, because ShowLevel prints it when the change event arrives.
  _levelChanger->levelToLoad = levelToOpen;
  // Follows the subscriptions, so the first level fills the panel through the same handler as
  // later ones.
  _levelChanger->ChangeLevel(levelToOpen);
  // Colour, mode and hint are otherwise shown on their change events alone, so these calls give
  // the panel its starting texts.
  ShowColour();
  ShowMode(_liquid->editMode);
  ShowHint();
}

void DesignerScene::BindControls() {
  auto& p = _panel->info;
  OnClick(Lifetime(), p.btnPrevLevel, [this] { StepLevelToLoad(-1); });
  OnClick(Lifetime(), p.btnNextLevel, [this] { StepLevelToLoad(+1); });
  OnClick(Lifetime(), p.btnOpenLevel, [this] { _levelChanger->ChangeLevel(_levelChanger->levelToLoad); });
  OnClick(Lifetime(), p.btnRecalculate, [this] {
    // Runs before the line is built so that it reports the new radius. The stored value is
    // squared: 6.25 is printed as 2.50.
    _liquid->RecalculateProperties();
    char line[96];
    std::snprintf(line, sizeof line, "Recalculated: bound circle radius %.2f for %zu drops",
                  std::sqrt(_liquid->SquaredBoundRadius()), _liquid->Drops().size());
    ShowStatus(line);
  });
  OnClick(Lifetime(), p.btnSaveProperties, [this] { _liquid->SavePropertiesToLevelAsset(); });
  OnClick(Lifetime(), p.btnSaveDrops, [this] { _liquid->SaveLevel(); });
  OnClick(Lifetime(), p.btnPlusDrop, [this] { _liquid->PlusDrop(); });
  OnClick(Lifetime(), p.btnMinusDrop, [this] { _liquid->MinusDrop(); });
  OnClick(Lifetime(), p.btnCreateHint, [this] { _hintDesigner->CreateHintComponentObject(); });
  OnClick(Lifetime(), p.btnAddStep, [this] { _hintDesigner->CreateOneStepHint(); });
  OnClick(Lifetime(), p.btnDeleteStep, [this] { _hintDesigner->DeleteLastStepHint(); });
  OnClick(Lifetime(), p.btnShowHint, [this] { _hintDesigner->ShowHints(); });
  OnClick(Lifetime(), p.btnStopHint, [this] { _hintDesigner->StopCurrentHintShow(); });
  OnClick(Lifetime(), p.btnSaveHint, [this] { SaveHint(); });
}

// Refuses with a reason when no level is open or no hint exists, before either is used. Otherwise
// the status shows the writer's own message about the save.
void DesignerScene::SaveHint() {
  const auto* info = _levelChanger->CurrentLevelInfo();
  if (!info) {
    ShowStatus("Not saved: no level is open");
    return;
  }
  if (!_hintDesigner->HintObj()) {
    ShowStatus("Not saved: there is no hint; make one with New hint");
    return;
  }
  _writer->WriteHint(*info, _hintDesigner->Steps());
  ShowStatus(_writer->LastMessage());
}

void DesignerScene::StepLevelToLoad(int by) {
  const int last = _levelChanger->AllLevels()->LastLevelNumber();
  // Stops at both ends: with last level 9, a step up from 9 stays at 9 and a step down from 0
  // stays at 0. The inner max keeps the upper bound from falling below the lower, which std::clamp
  // does not allow. Nothing is opened until btnOpenLevel is pressed.
  _levelChanger->levelToLoad = std::clamp(_levelChanger->levelToLoad + by, 0, std::max(last, 0));
  _panel->info.txtLevelToLoad->SetText("Level " + std::to_string(_levelChanger->levelToLoad));
}

void DesignerScene::ShowLevel() {
  _panel->info.txtLevelToLoad->SetText("Level " + std::to_string(_levelChanger->levelToLoad));
  // The largest size_t matches no real drop count, so the next late update rewrites the text even
  // if both levels hold, say, 12 drops.
  _shownDrops = static_cast<std::size_t>(-1);  // the read-out below names the new level
}

void DesignerScene::RefreshEveryFrame() {
  // Texts are rebuilt only when what they show changed.
  const std::size_t count = _liquid->Drops().size();
  if (count == _shownDrops) return;
  _shownDrops = count;
  const auto* info = _levelChanger->CurrentLevelInfo();
  // Shows the part after the last slash: "Levels/Level5" gives "Level5". Without a slash, npos + 1
  // wraps to 0 and the whole name is shown.
  const std::string name =
      info ? info->levelAsset.substr(info->levelAsset.find_last_of('/') + 1) : std::string("no level");
  _panel->info.txtLevelInfo->SetText("Editing " + name + " \xC2\xB7 " + std::to_string(count) + " drops");
}

void DesignerScene::ShowColour() {
  const int set = _liquid->ColorSetEditNum();
  const int colour = _liquid->colour;
  _panel->info.txtColour->SetText("Colour " + std::to_string(colour));
  const Settings* settings = _liquid->settings.get();
  // The number is shown in any case, but the swatch changes only if the settings hold that colour:
  // a set of 4 colours accepts 0 to 3.
  if (settings && set < static_cast<int>(settings->itemsInfos.size()) && colour >= 0 &&
      colour < static_cast<int>(settings->itemsInfos[set].itemInfos.size()))
    _panel->info.imgColour->SetColor(settings->Item(set, colour).color);
}

void DesignerScene::ShowMode(bool editMode) {
  _panel->info.txtMode->SetText(editMode ? "EDIT MODE" : "TRY-OUT");
  if (_panel->info.tryOutHelp) _panel->info.tryOutHelp->SetActive(!editMode);
}

void DesignerScene::ShowHint() {
  const auto* hint = _hintDesigner->HintObj();
  // A hint without steps reads "Hint: 0 steps", which differs from having no hint at all.
  _panel->info.txtHintInfo->SetText(hint ? "Hint: " + std::to_string(hint->HintInfos().size()) + " steps"
                                         : "Hint: none");
}

void DesignerScene::ShowStatus(const std::string& line) {
  // Stored before the widget is touched, so the automation dump has the line even when the panel
  // has no status text.
  _status = line;
  if (_panel && _panel->info.txtStatus) _panel->info.txtStatus->SetText(line);
}

// Only looks the components up; nothing is called on them until Start.
void DesignerScene::Load(const nlohmann::json& fields, Engine::TemplateContext& context) {
  _liquid = context.ComponentAt<LiquidCompressibleDesigner>("liquid", context.String(fields, "liquid", ""));
  _levelChanger = context.ComponentAt<LevelChangerDesigner>("levelChanger", context.String(fields, "levelChanger", ""));
  _hintDesigner =
      context.ComponentAt<HintControllerDesigner>("hintDesigner", context.String(fields, "hintDesigner", ""));
  _panel = context.ComponentAt<DesignerPanelComponent>("panel", context.String(fields, "panel", ""));
}

}  // namespace Tovik::Designer
