/*
 * Answers two requests of the automation host: where to click for a named field, and what state
 * the designer is in. Install registers both as callbacks holding a reference to the scene, so the
 * scene must outlive them. A click goes through Resolve, which finds the widget's object, and At,
 * which turns it into a screen position or an error text; a dump goes through Dump, which reads
 * the live components.
 */
#include "designer/DesignerAutomation.h"

#include <cmath>
#include <string>
#include <vector>

#include "designer/DesignerPanelComponent.h"
#include "designer/DesignerScene.h"
#include "designer/HintControllerDesigner.h"
#include "designer/LevelChangerDesigner.h"
#include "designer/LiquidCompressibleDesigner.h"
#include "engine/host/Automation.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/WidgetSpace.h"
#include "playfield/Drop.h"
#include "ui/Automation/ScreenAutomation.h"

namespace Tovik::Designer::DesignerAutomation {

namespace {

constexpr const char* kScreen = "Designer";
constexpr const char* kOption = "shapeOption[";

// Keeps four decimals, so 1.23456 becomes 1.2346. A tiny negative such as -0.00001 rounds to minus
// zero, which the last step turns into plain 0.0 so that dumps compare equal.
double Round(double v) {
  const double r = std::round(v * 1e4) / 1e4;
  return r == 0 ? 0.0 : r;
}

nlohmann::ordered_json Point(const Engine::Vector3& p) { return {Round(p.x), Round(p.y), Round(p.z)}; }

Engine::ClickTarget At(Engine::SceneObject* object, const std::string& field) {
  if (!object) return Engine::ClickTarget::Error(std::string(kScreen) + "." + field + " is not a widget");
  const Engine::UI::WidgetLocation where = Engine::UI::LocateWidget(*object);
  if (!where.found || !where.visible)
    return Engine::ClickTarget::Error(std::string(kScreen) + "." + field + " is hidden");
  return Engine::ClickTarget::At(where.centre);
}

Engine::ClickTarget Resolve(DesignerScene& scene, const std::string& screen, const std::string& field) {
  if (screen != kScreen)
    return Engine::ClickTarget::Error("no screen " + screen + " (the designer has one: " + kScreen + ")");
  // The prefix test comes first, so back() is not called on an empty field.
  if (field.rfind(kOption, 0) == 0 && field.back() == ']') {
    // The prefix has 12 characters: "shapeOption[12]" has 15, which leaves 15 - 12 - 1 = 2 of
    // them, "12".
    const std::string number =
        field.substr(std::string(kOption).size(), field.size() - std::string(kOption).size() - 1);
    Engine::UI::Dropdown* dropdown = scene.LevelChanger()->Dropdown();
    if (!dropdown) return Engine::ClickTarget::Error("the designer has no shape drop-down");
    int index = -1;
    try {
      // Throws on an empty or non-numeric index and on one too large for int; each ends as a "bad
      // field" error rather than leaving the resolver.
      index = std::stoi(number);
    } catch (const std::exception&) {
      return Engine::ClickTarget::Error("bad field " + field);
    }
    // Tested before asking for the row, so the script learns that it must open the drop-down
    // first.
    if (!dropdown->IsExpanded())
      return Engine::ClickTarget::Error(std::string(kScreen) + "." + field + " is hidden: the drop-down is closed");
    return At(dropdown->Row(index), field);
  }
  const auto* f = scene.Panel()->FindField(field);
  if (!f) return Engine::ClickTarget::Error(std::string(kScreen) + " has no field " + field);
  return At(Tovik::Pigmora::ViewHolder::ObjectOf(*f), field);
}

void Dump(DesignerScene& scene, nlohmann::ordered_json& out) {
  LiquidCompressibleDesigner& liquid = *scene.Liquid();
  LevelChangerDesigner& changer = *scene.LevelChanger();
  HintControllerDesigner& hints = *scene.HintDesigner();
  out["level"] = changer.CurrentEditedLevel();
  out["levelToLoad"] = changer.levelToLoad;
  out["editMode"] = liquid.editMode;
  out["colour"] = liquid.colour;
  out["colourSet"] = liquid.colourSet;
  out["colorSetEditNum"] = liquid.ColorSetEditNum();
  out["curColorEditMode"] = liquid.CurColorEditMode();
  out["dropShapeID"] = liquid.DropShapeID();
  out["dropCount"] = liquid.Drops().size();
  std::vector<int> colours;
  for (const Drop* drop : liquid.Drops()) {
    // Drops with a negative colour are left out here but still count in dropCount, so the colour
    // counts may add up to less.
    if (drop->colour < 0) continue;
    // The list grows to the highest colour met: colours 0, 2, 2 give [1, 0, 2].
    if (drop->colour >= static_cast<int>(colours.size())) colours.resize(drop->colour + 1, 0);
    ++colours[drop->colour];
  }
  out["colours"] = colours;
  out["squaredBoundRadius"] = Round(liquid.SquaredBoundRadius());
  auto& hint = out["hint"] = nlohmann::ordered_json::object();
  auto& steps = hint["steps"] = nlohmann::ordered_json::array();
  // The steps are filled before hint gets its next key: ordered_json stores members in a vector,
  // so a later insertion could move the array and leave the reference dangling. For the same
  // reason hint is finished before out gets "status".
  for (const auto& step : hints.Steps()) steps.push_back({Point(step.posStart), Point(step.posEnd)});
  hint["currentHint"] = hints.CurrentHint();
  hint["isHintShow"] = hints.IsHintShow();
  Engine::Transform* hand = hints.HintHand();
  hint["handVisible"] = hand && hand->Object().ActiveInHierarchy();
  // Null in the dump means there is no hand object, while a hidden hand still reports its
  // position.
  hint["hand"] = hand ? Point(hand->Position()) : nlohmann::ordered_json(nullptr);
  out["status"] = scene.Status();
  out["panel"] = Tovik::Pigmora::ScreenAutomation::DumpView(*scene.Panel());
}

}  // namespace

void Install(DesignerScene& scene) {
  Engine::Automation::SetClickResolver(
      [&scene](const std::string& screen, const std::string& field) { return Resolve(scene, screen, field); });
  Engine::Automation::SetDumpProvider([&scene](nlohmann::ordered_json& game) {
    nlohmann::ordered_json designer = nlohmann::ordered_json::object();
    Dump(scene, designer);
    game["designer"] = std::move(designer);
  });
}

}  // namespace Tovik::Designer::DesignerAutomation
