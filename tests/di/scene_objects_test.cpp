/*
 * Checks how a container works with engine objects: components it makes on new game objects, finds
 * under a scene's roots, or takes from an instantiated template. The central rule is order, since
 * a component must be injected before its Awake runs. The test components log both steps to a
 * shared list, and the tests compare that list. Others follow lifetime, where scene objects go
 * with their scene and project objects stay, and the errors raised when a component can't be
 * supplied.
 */
#include "platform/di/scene_objects.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/di/context.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/runtime.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_source.h"
#include "platform/engine/transform.h"

namespace {

// Shared by all the components here and cleared in SetUp, so each test compares only its own
// events.
std::vector<std::string> g_events;

class Dispatcher : public engine::Behaviour, public di::Injectable {
public:
    void Inject(di::Injector& injector) override {
        label = injector.Resolve<std::string>("title");
        g_events.push_back("dispatcher injected");
    }
    // Reads the injected label, so waking too early shows up in the log as "nothing" instead of
    // crashing.
    void Awake() override { g_events.push_back("dispatcher awake with " + (label ? *label : "nothing")); }
    std::shared_ptr<std::string> label;
};

// A component of the loaded scene that needs the dispatcher.
class SceneUser : public engine::Behaviour, public di::Injectable {
public:
    // Throws when no dispatcher is bound, so a scene holding this component needs one in its
    // context or in the project.
    void Inject(di::Injector& injector) override { dispatcher = injector.Resolve<Dispatcher>(); }
    void Awake() override { g_events.push_back(dispatcher ? "user awake with dispatcher" : "user awake alone"); }
    std::shared_ptr<Dispatcher> dispatcher;
};

class ChatButton : public engine::Behaviour {};

class ChatController : public engine::Behaviour, public di::Injectable {
public:
    // Keeps an engine reference, not the shared pointer. Such a reference compares equal to null
    // once the engine has destroyed the component.
    void Inject(di::Injector& injector) override { button = injector.Resolve<ChatButton>().get(); }
    void Awake() override { g_events.push_back(button ? "controller awake with button" : "controller awake alone"); }
    engine::Ref<ChatButton> button;
};

class SceneObjectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_events.clear();
        project.Bind<std::string>().WithId("title").FromInstance(std::make_shared<std::string>("UG"));
    }

    // A scene as loading leaves it: built inactive, woken once its context is complete.
    engine::GameObject* InactiveRoot(const std::string& name) {
        engine::GameObject* root = engine::GameObject::Create(name);
        // Components added to an inactive object don't wake yet, which leaves time to inject them
        // first.
        root->SetActive(false);
        return root;
    }

    // Declared before the project, so it is destroyed after it: the project's game objects are let
    // go while the engine still runs.
    engine::Runtime runtime;
    di::Context project;
};

TEST_F(SceneObjectsTest, MadeAtOnceObjectsExistAndAreInjectedBeforeSceneComponentsRun) {
    // NonLazy makes the object when the project completes, so it exists before any scene does.
    // Without a given name, the game object takes the component's type name.
    project.Bind<Dispatcher>().FromNewComponentOnNewGameObject().AsSingle().NonLazy();
    project.Complete();
    ASSERT_NE(engine::GameObject::Find("/Dispatcher"), nullptr);

    engine::GameObject* root = InactiveRoot("Hangar");
    auto* user = root->AddComponent<SceneUser>();
    auto scene = di::Context::CreateScene(project, nullptr);
    // Tells the context which objects to inject when it completes. The root is switched on only
    // after that, so SceneUser wakes with its dispatcher set.
    scene->SetSceneRoots({root});
    scene->Complete();
    root->SetActive(true);

    EXPECT_EQ(user->dispatcher.get(), engine::GameObject::Find("/Dispatcher")->GetComponent<Dispatcher>());
    // The order is the point: the dispatcher is injected and awake before the scene's component
    // wakes.
    EXPECT_EQ(g_events, (std::vector<std::string>{"dispatcher injected", "dispatcher awake with UG",
                                                  "user awake with dispatcher"}));
}

TEST_F(SceneObjectsTest, NewObjectsAreNamedAndDieWithTheirContext) {
    project.Bind<Dispatcher>().FromNewComponentOnNewGameObject("HTTP Manager").AsSingle();
    // The reference doesn't keep the component alive, so the later checks show what the contexts
    // and the engine do, not what the test holds on to.
    engine::Ref<Dispatcher> projectOne = project.Resolve<Dispatcher>().get();
    EXPECT_EQ(projectOne->gameObject()->name(), "HTTP Manager");

    auto scene = di::Context::CreateScene(project, [](di::Context& c) {
        c.Bind<ChatButton>().FromNewComponentOnNewGameObject().AsSingle();
    });
    engine::Ref<ChatButton> sceneOne = scene->Resolve<ChatButton>().get();
    EXPECT_EQ(sceneOne->gameObject()->name(), "ChatButton");
    scene.reset();
    // Runs a frame after the context is gone, so that the destruction of its game object has taken
    // effect before the checks.
    runtime.RunFrame(0.02f);
    EXPECT_EQ(sceneOne, nullptr);
    EXPECT_NE(projectOne, nullptr);
}

// Every scene name reads as an empty scene.
class EmptyScenes : public engine::SceneSource {
public:
    std::optional<SceneFile> Read(std::string_view sceneName) override {
        return SceneFile{R"({ "objects": [] })", std::string(sceneName)};
    }
};

// A project object first asked for while a scene is open still serves after that scene is gone.
TEST_F(SceneObjectsTest, ProjectObjectsMadeDuringASceneOutliveItAndSceneObjectsDoNot) {
    engine::SceneManager::AddSceneSource(std::make_shared<EmptyScenes>());
    // Opens a scene first, so both objects below are made while it is loaded. Only the project's
    // may survive the next load.
    engine::SceneManager::LoadScene("LoadingScene");
    project.Bind<Dispatcher>().FromNewComponentOnNewGameObject().AsSingle();
    auto scene = di::Context::CreateScene(project, [](di::Context& c) {
        c.Bind<ChatButton>().FromNewComponentOnNewGameObject().AsSingle();
    });
    engine::Ref<Dispatcher> projectOne = scene->Resolve<Dispatcher>().get();
    engine::Ref<ChatButton> sceneOne = scene->Resolve<ChatButton>().get();
    engine::SceneManager::LoadScene("Hangar");
    runtime.RunFrame(0.02f);
    EXPECT_NE(projectOne, nullptr);
    // The context `scene` is still alive here, so this object went with the loaded scene and not
    // with its context.
    EXPECT_EQ(sceneOne, nullptr);
}

TEST_F(SceneObjectsTest, ComponentFoundInTheSceneIncludingInactiveObjects) {
    engine::GameObject* root = engine::GameObject::Create("Hangar");
    engine::GameObject* hidden = engine::GameObject::Create("Chat");
    hidden->transform()->SetParent(root->transform(), false);
    hidden->SetActive(false);
    auto* button = hidden->AddComponent<ChatButton>();

    struct Case {
        bool includeInactive;
        bool found;
    };
    // The button sits on an inactive child of the root. Including inactive objects finds it;
    // leaving them out finds nothing, and the request raises an error.
    for (const Case item : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(item.includeInactive);
        // A new context for each case, since a single already found by the first would answer the
        // second as well.
        auto scene = di::Context::CreateScene(project, [&](di::Context& c) {
            c.Bind<ChatButton>().FromComponentInHierarchy(item.includeInactive).AsSingle();
        });
        scene->SetSceneRoots({root});
        if (item.found) {
            EXPECT_EQ(scene->Resolve<ChatButton>().get(), button);
        } else {
            EXPECT_THROW(scene->Resolve<ChatButton>(), di::ResolveError);
        }
    }
}

// Stands in for the resources: one template, a chat wrapper carrying its controller.
engine::GameObject* FakeTemplates(std::string_view path, engine::Transform* parent) {
    if (path != "GUIPrefabs/Hangar/ChatWrapperUG") {
        return nullptr;
    }
    engine::GameObject* made = engine::GameObject::Create("ChatWrapperUG");
    // Placed under the parent before the controller is added, so an inactive parent can hold back
    // Awake until the container has injected it.
    made->transform()->SetParent(parent, false);
    engine::GameObject* inner = engine::GameObject::Create("Controller");
    inner->transform()->SetParent(made->transform(), false);
    inner->AddComponent<ChatController>();
    return made;
}

TEST_F(SceneObjectsTest, TemplateComponentIsInjectedBeforeItWakesAndPlacedUnderThePath) {
    // Set on the project, yet used by the scene context made over it.
    project.SetTemplateInstantiator(FakeTemplates);
    engine::GameObject* root = engine::GameObject::Create("ControllerHangarUG");
    engine::GameObject* chat = engine::GameObject::Create("Chat");
    chat->transform()->SetParent(root->transform(), false);
    chat->AddComponent<ChatButton>();

    auto scene = di::Context::CreateScene(project, nullptr);
    scene->SetSceneRoots({root});
    scene->Bind<ChatButton>().FromComponentInHierarchy().AsSingle();
    scene->Bind<ChatController>()
        .FromComponentInNewPrefabResource("GUIPrefabs/Hangar/ChatWrapperUG", "/ControllerHangarUG/Chat")
        .AsSingle()
        .NonLazy();
    scene->Complete();

    // The second argument of the binding is the path of the object that the wrapper ends up under.
    engine::GameObject* wrapper = engine::GameObject::Find("/ControllerHangarUG/Chat/ChatWrapperUG");
    ASSERT_NE(wrapper, nullptr);
    // The controller sits on the template's inner child, so the container has to search below the
    // template's root.
    EXPECT_EQ(scene->Resolve<ChatController>().get(), wrapper->GetComponentInChildren<ChatController>());
    // A controller woken before its injection would have logged "controller awake alone".
    EXPECT_EQ(g_events, (std::vector<std::string>{"controller awake with button"}));
    // No holder object may be left at the top of the scene once the template is in place.
    EXPECT_EQ(engine::GameObject::Find("/Template Holder"), nullptr);
}

TEST_F(SceneObjectsTest, TemplateFailuresAreResolveErrors) {
    struct Case {
        const char* name;
        bool hook;
        const char* path;
        const char* underPath;
    };
    const Case cases[] = {
        {"no hook", false, "GUIPrefabs/Hangar/ChatWrapperUG", ""},
        {"no template", true, "GUIPrefabs/Missing", ""},
        {"no parent", true, "GUIPrefabs/Hangar/ChatWrapperUG", "/Nowhere"},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        // Each case gets a new context, and the project has no instantiator in this test, so the
        // first case really runs without one.
        auto scene = di::Context::CreateScene(project, nullptr);
        if (item.hook) {
            scene->SetTemplateInstantiator(FakeTemplates);
        }
        scene->Bind<ChatController>().FromComponentInNewPrefabResource(item.path, item.underPath).AsSingle();
        EXPECT_THROW(scene->Resolve<ChatController>(), di::ResolveError);
        // A failed request must not leave a template copy behind. This matters most for "no
        // parent", where the template itself can be made.
        EXPECT_EQ(engine::GameObject::Find("ChatWrapperUG"), nullptr);
    }
}

}  // namespace
