/*
 * Builds a small button from a JSON template on the canvas of a ScreenWorld, wraps it in a
 * ButtonItem and checks its selected state, its event and the objects it refuses. The children
 * passed to ButtonWith decide whether the item has both backgrounds to switch between or only one.
 * Tap goes through the input queue and the frame loop instead of calling the item, so the event is
 * raised only if the button is really hit on screen.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/runtime/Subscription.h"
#include "engine/platform/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/WidgetSpace.h"
#include "tests/ui/ScreenWorld.h"
#include "ui/ButtonItem.h"

using namespace Tovik::Pigmora;

namespace {

// A 300 x 200 button in the middle of the canvas, with the background children named.
Engine::SceneObject* ButtonWith(UiTest::ScreenWorld& world, std::vector<const char*> children) {
  nlohmann::json node = nlohmann::json::parse(R"({"name": "Item", "components": [
      {"type": "RectTransform", "sizeDelta": [300, 200]}, {"type": "Image", "raycastTarget": true},
      {"type": "Button"}]})");
  // The node starts without "children": the first push_back turns the null that operator[] creates
  // into an array.
  for (const char* child : children)
    node["children"].push_back({{"name", child}, {"components", {{{"type", "RectTransform"}}}}});
  return Engine::Template("Tests/Item", node).Instantiate(world.ui->Canvas());
}

// Press and release are queued in separate frames, so the button meets them one after the other.
// Both frames have run on return, and callers check the result at once.
void Tap(UiTest::ScreenWorld& world, Engine::SceneObject& object) {
  const Engine::Vector2 centre = Engine::UI::LocateWidget(object).centre;
  Engine::Input::Current().QueuePointer(centre);
  Engine::Input::Current().QueueMouseButton(0, true);
  world.RunFrames(1);
  Engine::Input::Current().QueueMouseButton(0, false);
  world.RunFrames(1);
}

TEST(ButtonItem, SelectingShowsTheActiveBackgroundAndAClickRaisesTheEvent) {
  UiTest::ScreenWorld world;
  Engine::SceneObject* object = ButtonWith(world, {ButtonItem::kActiveChild, ButtonItem::kInactiveChild});
  ButtonItem item(object);
  Engine::SceneObject* active = object->FindChild(ButtonItem::kActiveChild);
  Engine::SceneObject* inactive = object->FindChild(ButtonItem::kInactiveChild);
  EXPECT_FALSE(item.isSelected);
  EXPECT_FALSE(active->ActiveSelf());
  EXPECT_TRUE(inactive->ActiveSelf());
  item.Select();
  EXPECT_TRUE(item.isSelected);
  EXPECT_TRUE(active->ActiveSelf());
  EXPECT_FALSE(inactive->ActiveSelf());

  std::vector<ButtonItem*> selected;
  Engine::SubscriptionSet subscriptions;
  // The set is declared after the vector its handler writes to, so it is destroyed first.
  subscriptions += item.SelectButtonItemEvent.Add([&](ButtonItem* i) { selected.push_back(i); });
  Tap(world, *object);
  EXPECT_EQ(selected, std::vector<ButtonItem*>{&item});

  item.Dispose();
  Tap(world, *object);
  EXPECT_EQ(selected.size(), 1u) << "a disposed item no longer listens";
}

TEST(ButtonItem, WithoutBothBackgroundsItStillRaisesItsEventButShowsNoState) {
  UiTest::ScreenWorld world;
  Engine::SceneObject* object = ButtonWith(world, {ButtonItem::kActiveChild});
  ButtonItem item(object);
  Engine::SceneObject* active = object->FindChild(ButtonItem::kActiveChild);
  item.Select();
  EXPECT_TRUE(item.isSelected);
  EXPECT_TRUE(active->ActiveSelf()) << "left as the template had it";
  int raised = 0;
  Engine::SubscriptionSet subscriptions;
  subscriptions += item.SelectButtonItemEvent.Add([&](ButtonItem*) { ++raised; });
  Tap(world, *object);
  EXPECT_EQ(raised, 1);
}

TEST(ButtonItem, RefusesAnObjectWithoutAButton) {
  UiTest::ScreenWorld world;
  // Null and a real object that lacks a Button, here the canvas itself, end in the same exception.
  EXPECT_THROW(ButtonItem(nullptr), std::invalid_argument);
  EXPECT_THROW(ButtonItem(world.ui->Canvas()), std::invalid_argument);
}

}  // namespace
