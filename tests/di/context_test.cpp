/*
 * Checks how a container context makes, shares, hides and destroys the objects bound in it.
 * Table-driven cases run each kind of binding at project or scene level, and the single tests
 * after them cover ids, conditions, installers, injection and errors. Services report their making
 * and death to one global tally, which both fixtures clear before each test. A scene context is
 * built over a project context, asks it for what it lacks itself, and is destroyed before it.
 */
#include "platform/di/context.h"

#include <functional>
#include <ostream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/di/installer.h"

namespace {

// Counts how many services exist and the order in which they die.
struct Tally {
    // Counts constructions and does not go down when a service dies, unlike `alive`.
    int made = 0;
    int alive = 0;
    // Names in the order of destruction, oldest death first.
    std::vector<std::string> died;
};
Tally g_tally;

class IService {
public:
    virtual ~IService() = default;
    virtual std::string Name() const = 0;
};

// Only this constructor raises the counts while the destructor lowers `alive`, so a copied Service
// would leave the tally wrong. The tests hand it around by shared pointer.
class Service : public IService {
public:
    explicit Service(std::string name = "service") : m_name(std::move(name)) {
        ++g_tally.made;
        ++g_tally.alive;
    }
    ~Service() override {
        --g_tally.alive;
        g_tally.died.push_back(m_name);
    }
    std::string Name() const override { return m_name; }

private:
    std::string m_name;
};

struct KindCase {
    const char* name;
    std::function<void(di::Context&)> bind;
    // True when `bind` runs on the scene context, false when it runs on the project.
    bool inScene;
    // Whether two requests in a row give the same object.
    bool sameOnRepeat;
    // Whether the object is made while its own context completes, before anything asks for it.
    bool madeAtComplete;
};

// GoogleTest finds this by argument lookup and prints the case's name in failures instead of the
// struct's raw bytes.
void PrintTo(const KindCase& kind, std::ostream* out) { *out << kind.name; }

class BindingKindTest : public ::testing::TestWithParam<KindCase> {
protected:
    void SetUp() override { g_tally = Tally{}; }
};

// The object for the InstanceInScene case. The binding function reads it when it runs, not when
// the table is built, so a test must set it before calling `bind`.
std::shared_ptr<Service> g_instance;

const KindCase kKinds[] = {
    {"SingleInProject", [](di::Context& c) { c.Bind<IService>().To<Service>().AsSingle(); }, false, true, false},
    {"SingleInScene", [](di::Context& c) { c.Bind<IService>().To<Service>().AsSingle(); }, true, true, false},
    {"CachedInProject", [](di::Context& c) { c.Bind<IService>().To<Service>().AsCached(); }, false, true, false},
    {"TransientInProject", [](di::Context& c) { c.Bind<IService>().To<Service>().AsTransient(); }, false, false, false},
    {"TransientInScene", [](di::Context& c) { c.Bind<IService>().To<Service>(); }, true, false, false},
    {"InstanceInScene", [](di::Context& c) { c.Bind<IService>().To<Service>().FromInstance(g_instance); }, true, true, false},
    {"MethodCachedInProject",
     [](di::Context& c) {
         c.Bind<IService>().To<Service>().FromMethod([](di::Injector&) { return std::make_shared<Service>("m"); }).AsCached();
     },
     false, true, false},
    {"NonLazyInProject", [](di::Context& c) { c.Bind<IService>().To<Service>().AsSingle().NonLazy(); }, false, true, true},
    {"NonLazyInScene", [](di::Context& c) { c.Bind<IService>().To<Service>().AsSingle().NonLazy(); }, true, true, true},
};

// Takes one binding through its whole life: project completed, scene made over it, two requests,
// then the scene destroyed while the project lives on.
TEST_P(BindingKindTest, LifetimeAndVisibilityFollowTheKindAndLevel) {
    const KindCase& kind = GetParam();
    di::Context project;
    if (!kind.inScene) {
        kind.bind(project);
    }
    // Completing the project first means that a NonLazy project object is already made before the
    // count below is taken.
    project.Complete();
    {
        // Made before `madeBefore` is read, so the ready instance isn't mistaken for something
        // that the scene made.
        g_instance = std::make_shared<Service>("instance");
        const int madeBefore = g_tally.made;
        std::unique_ptr<di::Context> scene = di::Context::CreateScene(project, kind.inScene ? kind.bind : nullptr);
        scene->Complete();
        // NonLazyInScene gives 1. NonLazyInProject gives 0, because its object was made when the
        // project completed.
        EXPECT_EQ(g_tally.made - madeBefore, kind.madeAtComplete && kind.inScene ? 1 : 0);

        std::shared_ptr<IService> first = scene->Resolve<IService>();
        std::shared_ptr<IService> second = scene->Resolve<IService>();
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first == second, kind.sameOnRepeat);
        // The project never sees a scene's bindings; the scene sees the project's.
        EXPECT_EQ(project.TryResolve<IService>() == nullptr, kind.inScene);
        // These three hold references of their own. Unless they let go before the scene does,
        // `alive` would count objects that the test itself keeps.
        g_instance.reset();
        first.reset();
        second.reset();
        scene.reset();
        // What a scene context made dies with it; the project's objects live on.
        if (kind.inScene) {
            EXPECT_EQ(g_tally.alive, 0);
        } else if (kind.sameOnRepeat) {
            // The single or cached object is still held by the project. A transient one isn't
            // checked here, as no context is expected to share it.
            EXPECT_EQ(g_tally.alive, 1);
        }
    }
}

TEST_P(BindingKindTest, MadeAtOnceOnlyWhenMarked) {
    const KindCase& kind = GetParam();
    di::Context context;
    g_instance = std::make_shared<Service>("instance");
    // Leaves the ready instance out of the count, so InstanceInScene must show 0 both before and
    // after completion.
    g_tally.made = 0;
    kind.bind(context);
    EXPECT_EQ(g_tally.made, 0);
    context.Complete();
    EXPECT_EQ(g_tally.made, kind.madeAtComplete ? 1 : 0);
    g_instance.reset();
}

INSTANTIATE_TEST_SUITE_P(Kinds, BindingKindTest, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

class ContextTest : public ::testing::Test {
protected:
    void SetUp() override { g_tally = Tally{}; }
};

class IOther {
public:
    virtual ~IOther() = default;
};
// One concrete type behind two contracts, so a test can tell sharing by type from sharing by
// binding.
class Both : public IService, public IOther {
public:
    std::string Name() const override { return "both"; }
};

// AsSingle keeps one object for the concrete type, whichever contract is asked for; AsCached keeps
// one for its own binding.
TEST_F(ContextTest, SingleIsSharedAcrossContractsAndCachedIsNot) {
    di::Context context;
    context.Bind<IService>().To<Both>().AsSingle();
    context.Bind<IOther>().To<Both>().AsSingle();
    context.Bind<Both>().AsCached();
    // IOther sits at another offset inside Both: compare the objects, not the pointers.
    auto service = context.Resolve<IService>();
    auto other = context.Resolve<IOther>();
    EXPECT_EQ(dynamic_cast<Both*>(service.get()), dynamic_cast<Both*>(other.get()));
    // The cached binding names the same concrete type, yet must make a second Both instead of
    // taking over the single.
    EXPECT_NE(context.Resolve<Both>().get(), dynamic_cast<Both*>(service.get()));
}

TEST_F(ContextTest, IdsSelectBindingsAndSceneBindingsHideTheProjects) {
    di::Context project;
    project.Bind<IService>().WithId("http").To<Service>().FromInstance(std::make_shared<Service>("http")).AsCached();
    project.Bind<IService>().WithId("chat").To<Service>().FromInstance(std::make_shared<Service>("chat")).AsCached();
    // A context built with a parent pointer falls back to that parent for requests it has no
    // binding for.
    di::Context scene(&project);
    scene.Bind<IService>().WithId("chat").To<Service>().FromInstance(std::make_shared<Service>("scene chat"));
    // The scene binds only "chat", so "http" is answered by the project. The next two lines show
    // that hiding "chat" in the scene leaves the project's own binding as it was.
    EXPECT_EQ(scene.Resolve<IService>("http")->Name(), "http");
    EXPECT_EQ(scene.Resolve<IService>("chat")->Name(), "scene chat");
    EXPECT_EQ(project.Resolve<IService>("chat")->Name(), "chat");
    // A request without an id doesn't match bindings that have one, even though two are within
    // reach.
    EXPECT_EQ(scene.TryResolve<IService>(), nullptr);
}

TEST_F(ContextTest, ObjectsDieNewestFirstWithTheirContext) {
    {
        di::Context context;
        context.Bind<IService>().WithId("a").To<Service>().FromMethod([](di::Injector&) {
            return std::make_shared<Service>("a");
        }).AsSingle();
        // NonLazy makes "b" during Complete, while "a" waits for the request below. The order of
        // making is b, a, so the order of death is a, b, although "a" was bound first.
        context.Bind<Service>().FromMethod([](di::Injector&) { return std::make_shared<Service>("b"); }).AsCached().NonLazy();
        context.Complete();
        // "a" is made last: its single is keyed by the concrete type, shared with nothing here.
        context.Resolve<IService>("a");
    }
    EXPECT_EQ(g_tally.died, (std::vector<std::string>{"a", "b"}));
}

// A plain object that asks for a service and a named one.
class Consumer : public di::Injectable {
public:
    // Resolve raises an error when nothing matches, while TryResolve gives null; a consumer picks
    // between them for needed and optional services.
    void Inject(di::Injector& injector) override {
        service = injector.Resolve<IService>();
        named = injector.TryResolve<IService>("missing");
    }
    std::shared_ptr<IService> service;
    std::shared_ptr<IService> named;
};

TEST_F(ContextTest, InstantiateAndInjectHandOverDependencies) {
    di::Context project;
    project.Bind<IService>().To<Service>().AsSingle();
    di::Context scene(&project);
    // Instantiate makes the object and injects it, while Inject fills one that the caller already
    // owns, here on the stack. Both reach the project's single through the scene.
    auto made = scene.Instantiate<Consumer>();
    Consumer existing;
    scene.Inject(existing);
    ASSERT_NE(made->service, nullptr);
    EXPECT_EQ(made->service, existing.service);
    EXPECT_EQ(made->named, nullptr);
}

// The matchmaker bindings: a new matchmaker for each tile, of the kind the tile's type asks for.
class IMatchMaker {
public:
    virtual ~IMatchMaker() = default;
    virtual std::string Kind() const = 0;
};
class MatchMaker : public IMatchMaker {
public:
    std::string Kind() const override { return "ordinary"; }
};
class PlatoonMatchMaker : public IMatchMaker {
public:
    std::string Kind() const override { return "platoon"; }
};
class Tile : public di::Injectable {
public:
    // The request carries the type of the object being injected, so this one inherited line gets a
    // different matchmaker in each kind of tile.
    void Inject(di::Injector& injector) override { matchMaker = injector.Resolve<IMatchMaker>(); }
    std::shared_ptr<IMatchMaker> matchMaker;
};
class MapTile : public Tile {};
class NamedMapTile : public MapTile {};
class PlatoonTile : public Tile {};

// A conditional binding applies to its target type and to types derived from it, which is how
// NamedMapTile gets the matchmaker bound for MapTile.
TEST_F(ContextTest, ConditionalBindingsAnswerOnlyTheirTargets) {
    di::Context project;
    project.Bind<IMatchMaker>().To<MatchMaker>().AsTransient().WhenInjectedInto<MapTile>();
    project.Bind<IMatchMaker>().To<PlatoonMatchMaker>().AsTransient().WhenInjectedInto<PlatoonTile>();
    di::Context scene(&project);

    auto a = scene.Instantiate<MapTile>();
    auto b = scene.Instantiate<NamedMapTile>();
    auto platoon = scene.Instantiate<PlatoonTile>();
    EXPECT_EQ(a->matchMaker->Kind(), "ordinary");
    EXPECT_EQ(b->matchMaker->Kind(), "ordinary");
    // Transient bindings make a new object for each injection, so two tiles don't share one.
    EXPECT_NE(a->matchMaker, b->matchMaker);
    EXPECT_EQ(platoon->matchMaker->Kind(), "platoon");
    // Tile is the base of both targets but is neither of them, so no binding answers and its
    // Resolve raises the error.
    EXPECT_THROW(scene.Instantiate<Tile>(), di::ResolveError);
    // Asked directly, with no object being injected, neither condition can hold.
    EXPECT_EQ(scene.TryResolve<IMatchMaker>(), nullptr);
}

// The battle installer: handed its matchmaker by the loader's extra bindings, it serves that
// same object to every battle service.
class BattleInstaller : public di::Installer {
public:
    void Inject(di::Injector& injector) override { matchMaker = injector.TryResolve<IMatchMaker>(); }
    // Relies on Inject having run first. With no matchmaker handed over it binds nothing, so later
    // requests find none instead of a null object.
    void InstallBindings(di::Context& context) override {
        if (matchMaker) {
            context.Bind<IMatchMaker>().FromInstance(matchMaker).AsCached();
        }
    }
    std::shared_ptr<IMatchMaker> matchMaker;
};

TEST_F(ContextTest, ExtraBindingsReachTheSceneInstallerOnly) {
    di::Context project;
    project.Complete();
    auto chosen = std::make_shared<PlatoonMatchMaker>();
    BattleInstaller installer;
    auto scene = di::Context::CreateScene(project, [&](di::Context& c) {
        // The condition keeps this binding out of ordinary requests. Without it, it would stand
        // beside the one the installer adds for the same contract, and a plain request would have
        // two candidates.
        c.Bind<IMatchMaker>().FromInstance(chosen).WhenInjectedInto<BattleInstaller>();
    });
    scene->Install(installer);
    scene->Complete();
    EXPECT_EQ(installer.matchMaker, chosen);
    // Answered by the installer's own binding, since the extra one answers only the installer.
    EXPECT_EQ(scene->Resolve<IMatchMaker>(), chosen);

    BattleInstaller empty;
    auto bare = di::Context::CreateScene(project, nullptr);
    bare->Install(empty);
    EXPECT_EQ(empty.matchMaker, nullptr);
    EXPECT_EQ(bare->TryResolve<IMatchMaker>(), nullptr);
}

// Needs itself through its own binding.
class Loop : public di::Injectable {
public:
    // Making the object needs the object itself, so the container has to notice the request
    // already under way instead of recursing without end.
    void Inject(di::Injector& injector) override { self = injector.Resolve<Loop>(); }
    std::shared_ptr<Loop> self;
};

TEST_F(ContextTest, RequestsThatCannotBeAnsweredRaiseResolveError) {
    struct Case {
        const char* name;
        std::function<void(di::Context&)> bind;
        std::function<void(di::Context&)> ask;
        // Text that must appear in the error message, so that a case can't pass on some other
        // resolve error.
        const char* fragment;
    };
    const Case cases[] = {
        {"nothing bound", [](di::Context&) {}, [](di::Context& c) { c.Resolve<IService>("http"); },
         "IService with id \"http\""},
        {"two bindings",
         [](di::Context& c) {
             c.Bind<IService>().To<Service>();
             c.Bind<IService>().To<Both>();
         },
         [](di::Context& c) { c.Resolve<IService>(); }, "More than one binding"},
        {"no source", [](di::Context& c) { c.Bind<IService>().AsSingle(); }, [](di::Context& c) { c.Resolve<IService>(); },
         "no way to make"},
        {"made nothing",
         [](di::Context& c) { c.Bind<IService>().To<Service>().FromMethod([](di::Injector&) { return nullptr; }); },
         [](di::Context& c) { c.Resolve<IService>(); }, "made nothing"},
        {"cycle", [](di::Context& c) { c.Bind<Loop>().AsSingle(); }, [](di::Context& c) { c.Resolve<Loop>(); },
         "Circular dependency"},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        di::Context context;
        item.bind(context);
        try {
            item.ask(context);
            // Reached only when the request succeeds. An exception of another type isn't caught
            // here and fails the test by itself.
            ADD_FAILURE() << "no error";
        } catch (const di::ResolveError& error) {
            EXPECT_NE(std::string(error.what()).find(item.fragment), std::string::npos) << error.what();
        }
    }
}

TEST_F(ContextTest, AFailedSingleCanBeMadeOnALaterRequest) {
    di::Context context;
    bool fail = true;
    // Captures `fail` by reference, so clearing the flag later changes what the same binding does.
    context.Bind<IService>().To<Service>().FromMethod([&](di::Injector&) -> std::shared_ptr<Service> {
        if (fail) {
            throw std::runtime_error("not yet");
        }
        return std::make_shared<Service>();
    }).AsSingle();
    EXPECT_THROW(context.Resolve<IService>(), std::runtime_error);
    fail = false;
    // The failed attempt must leave neither an empty single nor a mark of being under way, or this
    // second request could not succeed.
    EXPECT_NE(context.Resolve<IService>(), nullptr);
}

}  // namespace
