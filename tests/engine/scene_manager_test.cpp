/*
 * Loads scenes by name and checks what happens to the objects, the events and the active scene. A
 * load finds the scene in a source, takes down the open scene except for its survivors, and then
 * wakes the new one; if the scene cannot be read, the open one stays as it was. The fixture
 * listens to the three scene events and writes them into one list, so their order can be compared.
 * Scene state ends with the runtime it belongs to, while the sources outlast it.
 */
#include "platform/engine/scene_manager.h"

#include <gtest/gtest.h>

#include "platform/engine/run_end.h"
#include "tests/engine/test_components.h"
#include "tests/testing/scene_source_scope.h"

namespace engine_test {
namespace {

using engine::GameObject;
using engine::LogLevel;
using engine::Scene;
using engine::SceneManager;

class SceneManagerTest : public ContentTest {
protected:
  SceneManagerTest() {
    SceneManager::sceneUnloaded += onUnloaded;
    SceneManager::activeSceneChanged += onChanged;
    SceneManager::sceneLoaded += onLoaded;
  }
  // The events are static and outlive the fixture. The handlers capture this, so without their
  // removal a later load would call into a destroyed test.
  ~SceneManagerTest() override {
    SceneManager::sceneUnloaded -= onUnloaded;
    SceneManager::activeSceneChanged -= onChanged;
    SceneManager::sceneLoaded -= onLoaded;
  }
  // The handlers are kept as members because the same objects are needed again to unsubscribe.
  engine::Event<Scene>::Handler onUnloaded = [this](Scene scene) { notices.push_back("unloaded " + scene.name()); };
  engine::Event<Scene, Scene>::Handler onChanged = [this](Scene from, Scene to) {
    notices.push_back("changed " + from.name() + " -> " + to.name());
  };
  engine::Event<Scene>::Handler onLoaded = [this](Scene scene) {
    // The root count is taken during the event, so it shows that the new objects already exist by
    // then.
    notices.push_back("loaded " + scene.name() + " roots " + std::to_string(scene.rootCount()));
  };
  std::vector<std::string> notices;
};

TEST_F(SceneManagerTest, LoadReplacesTheSceneAndKeepsSurvivors) {
  SceneManager::LoadScene("full");
  ASSERT_EQ(SceneManager::GetActiveScene().name(), "full");
  GameObject* keeper = GameObject::Create("Keeper");
  keeper->AddComponent<Probe>();
  // Given a component, the call keeps the whole object it sits on.
  engine::DontDestroyOnLoad(keeper->GetComponent<Probe>());
  engine::Ref<GameObject> base = GameObject::Find("Base");
  ASSERT_TRUE(base);
  // Both logs are emptied so that the checks below see the second load alone.
  LifecycleLog().clear();
  notices.clear();

  SceneManager::LoadScene("arena");

  // The reference turns false once its object is destroyed, where a plain pointer would be left
  // dangling.
  EXPECT_FALSE(base);
  EXPECT_EQ(GameObject::Find("Keeper"), keeper);
  // Barrel's behaviour never woke, so it gets no OnDestroy.
  EXPECT_EQ(LifecycleLog(), (std::vector<std::string>{"Base:OnDisable", "Base:OnDestroy", "Arena:Awake", "Arena:OnEnable"}));
  // The order is unloaded, changed, loaded. Only Arena counts as a root: the surviving Keeper
  // belongs to no loaded scene's roots.
  EXPECT_EQ(notices, (std::vector<std::string>{"unloaded full", "changed full -> arena", "loaded arena roots 1"}));
  const std::vector<GameObject*> roots = SceneManager::GetActiveScene().GetRootGameObjects();
  ASSERT_EQ(roots.size(), 1u);
  EXPECT_EQ(roots[0]->name(), "Arena");
}

TEST_F(SceneManagerTest, AMissingOrBrokenSceneLeavesTheOpenOneWhole) {
  SceneManager::LoadScene("arena");
  notices.clear();
  SceneManager::LoadScene("nowhere");
  SceneManager::LoadScene("not_json");
  // A name that climbs out by a path is treated like an unknown one, even though the file it
  // points to is a known scene.
  SceneManager::LoadScene("../scenes/arena");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Scene \"nowhere\" is in no scene source; the open scene stays"));
  EXPECT_TRUE(log.ContainsPart(LogLevel::Error, "scenes/not_json.json: not a scene file"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Scene \"../scenes/arena\" is in no scene source; the open scene stays"));
  // No event fires for a failed load, so listeners never hear of a scene that did not open.
  EXPECT_TRUE(notices.empty());
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "arena");
  EXPECT_NE(GameObject::Find("Arena"), nullptr);

  SceneManager::LoadScene("broken");
  // Loading after a broken scene must still give a whole one, with its nested objects and stored
  // values.
  SceneManager::LoadScene("full");
  EXPECT_EQ(GameObject::Find("Base/Turret")->transform()->childCount(), 1);
  EXPECT_EQ(GameObject::Find("Base")->GetComponent<Probe>()->count, -42);
}

TEST_F(SceneManagerTest, AsyncLoadHappensInTheNextFrame) {
  SceneManager::LoadScene("arena");
  const auto operation = SceneManager::LoadSceneAsync("full");
  // The call only queues the load; the open scene remains active until the next frame runs.
  EXPECT_FALSE(operation->isDone());
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "arena");
  runtime.RunFrame(0.02f);
  EXPECT_TRUE(operation->isDone());
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "full");
}

// A source that knows the scene "arena" only.
class ArenaScene : public engine::SceneSource {
public:
  std::optional<SceneFile> Read(std::string_view name) override {
    // An empty result says that this source lacks the scene, which lets the other sources be
    // asked.
    if (name != "arena") return std::nullopt;
    return SceneFile{R"({"objects": [{"name": "FromBundle"}]})", "bundle arena"};
  }
};

// One process runs many runs in turn (the tests): a scene name checked after its run would tell
// the next run it is still in that scene.
TEST(SceneManagerRunsTest, TheOpenSceneEndsWithItsRunAndTheSourcesStay) {
  kr_test::SceneSourceScope scenes(std::make_shared<ArenaScene>());
  int ended = 0;
  const engine::Delegate<void()> countEnd([&ended] { ++ended; });
  engine::RunEnded() += countEnd;
  // Removes the listener on every way out, including the early return of a failed ASSERT. Being
  // declared after the delegate and the counter, it is destroyed before them.
  struct Unlisten {
    const engine::Delegate<void()>& handler;
    ~Unlisten() { engine::RunEnded() -= handler; }
  } unlisten{countEnd};
  {
    // The inner block is the whole first run: it ends when this runtime is destroyed at the
    // closing brace.
    engine::Runtime earlier;
    SceneManager::LoadScene("arena");
    engine::DontDestroyOnLoad(GameObject::Create("Keeper"));
    ASSERT_EQ(SceneManager::GetActiveScene().name(), "arena");
    EXPECT_EQ(ended, 0);
  }
  EXPECT_EQ(ended, 1) << "the listeners hear of the run's end";
  engine::Runtime later;
  // A new run begins in a nameless scene that already counts as loaded, so objects can be created
  // in it straight away.
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "");
  EXPECT_TRUE(SceneManager::GetActiveScene().isLoaded());
  GameObject* fresh = GameObject::Create("Fresh");
  // The survivor mark given to Keeper in the earlier run must not show up on an object of this
  // one.
  EXPECT_FALSE(SceneManager::IsSurvivor(*fresh));
  SceneManager::LoadScene("arena");
  // The source was added before either runtime existed and still answers in the second run.
  EXPECT_NE(GameObject::Find("FromBundle"), nullptr);
}

TEST_F(SceneManagerTest, SourcesAddedLaterAreAskedFirst) {
  kr_test::SceneSourceScope scenes(std::make_shared<ArenaScene>());
  SceneManager::LoadScene("arena");
  // The fixture's own content has an "arena" too; finding this object proves that the newer source
  // won.
  EXPECT_NE(GameObject::Find("FromBundle"), nullptr);
  SceneManager::LoadScene("full");
  // The added source does not know "full", so the search went on to the earlier ones.
  EXPECT_NE(GameObject::Find("Base"), nullptr);
}

TEST_F(SceneManagerTest, FindsByTypeAndTag) {
  SceneManager::LoadScene("full");
  EXPECT_EQ(engine::FindObjectsOfType<Probe>().size(), 1u);  // Barrel is inactive
  EXPECT_EQ(engine::FindObjectsOfType<Probe>(true).size(), 2u);
  EXPECT_NE(engine::FindObjectOfType<DerivedProbe>(true), nullptr);
  // Without the argument inactive objects are skipped, and the only DerivedProbe is among those.
  EXPECT_EQ(engine::FindObjectOfType<DerivedProbe>(), nullptr);
  EXPECT_EQ(engine::FindWithTag("Light"), GameObject::Find("Sun"));
  EXPECT_EQ(engine::FindWithTag("Nothing"), nullptr);
  GameObject::Find("Sun")->SetActive(false);
  // The search by tag skips inactive objects as well, so the object is no longer found.
  EXPECT_EQ(engine::FindWithTag("Light"), nullptr);
  EXPECT_EQ(engine::FindGameObjectsWithTag("Player").size(), 1u);
}

}  // namespace
}  // namespace engine_test
