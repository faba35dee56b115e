// Frame animations through the frame loop: frames follow the state's rate, loop or hold the
// last one, start at the asked point of the cycle, and show as the mesh's texture coordinates
// (so two renderers sharing a material show different frames).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/render/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"

using namespace Engine;

namespace {

class AnimatorTest : public ::testing::Test {
 protected:
  Animator* Make(bool loop) {
    auto* o = SceneObject::Create("Flapper");
    o->AddComponent<MeshRenderer>()->mesh = Mesh::Quad();
    auto* a = o->AddComponent<Animator>();
    a->states.push_back({"Flap", 4, 2, 8, 12.f, loop});
    return a;
  }
  static Vector2 TopLeftUv(const Animator& a) { return a.Object().GetComponent<MeshRenderer>()->mesh->uv[3]; }

  Runtime runtime;
  SceneManager scenes{runtime};
};

TEST_F(AnimatorTest, FramesFollowTheRateAndLoop) {
  Animator* a = Make(true);
  a->Play("Flap");
  EXPECT_EQ(a->CurrentFrame(), 0);
  for (int i = 0; i < 6; ++i) runtime.RunFrame();  // 6/60 s at 12 frames a second: frame 1
  EXPECT_EQ(a->CurrentFrame(), 1);
  EXPECT_EQ(TopLeftUv(*a), (Vector2{0.25f, 0.f}));
  for (int i = 0; i < 25; ++i) runtime.RunFrame();  // 31/60 s: frame 6, second row
  EXPECT_EQ(a->CurrentFrame(), 6);
  EXPECT_EQ(TopLeftUv(*a), (Vector2{0.5f, 0.5f}));
  for (int i = 0; i < 15; ++i) runtime.RunFrame();  // 46/60 s: frame 9, looped to 1
  EXPECT_EQ(a->CurrentFrame(), 1);
}

TEST_F(AnimatorTest, AOnceStateHoldsItsLastFrame) {
  Animator* a = Make(false);
  a->Play("Flap");
  for (int i = 0; i < 120; ++i) runtime.RunFrame();
  EXPECT_EQ(a->CurrentFrame(), 7);
}

TEST_F(AnimatorTest, PlayStartsAtThePointOfTheCycleAsked) {
  Animator* a = Make(true);
  Animator* b = Make(true);
  a->Play("Flap", 0, 0.55f);
  b->Play("Flap", 0, 0.f);
  EXPECT_EQ(a->CurrentFrame(), 4);
  EXPECT_EQ(b->CurrentFrame(), 0);
  EXPECT_NE(TopLeftUv(*a), TopLeftUv(*b));
}

// An object made from a template with no default state, drawn in the frame it is made (before
// its first Play, which comes at its start), shows one frame, not the whole sheet.
TEST_F(AnimatorTest, BeforeTheFirstPlayTheMeshShowsTheFirstFrameNotTheSheet) {
  namespace fs = std::filesystem;
  RegisterRenderComponents();
  const fs::path root = fs::path(PIGMORA_BINARY_DIR) / "test-assets" / "AnimatorFirstFrame";
  fs::create_directories(root / "Prefabs");
  std::ofstream(root / "Prefabs" / "Flapper.json") << R"({"components": [
      {"type": "MeshRenderer", "mesh": "quad", "size": [2, 2]},
      {"type": "Animator", "states": {"Flap": {"columns": 4, "rows": 2, "fps": 12}}}]})";
  Resources::SetRoot(root);
  SceneObject* o = Resources::LoadTemplate("Prefabs/Flapper")->Instantiate();
  Resources::SetRoot(PIGMORA_DEFAULT_ASSETS_DIR);
  const auto& uv = o->GetComponent<MeshRenderer>()->mesh->uv;
  ASSERT_EQ(uv.size(), 4u);
  EXPECT_EQ(uv[0], (Vector2{0.f, 0.5f}));
  EXPECT_EQ(uv[2], (Vector2{0.25f, 0.f}));
  EXPECT_EQ(o->GetComponent<Animator>()->CurrentState(), nullptr);
}

TEST_F(AnimatorTest, AnUnknownStateOrLayerChangesNothing) {
  Animator* a = Make(true);
  a->Play("Flap", 0, 0.3f);
  a->Play("Glide");
  a->Play("Flap", 1, 0.f);
  EXPECT_EQ(a->CurrentState()->name, "Flap");
  EXPECT_EQ(a->CurrentFrame(), 2);
}

}  // namespace
