/*
 * Copies UI templates into a loaded scene and checks that the fields of their view holders point
 * at the right objects inside that copy. The fixture registers the component types and loads the
 * scene, and its helper wraps a JSON record in a small popup, so one template body serves both the
 * good and the broken records. The tests then compare the bound pointers with what a lookup by
 * path finds, or compare the error text. The last two tests load the game's own templates by path
 * instead, and so depend on those assets.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "ui/Pages/GamePageComponent.h"
#include "ui/Popups/QuitGamePopupComponent.h"
#include "ui/Popups/ShopPopupComponent.h"
#include "ui/Popups/WinPopupComponent.h"
#include "ui/UiComponents.h"

using namespace Tovik::Pigmora;

namespace {

class ViewHolderTest : public ::testing::Test {
 protected:
  // Templates name their components as strings, such as "Button" or "QuitGamePopupComponent", so
  // the types are registered here, before any test body instantiates one.
  ViewHolderTest() {
    Engine::RegisterRenderComponents();
    Engine::UI::RegisterUiComponents();
    UiComponents::Register();
    // The scene is registered under the name it is then loaded by, and it is loaded before any
    // copy is made.
    scenes.RegisterScene("Views", nullptr);
    scenes.LoadScene("Views");
  }
  // A quit question whose record is `record` (JSON), over a panel with two buttons and a text.
  Engine::SceneObject* Quit(const std::string& record) {
    // The record is spliced in as raw text before parsing, so it can be any JSON value, such as an
    // object or the quoted string "Panel". It must still be valid JSON: a syntax error would throw
    // from the parser, not as an AssetError.
    const Engine::Template t("Prefabs/UI/Popups/QuitGamePopup", nlohmann::json::parse(R"({
      "name": "QuitGamePopup",
      "components": [{"type": "QuitGamePopupComponent", "info": )" + record + R"(}],
      "children": [{"name": "Panel", "children": [
        {"name": "BtnNo", "components": [{"type": "RectTransform"}, {"type": "Button"}]},
        {"name": "BtnYes", "components": [{"type": "RectTransform"}, {"type": "Button"}]},
        {"name": "Title", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}]})"));
    return t.Instantiate();
  }

  // Declared before the scene manager, which is built from a reference to it; members are
  // destroyed in reverse order, so the runtime also outlives the manager.
  Engine::Runtime runtime;
  Engine::SceneManager scenes{runtime};
};

TEST_F(ViewHolderTest, FieldsBindToTheNamedObjectsOfTheCopy) {
  Engine::SceneObject* copy = Quit(R"({"btnNo": "Panel/BtnNo", "btnYes": "Panel/BtnYes"})");
  auto* view = copy->GetComponent<QuitGamePopupComponent>();
  // Comparing pointers, not names, proves the field holds the button of this very copy.
  EXPECT_EQ(view->info.btnNo, copy->FindChild("Panel/BtnNo")->GetComponent<Engine::UI::Button>());
  EXPECT_EQ(view->info.btnYes, copy->FindChild("Panel/BtnYes")->GetComponent<Engine::UI::Button>());
  // Fatal on null, because the next line dereferences the result.
  ASSERT_NE(view->FindField("btnYes"), nullptr);
  EXPECT_EQ(ViewHolder::ObjectOf(*view->FindField("btnYes")), copy->FindChild("Panel/BtnYes"));
  EXPECT_EQ(view->FindField("btnMaybe"), nullptr);
}

// One case: the record to splice in, and the error text expected after the template's path and a
// colon.
struct Broken {
  const char* record;
  const char* message;
};

class BrokenViewHolderTest : public ViewHolderTest, public ::testing::WithParamInterface<Broken> {};

// A broken record names the template and the field, and the copy is not left behind.
TEST_P(BrokenViewHolderTest, FailsNamingTheTemplateAndTheField) {
  try {
    // The error has to come out of instantiation itself. If nothing is thrown, FAIL returns from
    // the test at once, so the lookup at the end runs only after an AssetError was caught.
    Quit(GetParam().record);
    FAIL() << "no error";
  } catch (const Engine::AssetError& e) {
    EXPECT_EQ(std::string(e.what()), std::string("Prefabs/UI/Popups/QuitGamePopup: ") + GetParam().message);
  }
  EXPECT_EQ(Engine::SceneObject::Find("QuitGamePopup"), nullptr);
}

// Each record breaks one thing: a path that leads nowhere, a missing key, an object without the
// needed component, a value that is not a string, and a record that is not an object. The last is
// reported against 'info' itself, since no single field is to blame.
INSTANTIATE_TEST_SUITE_P(Records, BrokenViewHolderTest,
                         ::testing::Values(Broken{R"({"btnNo": "Panel/BtnNo", "btnYes": "Panel/BtnMaybe"})",
                                                  "field 'info.btnYes': no object 'Panel/BtnMaybe' in the copy"},
                                           Broken{R"({"btnNo": "Panel/BtnNo"})", "field 'info.btnYes': is not set"},
                                           Broken{R"({"btnNo": "Panel/Title", "btnYes": "Panel/BtnYes"})",
                                                  "field 'info.btnNo': object 'Panel/Title' has no Button"},
                                           Broken{R"({"btnNo": 3, "btnYes": "Panel/BtnYes"})",
                                                  "field 'info.btnNo': must be the path of an object of the copy"},
                                           Broken{R"("Panel")", "field 'info': the record is not set"}));

// The game's own templates: nested records, lists, sprites and colours.
TEST_F(ViewHolderTest, TheGameTemplatesBindNestedRecordsListsSpritesAndColours) {
  auto* game = Engine::Resources::LoadTemplate("Prefabs/UI/GamePage")->Instantiate()->GetComponent<GamePageComponent>();
  // Fields of a nested record are found by a dotted path that leaves out the outer record:
  // Info.starsInfo.imgStarsTimers is "starsInfo.imgStarsTimers".
  const GamePageComponent::StarsInfo& stars = game->Info.starsInfo;
  // The sizes are fatal checks because the loop below indexes both lists up to 2.
  ASSERT_EQ(stars.sliderStarTimers.size(), 3u);
  ASSERT_EQ(stars.imgStarsTimers.size(), 3u);
  EXPECT_NE(stars.sliderThirdStar, nullptr);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_NE(stars.sliderStarTimers[i], nullptr);
    EXPECT_EQ(ViewHolder::ObjectOf(*game->FindField("starsInfo.imgStarsTimers"), i),
              &stars.imgStarsTimers[i]->Object());
  }
  EXPECT_EQ(ViewHolder::CountOf(*game->FindField("starsInfo.sliderStarTimers")), 3u);
  // With three entries the valid indexes are 0 to 2, so 3 is the first one past the end and must
  // give null.
  EXPECT_EQ(ViewHolder::ObjectOf(*game->FindField("starsInfo.sliderStarTimers"), 3), nullptr);

  auto* win =
      Engine::Resources::LoadTemplate("Prefabs/UI/Popups/WinPopup")->Instantiate()->GetComponent<WinPopupComponent>();
  EXPECT_EQ(win->info.winStar, Engine::Resources::Load<Engine::Sprite>("Images/UI/StarGold"));
  EXPECT_EQ(win->info.stars.size(), 3u);
  EXPECT_EQ(win->info.starsLights.size(), 3u);
  EXPECT_EQ(win->info.starsVFXs.size(), 3u);

  auto* shop =
      Engine::Resources::LoadTemplate("Prefabs/UI/Popups/ShopPopup")->Instantiate()->GetComponent<ShopPopupComponent>();
  Engine::Color violet;
  // The expected colour is red 139, green 92, blue 246; if parsing failed, the comparison below
  // would mean nothing.
  ASSERT_TRUE(Engine::Color::FromHex("#8B5CF6", violet));
  EXPECT_EQ(shop->info.colorActiveBtn, violet);
}

// Every template of the game binds every field of its view holder to something.
TEST_F(ViewHolderTest, EveryGameTemplateSetsEveryFieldOfItsViewHolder) {
  // The list is kept by hand, so a new template is covered only once its path is added here.
  const char* templates[] = {"Prefabs/UI/MenuPage",
                             "Prefabs/UI/GamePage",
                             "Prefabs/UI/LevelPackPage",
                             "Prefabs/UI/Popups/LoadingPopup",
                             "Prefabs/UI/Popups/WinPopup",
                             "Prefabs/UI/Popups/CollectAllStarsPopup",
                             "Prefabs/UI/Popups/SettingsPopup",
                             "Prefabs/UI/Popups/GameOverPopup",
                             "Prefabs/UI/Popups/NotEnoughStarsForPackPopup",
                             "Prefabs/UI/Popups/LevelsPopup",
                             "Prefabs/UI/Popups/LevelClosedPopup",
                             "Prefabs/UI/Popups/AdsTestPopup",
                             "Prefabs/UI/Popups/QuitGamePopup",
                             "Prefabs/UI/Popups/ShopPopup",
                             "Prefabs/UI/Popups/GetMoneyPopup",
                             "Prefabs/UI/Popups/WatchAdsPopup",
                             "Prefabs/UI/LevelPack",
                             "Prefabs/UI/LevelButton",
                             "Prefabs/UI/ShopSkinItem",
                             "Prefabs/UI/ShopGroundItem"};
  for (const char* path : templates) {
    auto screen = Engine::Resources::LoadTemplate(path);
    ASSERT_NE(screen, nullptr) << path;
    Engine::SceneObject* copy = screen->Instantiate();
    // Asking for the base type lets one loop handle every page, popup and item.
    const auto* view = copy->GetComponent<ViewHolder>();
    ASSERT_NE(view, nullptr) << path << " has no view holder";
    for (const ViewHolder::Field& field : view->Fields()) {
      // Only widget fields are checked for objects; the others are passed over.
      if (!field.IsWidget()) continue;
      // An empty list would let the loop below pass without checking anything, so the count comes
      // first.
      ASSERT_GT(ViewHolder::CountOf(field), 0u) << path << ": " << field.name;
      for (std::size_t i = 0; i < ViewHolder::CountOf(field); ++i)
        EXPECT_NE(ViewHolder::ObjectOf(field, i), nullptr) << path << ": " << field.name << "[" << i << "]";
    }
    // Each copy is removed before the next template is instantiated, so they do not pile up in the
    // scene.
    Engine::SceneObject::DestroyImmediate(copy);
  }
}

}  // namespace
