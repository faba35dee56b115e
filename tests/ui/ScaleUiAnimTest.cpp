/*
 * Checks the staged scale-in of a screen's widgets on a bare runtime with a scene manager and a
 * tween runner, without the rest of the game. Time passes only through RunFrame, counted at 60
 * frames a second, and the tests read local scales in between. The timetable they expect is group
 * 1 at once, group 2 after 0.5 s and group 3 after 1 s, each growing from 0 to 1 in half a second.
 * ResetAnim shrinks the widgets and StartAnim sets the timetable going. The last test covers a
 * template whose group names a missing object.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/runtime/Runtime.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/tween/TweenRunner.h"
#include "ui/ScaleUiAnim.h"
#include "ui/UiComponents.h"

using namespace Tovik::Pigmora;

namespace {

// Three groups of one widget each, and a list item joined to group 2 at run time.
class ScaleUiAnimTest : public ::testing::Test {
 protected:
  ScaleUiAnimTest() {
    // The component types are registered before a template names one, and a scene is loaded before
    // the copy is made.
    UiComponents::Register();
    scenes.RegisterScene("Anim", nullptr);
    scenes.LoadScene("Anim");
    const Engine::Template screen("Tests/Screen", nlohmann::json::parse(R"({
      "name": "Screen",
      "components": [{"type": "ScaleUiAnim", "_groupAnim1": ["Title"], "_groupAnim2": ["Play"], "_groupAnim3": ["Shop"]}],
      "children": [{"name": "Title"}, {"name": "Play"}, {"name": "Shop"}, {"name": "Item"}]})"));
    root = screen.Instantiate();
    anim = root->GetComponent<ScaleUiAnim>();
    // Item is in none of the JSON groups, so it can only scale through this call, in step with
    // Play.
    anim->SetAddToGroup2(&Scale("Item"));
  }

  Engine::Transform& Scale(const char* child) { return root->FindChild(child)->GetTransform(); }
  float ScaleOf(const char* child) { return Scale(child).LocalScale().x; }
  void RunSeconds(float seconds) {
    // Rounds to whole frames: 0.25 s gives 15, and 0.0167 s gives 1.
    for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5f); i < n; ++i) runtime.RunFrame();
  }

  // Declared first because the scene manager and the tween runner are built on it, and so
  // destroyed after them.
  Engine::Runtime runtime;
  Engine::SceneManager scenes{runtime};
  Engine::TweenRunner tweens{runtime};
  Engine::SceneObject* root = nullptr;
  ScaleUiAnim* anim = nullptr;
};

TEST_F(ScaleUiAnimTest, GroupsScaleInHalfASecondApartAfterAReset) {
  anim->ResetAnim();
  for (const char* w : {"Title", "Play", "Shop", "Item"}) EXPECT_EQ(ScaleOf(w), 0.f) << w;
  // A full second without StartAnim shows that the reset alone sets nothing going.
  RunSeconds(1);
  for (const char* w : {"Title", "Play", "Shop", "Item"}) EXPECT_EQ(ScaleOf(w), 0.f) << w << " stays shrunk";

  anim->StartAnim();
  RunSeconds(0.25f);
  EXPECT_NEAR(ScaleOf("Title"), 0.5f, 0.02f);
  EXPECT_EQ(ScaleOf("Play"), 0.f);
  RunSeconds(0.5f);  // 0.75 s
  EXPECT_FLOAT_EQ(ScaleOf("Title"), 1.f);
  // Even growth over 30 frames is about 0.033 a frame, so this tolerance allows group 2 to start
  // one frame off.
  EXPECT_NEAR(ScaleOf("Play"), 0.5f, 0.04f);
  EXPECT_NEAR(ScaleOf("Item"), 0.5f, 0.04f);
  EXPECT_EQ(ScaleOf("Shop"), 0.f);
  RunSeconds(0.25f);  // 1 s: group 3 starts
  EXPECT_EQ(ScaleOf("Shop"), 0.f);
  // Brings the total to 1.6 s, past the 1.5 s at which group 3 is full.
  RunSeconds(0.6f);
  for (const char* w : {"Title", "Play", "Shop", "Item"}) EXPECT_FLOAT_EQ(ScaleOf(w), 1.f) << w;
}

TEST_F(ScaleUiAnimTest, StartingAgainRestartsTheStagingFromGroupOne) {
  anim->ResetAnim();
  anim->StartAnim();
  RunSeconds(0.75f);  // group 2 is on its way; group 3 would start at 1 s
  // Title was already at full size; shrinking it by hand makes a second scale-in visible.
  Scale("Title").SetLocalScale({0.2f, 0.2f, 1});
  anim->StartAnim();
  RunSeconds(0.0167f);
  EXPECT_GT(ScaleOf("Title"), 0.2f) << "group 1 scales in again at once";
  RunSeconds(0.5f);  // 1.27 s after the first start: the first run would have started group 3
  // Still 0, so the second start cancelled the group 3 that the first had pending.
  EXPECT_EQ(ScaleOf("Shop"), 0.f);
  EXPECT_FLOAT_EQ(ScaleOf("Play"), 1.f) << "the earlier run's tween of group 2 goes on";
  RunSeconds(0.6f);  // 1.12 s after the second start: group 3 on its way
  EXPECT_GT(ScaleOf("Shop"), 0.f);
  // Now 97 frames, about 1.62 s, after the second start, so group 3 has had its full half second.
  RunSeconds(0.5f);
  EXPECT_FLOAT_EQ(ScaleOf("Shop"), 1.f);
}

TEST(ScaleUiAnimLoad, AGroupEntryNamingNoObjectFailsNamingTheTemplateAndTheEntry) {
  Engine::Runtime runtime;
  Engine::SceneManager scenes{runtime};
  UiComponents::Register();
  scenes.RegisterScene("Anim", nullptr);
  scenes.LoadScene("Anim");
  // Play exists and Gone does not, so the error must point at index 1 of the list and not just at
  // the field.
  const Engine::Template screen("Prefabs/UI/Broken", nlohmann::json::parse(R"({
    "name": "Screen", "components": [{"type": "ScaleUiAnim", "_groupAnim2": ["Play", "Gone"]}],
    "children": [{"name": "Play"}]})"));
  try {
    screen.Instantiate();
    // Reached only when nothing was thrown.
    FAIL() << "no error";
  } catch (const Engine::AssetError& e) {
    EXPECT_STREQ(e.what(), "Prefabs/UI/Broken: field '_groupAnim2[1]': no object 'Gone' in the copy");
  }
}

}  // namespace
