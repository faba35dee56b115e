/*
 * Exercises scene objects, their components, JSON templates and scene loading by running frames by
 * hand and checking state between them. The fixture gives a test its own asset folder and makes
 * "Main" the active scene; tests write templates into that folder, load them through Resources and
 * instantiate them. PanelView records what a template copy was given and when, and Lifecycle
 * reports starts and destructions to a log in the test. Starting, deferred destruction and
 * asynchronous loading advance as frames run, so the number of RunFrame calls between two checks
 * is part of what is tested.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/runtime/Subscription.h"
#include "engine/runtime/Frames.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

// A view holder as screens use them: fields bound to named objects of the copy.
struct PanelView : Component {
  SceneObject* title = nullptr;
  SceneObject* okButton = nullptr;
  float speed = 0;
  // Stays -1 until Awake sets it to 0 or 1, so "Awake never ran" and "Awake ran before the fields
  // were loaded" can be told apart.
  int awakeSawTitle = -1;
  // Object names are paths below the root of the copy, such as "Header/Title", and are resolved
  // against the copy being built. A file without "speed" gets 1.
  void Load(const nlohmann::json& f, TemplateContext& ctx) override {
    title = ctx.Object("title", ctx.String(f, "title", ""));
    okButton = ctx.Object("okButton", ctx.String(f, "okButton", ""));
    speed = ctx.Float(f, "speed", 1);
  }
  void Awake() override { awakeSawTitle = title != nullptr; }
};

// The log is attached after AddComponent, which works because Start waits for a frame. OnDestroy
// still writes to it, so the vector must outlive the component or be unset first.
struct Lifecycle : Component {
  std::vector<std::string>* log = nullptr;
  void Start() override {
    if (log) log->push_back("start " + Object().Name());
  }
  void OnDestroy() override {
    if (log) log->push_back("destroy " + Object().Name());
  }
};

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ComponentRegistry::Instance().Register<PanelView>("PanelView");
    ComponentRegistry::Instance().Register<Lifecycle>("Lifecycle");
    // One folder per test: CTest runs tests in parallel processes.
    root =
        fs::path(PIGMORA_BINARY_DIR) / "test-assets" / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // Templates left by an earlier run would otherwise still load and hide a missing Write.
    fs::remove_all(root);
    fs::create_directories(root / "Prefabs");
    Resources::SetRoot(root);
    // The order of registration matters: the scene load test expects "Other", registered second,
    // to have build index 1.
    scenes.RegisterScene("Main", nullptr);
    scenes.RegisterScene("Other", nullptr);
    scenes.LoadScene("Main");
  }
  // The root is shared by the whole process, so it is put back for tests that run after this one.
  void TearDown() override { Resources::SetRoot(PIGMORA_DEFAULT_ASSETS_DIR); }
  // Takes the path without extension, as LoadTemplate does. The stream does not create folders, so
  // only paths under an existing one such as "Prefabs" work. The temporary stream closes at the
  // end of the statement, so the text is on disk before anything loads it.
  void Write(const std::string& path, const std::string& text) { std::ofstream(root / (path + ".json")) << text; }
  Runtime runtime;
  // Built from the runtime, so it must be declared after it; it is then also destroyed before it.
  SceneManager scenes{runtime};
  fs::path root;
};

TEST_F(SceneTest, TemplateCopyBindsReferencesToItsOwnObjects) {
  Write("Prefabs/Button", R"({"name":"Button","children":[{"name":"Label"}]})");
  Write("Prefabs/Panel", R"({
    "name": "Panel", "position": [1, 2, 0],
    "components": [{"type": "PanelView", "title": "Header/Title", "okButton": "Ok", "speed": 2.5}],
    "children": [
      {"name": "Header", "children": [{"name": "Title"}]},
      {"template": "Prefabs/Button", "name": "Ok", "position": [0, -3]}
    ]})");
  auto t = Resources::LoadTemplate("Prefabs/Panel");
  ASSERT_TRUE(t);
  SceneObject* a = t->Instantiate();
  SceneObject* b = t->Instantiate();
  auto* va = a->GetComponent<PanelView>();
  auto* vb = b->GetComponent<PanelView>();
  ASSERT_TRUE(va && vb);
  EXPECT_EQ(va->title, a->FindChild("Header/Title"));
  EXPECT_EQ(vb->title, b->FindChild("Header/Title"));
  EXPECT_NE(va->title, vb->title);
  EXPECT_EQ(va->okButton->Name(), "Ok");
  EXPECT_EQ(va->okButton->Parent(), a);
  ASSERT_NE(va->okButton->FindChild("Label"), nullptr);  // the nested template's own child
  EXPECT_FLOAT_EQ(va->speed, 2.5f);
  EXPECT_EQ(va->awakeSawTitle, 1);  // fields are loaded before Awake
  EXPECT_EQ(a->GetTransform().Position(), (Vector3{1, 2, 0}));
  // The nested object's local (0, -3) is added to the panel's (1, 2, 0), giving (1, -1, 0); the z
  // left out of the file counts as 0.
  EXPECT_EQ(va->okButton->GetTransform().Position(), (Vector3{1, -1, 0}));
}

TEST_F(SceneTest, BrokenTemplatesNameTheFileAndTheField) {
  struct Case {
    const char* text;
    const char* expected;
  };
  const Case cases[] = {
      {R"({"components":[{"type":"NoSuchThing"}]})", "unknown component type 'NoSuchThing'"},
      {R"({"components":[{"type":"PanelView","title":"Missing","okButton":""}]})",
       "field 'title': no object 'Missing'"},
      {R"({"components":[{"type":"PanelView","title":"","okButton":"","speed":"fast"}]})",
       "field 'speed': must be a number"},
      {R"({"position":"here"})", "field 'position'"},
      {R"({"children":[{"template":"Prefabs/Bad"}]})", "nest too deep"},
  };
  // These texts are valid JSON, so loading succeeds and the error comes from Instantiate. The last
  // one nests itself, which a depth limit has to end.
  for (const auto& c : cases) {
    Write("Prefabs/Bad", c.text);
    // Every case reuses one path, so a cached template would repeat the case before.
    Resources::ClearCache();
    auto t = Resources::LoadTemplate("Prefabs/Bad");
    try {
      t->Instantiate();
      ADD_FAILURE() << "no error for " << c.text;
    } catch (const AssetError& e) {
      EXPECT_NE(std::string(e.what()).find("Prefabs/Bad.json"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
    }
    // A failed copy leaves nothing behind.
    EXPECT_TRUE(scenes.ActiveScene().Roots().empty());
  }
  // Text that is not JSON fails earlier, in LoadTemplate itself, while a path leading out of the
  // root gives null instead of an exception.
  Write("Prefabs/Bad", "{not json");
  Resources::ClearCache();
  EXPECT_THROW(Resources::LoadTemplate("Prefabs/Bad"), AssetError);
  EXPECT_EQ(Resources::LoadTemplate("../outside"), nullptr);
}

TEST_F(SceneTest, StartRunsBeforeFirstActiveFrameAndDestroyEndsRoutines) {
  std::vector<std::string> log;
  SceneObject* obj = SceneObject::Create("A");
  auto* lc = obj->AddComponent<Lifecycle>();
  lc->log = &log;
  SceneObject* hidden = SceneObject::Create("B");
  hidden->SetActive(false);
  hidden->AddComponent<Lifecycle>()->log = &log;
  int ticks = 0;
  // The lambda needs a name that outlives the routine: a coroutine reaches its captures through
  // the closure, so a temporary one would leave `ticks` dangling after the first wait.
  auto ticker = [&]() -> Routine {
    for (;;) {
      ++ticks;
      co_await NextFrame{};
    }
  };
  lc->StartRoutine(ticker());
  EXPECT_TRUE(log.empty());
  runtime.RunFrame();
  EXPECT_EQ(log, std::vector<std::string>{"start A"});
  hidden->SetActive(true);
  runtime.RunFrame();
  EXPECT_EQ(log.back(), "start B");

  // The handle turns false once the object is destroyed, so it can be asked when `obj` itself may
  // no longer be used.
  ObjectHandle handle(obj);
  SceneObject::Destroy(obj);
  EXPECT_TRUE(handle);  // destruction waits for the end of the frame
  runtime.RunFrame();
  EXPECT_FALSE(handle);
  EXPECT_EQ(log.back(), "destroy A");
  // Taken after the destroying frame, since the routine may still have stepped during that frame.
  const int ticksAtDestroy = ticks;
  runtime.RunFrame();
  EXPECT_EQ(ticks, ticksAtDestroy);
  SceneObject::DestroyImmediate(hidden);  // before `log` goes out of scope
  EXPECT_EQ(log.back(), "destroy B");
}

// Components that cannot start yet leave the start queue and come back when they can: a
// disabled one when enabled, one under an inactive parent when the parent is activated, each
// exactly once; one destroyed while waiting never starts.
TEST_F(SceneTest, WaitingComponentsStartOnceWhenTheyBecomeActiveAndEnabled) {
  std::vector<std::string> log;
  SceneObject* parent = SceneObject::Create("Parent");
  parent->SetActive(false);
  SceneObject* child = SceneObject::Create("Child", parent);
  child->AddComponent<Lifecycle>()->log = &log;
  auto* disabled = SceneObject::Create("Disabled")->AddComponent<Lifecycle>();
  disabled->log = &log;
  disabled->SetEnabled(false);
  auto* doomed = SceneObject::Create("Doomed")->AddComponent<Lifecycle>();
  doomed->log = &log;
  // Destroys just the component, and only at the end of a frame, so it is still waiting when the
  // first frame begins. The log must show its end without a start.
  SceneObject::Destroy(doomed);
  for (int i = 0; i < 3; ++i) runtime.RunFrame();
  EXPECT_EQ(log, std::vector<std::string>{"destroy Doomed"});
  disabled->SetEnabled(true);
  parent->SetActive(true);
  runtime.RunFrame();
  // Both have started by now; switching them off and on again must add no second start to the log.
  parent->SetActive(false);
  parent->SetActive(true);
  disabled->SetEnabled(false);
  disabled->SetEnabled(true);
  runtime.RunFrame();
  EXPECT_EQ(log, (std::vector<std::string>{"destroy Doomed", "start Disabled", "start Child"}));
  // The fixture's scene outlives this function, so components that write to the local log have to
  // go first.
  SceneObject::DestroyImmediate(parent);
  SceneObject::DestroyImmediate(&disabled->Object());
}

TEST_F(SceneTest, DelayedDestroyCountsFrameTime) {
  SceneObject* obj = SceneObject::Create("Temp");
  ObjectHandle handle(obj);
  SceneObject::Destroy(obj, 0.1f);  // 6 frames sum to 0.1 s exactly: gone at the end of the 7th
  for (int i = 0; i < 6; ++i) runtime.RunFrame();
  EXPECT_TRUE(handle);
  runtime.RunFrame();
  EXPECT_FALSE(handle);
}

TEST_F(SceneTest, SetParentKeepsOrDropsWorldPosition) {
  SceneObject* parent = SceneObject::Create("Parent");
  parent->GetTransform().SetLocalPosition({10, 0, 0});
  parent->GetTransform().SetLocalRotation(90);
  parent->GetTransform().SetLocalScale({2, 2, 1});
  SceneObject* child = SceneObject::Create("Child");
  child->GetTransform().SetPosition({10, 4, 0});
  child->SetParent(parent, true);
  // The world offset from the parent is (0, 4). Turned back by 90 degrees it is (4, 0), and
  // divided by the scale of 2 it is (2, 0). Rotation is not exact in floats, hence the tolerance.
  const Vector3 world = child->GetTransform().Position();
  EXPECT_NEAR(world.x, 10, 1e-4);
  EXPECT_NEAR(world.y, 4, 1e-4);
  EXPECT_NEAR(child->GetTransform().LocalPosition().x, 2, 1e-4);  // (0,4) unrotated and halved
  EXPECT_NEAR(child->GetTransform().LocalPosition().y, 0, 1e-4);

  SceneObject* other = SceneObject::Create("Other");
  other->GetTransform().SetLocalPosition({1, 1, 0});
  // With false the local numbers stay and the world position moves: (1, 1) is scaled to (2, 2),
  // turned to (-2, 2) and shifted to (8, 2).
  other->SetParent(parent, false);
  EXPECT_EQ(other->GetTransform().LocalPosition(), (Vector3{1, 1, 0}));
  EXPECT_EQ(parent->Children().back().get(), other);
  other->SetAsFirstSibling();
  EXPECT_EQ(parent->Child(0), other);
  // `other` is already a child of `parent`, so this would close a cycle.
  EXPECT_THROW(parent->SetParent(other), std::invalid_argument);
}

TEST_F(SceneTest, InactiveParentHidesChildrenAndFindWorksByPath) {
  SceneObject* a = SceneObject::Create("Canvas");
  SceneObject* b = SceneObject::Create("Page", a);
  SceneObject* c = SceneObject::Create("Button", b);
  EXPECT_EQ(SceneObject::Find("Canvas/Page/Button"), c);
  // A bare name is found at any depth, not just among the roots.
  EXPECT_EQ(SceneObject::Find("Button"), c);
  a->SetActive(false);
  // Deactivating an ancestor leaves the child's own flag alone; only the combined state changes.
  EXPECT_TRUE(c->ActiveSelf());
  EXPECT_FALSE(c->ActiveInHierarchy());
}

TEST_F(SceneTest, SceneLoadKeepsPersistentObjectsAndReportsTheScene) {
  SceneObject* keep = SceneObject::Create("Keep");
  SceneObject::DontDestroyOnLoad(keep);
  ObjectHandle gone(SceneObject::Create("Gone"));
  ObjectHandle kept(keep);
  std::vector<int> loaded;
  Engine::SubscriptionSet subscriptions;
  // Added after SetUp loaded "Main", so only the load of "Other" is heard. The set is declared
  // after `loaded` and therefore ends before the vector its handler writes to.
  subscriptions += scenes.SceneLoaded().Add([&](Scene& s, LoadSceneMode) { loaded.push_back(s.BuildIndex()); });
  auto op = scenes.LoadSceneAsync("Other");
  std::vector<float> progress;
  // The operation advances only as frames run. More than two entries show that the load is spread
  // over frames, and the sorted check that progress never falls back.
  while (!op->IsDone()) {
    runtime.RunFrame();
    progress.push_back(op->Progress());
  }
  EXPECT_GT(progress.size(), 2u);
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  EXPECT_EQ(loaded, std::vector<int>{1});
  EXPECT_EQ(scenes.ActiveScene().Name(), "Other");
  EXPECT_TRUE(kept);
  EXPECT_FALSE(gone);
}

}  // namespace
