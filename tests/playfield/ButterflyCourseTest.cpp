// The butterfly template's flight through the frame loop: placed where a drop would put it, it
// drifts away from the line x = 0 on its own side (to the right when exactly on it), rises
// towards the camera and beats its wings from the start.
#include <gtest/gtest.h>

#include "engine/render/Animator.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "playfield/Effects/ButterflyCourse.h"
#include "playfield/PlayfieldComponents.h"

using Engine::Vector3;

namespace {

class ButterflyCourseTest : public ::testing::TestWithParam<float> {
 protected:
  ButterflyCourseTest() {
    Engine::Resources::SetRoot(PIGMORA_SOURCE_DIR "/assets");
    Engine::RegisterRenderComponents();
    RegisterPlayfieldComponents();
  }

  // A copy of the template put in place after it is made, as a recoloured drop does.
  Engine::SceneObject* Release(Vector3 at) {
    auto butterfly = Engine::Resources::LoadTemplate("Prefabs/Butterfly");
    EXPECT_TRUE(butterfly);
    Engine::SceneObject* copy = butterfly->Instantiate(nullptr);
    copy->GetTransform().SetPosition(at);
    return copy;
  }

  Engine::Runtime runtime;
  Engine::SceneManager scenes{runtime};
};

TEST_P(ButterflyCourseTest, DriftsAwayFromTheMiddleOnItsOwnSide) {
  const float startX = GetParam();
  // Several seeds: the random part of the course never turns it back.
  for (unsigned seed : {1u, 7u, 12345u}) {
    runtime.GetRandom().Seed(seed);
    Engine::SceneObject* b = Release({startX, 3, -0.5f});
    for (int i = 0; i < 60; ++i) runtime.RunFrame();
    const Vector3 p = b->GetTransform().Position();
    const float expectedSide = startX < 0 ? -1.f : 1.f;
    EXPECT_GT((p.x - startX) * expectedSide, 1.f) << "seed " << seed << ": from x " << startX << " to " << p.x;
    EXPECT_LT(p.z, -0.5f - 4.f) << "a second of flight rises 5 units towards the camera";
    const ButterflyCourse* course = b->GetComponent<ButterflyCourse>();
    EXPECT_EQ(course->dir.z, 0.f);
    EXPECT_GT(course->dir.x * expectedSide, 0.f);
    Engine::SceneObject::DestroyImmediate(b);
  }
}

INSTANTIATE_TEST_SUITE_P(Starts, ButterflyCourseTest, ::testing::Values(0.f, 2.5f, -2.5f, -0.01f));

TEST_F(ButterflyCourseTest, BeatsItsWingsFromTheStartAndHeadsAlongItsCourse) {
  Engine::SceneObject* b = Release({0, -2, -0.5f});
  runtime.RunFrame();
  const auto* anim = b->GetComponent<Engine::Animator>();
  ASSERT_TRUE(anim->CurrentState());
  EXPECT_EQ(anim->CurrentState()->name, ButterflyCourse::kFlapState);
  // Heading right and a little down: turned clockwise from up, less than half a turn.
  const float rotation = b->GetTransform().Rotation();
  EXPECT_LT(rotation, -45.f);
  EXPECT_GT(rotation, -135.f);
}

}  // namespace
