// The scene's slider controls of the lighting: shadow strength and vividness follow the
// slider between their two values, and a slider beyond 0..1 acts as its nearer end.
#include <gtest/gtest.h>

#include "engine/render/Light.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "playfield/Effects/ShadowsControl.h"
#include "playfield/Effects/VividControl.h"

namespace {

struct SliderCase {
  float arg;
  float share;  // how far between the value at 0 and the value at 1
};

void PrintTo(const SliderCase& c, std::ostream* out) { *out << "slider at " << c.arg; }

class LightingControlsTest : public ::testing::TestWithParam<SliderCase> {
 protected:
  void TearDown() override { Engine::RenderSettings::SetAmbientLight(_ambient); }
  Engine::Runtime runtime;
  Engine::SceneManager scenes{runtime};
  Engine::Light* light = Engine::SceneObject::Create("Sun")->AddComponent<Engine::Light>();

 private:
  Engine::Color _ambient = Engine::RenderSettings::AmbientLight();
};

TEST_P(LightingControlsTest, ShadowStrengthFollowsTheSlider) {
  auto* control = Engine::SceneObject::Create("Shadows")->AddComponent<ShadowsControl>();
  control->mainLight = light;
  control->shadows = {0.2f, 0.9f};
  control->ChangeShadowStrength(GetParam().arg);
  EXPECT_FLOAT_EQ(light->shadowStrength, 0.2f + 0.7f * GetParam().share);
}

TEST_P(LightingControlsTest, VividnessSetsAmbientGreyAndLightIntensity) {
  auto* control = Engine::SceneObject::Create("Vivid")->AddComponent<VividControl>();
  control->mainLight = light;
  control->sourceLight = {0.5f, 1.5f};
  control->ambientLight = {0.1f, 0.6f};
  control->ChangeVividness(GetParam().arg);
  const float g = 0.1f + 0.5f * GetParam().share;
  EXPECT_EQ(Engine::RenderSettings::AmbientLight(), (Engine::Color{g, g, g, 1}));
  EXPECT_FLOAT_EQ(light->intensity, 0.5f + GetParam().share);
}

INSTANTIATE_TEST_SUITE_P(Sliders, LightingControlsTest,
                         ::testing::Values(SliderCase{0.f, 0.f}, SliderCase{0.25f, 0.25f}, SliderCase{1.f, 1.f},
                                           SliderCase{-3.f, 0.f}, SliderCase{1.5f, 1.f}));

}  // namespace
