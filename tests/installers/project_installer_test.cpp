/*
 * Checks what the project-wide container hands out once ProjectInstaller has filled it: services
 * that exist from the start, factories shared by whoever resolves them, and match makers made anew
 * for each map tile. The fixture installs and completes a container before each test body, so the
 * tests look at a finished container and add no bindings. Pointer identity is the main tool: equal
 * pointers from two resolves show one shared instance, different ones on two tiles show a new
 * instance per tile.
 */
#include "src/installers/project_installer.h"

#include <gtest/gtest.h>

#include "platform/di/context.h"
#include "platform/engine/game_object.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_manager.h"
#include "src/battle/map_selector.h"
#include "src/battle/match_maker.h"
#include "src/battle/platoon_match_maker.h"
#include "src/battle/random_map_selector_item.h"
#include "src/core/dispatcher.h"
#include "src/friends/platoon_creation_map_selector_item.h"
#include "src/friends/platoon_map_selector_item.h"
#include "src/friends/platoons_controller.h"
#include "src/server/manager.h"
#include "src/server/request.h"
#include "src/server/response.h"
#include "src/startup/asset_bundle_manager.h"
#include "tests/testing/engine_fixture.h"

namespace {

class ProjectInstallerTest : public kr_test::EngineTest {
protected:
    // The root comes first, so whatever is loaded during installation is looked up under it, and
    // Complete follows Install because it finishes the bindings made there. The path is joined at
    // compile time, which needs KR_SOURCE_DIR to be a string literal.
    ProjectInstallerTest() {
        engine::Resources::SetRoot(KR_SOURCE_DIR "/content/resources");
        project.Install(installer);
        project.Complete();
    }

    // Declared before the container, so it is destroyed after it. It stays a member because a test
    // compares its leaguesSettings with what the container resolves.
    KR::DI::ProjectInstaller installer;
    di::Context project;
};

TEST_F(ProjectInstallerTest, MakesOneDispatcherAndTheStartUpServicesAtOnce) {
    // Read before the first Resolve, so a dispatcher found here was not made by a resolve in this
    // test.
    ASSERT_NE(Dispatcher::instance(), nullptr);
    EXPECT_EQ(project.Resolve<Dispatcher>().get(), Dispatcher::instance());
    EXPECT_EQ(project.Resolve<Dispatcher>(), project.Resolve<Dispatcher>());
    EXPECT_EQ(engine::FindObjectsOfType<Dispatcher>(true).size(), 1u);
    EXPECT_EQ(engine::FindObjectsOfType<PlatoonsController>(true).size(), 1u);
    // Asserted, because the next line takes element 0 of the same search.
    ASSERT_EQ(engine::FindObjectsOfType<Http::Manager>(true).size(), 1u);
    EXPECT_EQ(engine::FindObjectsOfType<Http::Manager>(true)[0]->gameObject()->name(), "HTTP Manager");
    EXPECT_EQ(project.Resolve<KR::Models::Leagues::Settings>(), installer.leaguesSettings);
}

TEST_F(ProjectInstallerTest, GameServerClientHasItsManagerAndBothFactories) {
    const auto manager = project.TryResolve<Http::Manager>();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager.get(), Http::Manager::Instance());
    EXPECT_EQ(manager->gameObject()->name(), "HTTP Manager");

    const auto requests = project.TryResolve<Http::Request::Factory>();
    const auto responses = project.TryResolve<Http::Response::Factory>();
    ASSERT_NE(requests, nullptr);
    ASSERT_NE(responses, nullptr);
    // A second resolve gives the same pointer, so a factory is shared and not made per resolve.
    EXPECT_EQ(project.Resolve<Http::Request::Factory>(), requests);
    EXPECT_EQ(project.Resolve<Http::Response::Factory>(), responses);
    const auto request = requests->Create("http://localhost/player/login");
    EXPECT_EQ(request->Url(), "http://localhost/player/login");
    const auto response = responses->Create(*request);
    EXPECT_TRUE(response->HaveErrors()) << "made from a request never sent";
    EXPECT_EQ(response->error(), "The request was never sent");
}

TEST_F(ProjectInstallerTest, TheBundleManagerMakesItsSceneLoadsThroughTheFactory) {
    const auto factory = project.TryResolve<AssetBundleLoadLevelOperation::Factory>();
    ASSERT_NE(factory, nullptr);
    EXPECT_EQ(project.Resolve<AssetBundleLoadLevelOperation::Factory>(), factory);
    EXPECT_NE(project.TryResolve<AssetBundleManager>(), nullptr);
}

// Two random tiles sit on one object to show that the new match maker is per component, not per
// object or per type. dynamic_pointer_cast gives null for an empty pointer as well as for another
// class, so each cast checks both that injection happened and that it chose the right kind.
TEST_F(ProjectInstallerTest, EveryMapTileGetsANewMatchMakerOfItsKind) {
    engine::GameObject* tiles = engine::GameObject::Create("Tiles");
    auto* random1 = tiles->AddComponent<RandomMapSelectorItem>();
    auto* random2 = tiles->AddComponent<RandomMapSelectorItem>();
    auto* map = tiles->AddComponent<MapSelector>();
    auto* platoon = tiles->AddComponent<PlatoonMapSelectorItem>();
    auto* creation = tiles->AddComponent<PlatoonCreationMapSelectorItem>();
    project.InjectGameObject(*tiles);
    EXPECT_NE(std::dynamic_pointer_cast<MatchMaker>(random1->matchMaker), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<MatchMaker>(map->matchMaker), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<PlatoonMatchMaker>(platoon->matchMaker), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<PlatoonMatchMaker>(creation->matchMaker), nullptr);
    EXPECT_NE(random1->matchMaker, random2->matchMaker);
    EXPECT_NE(platoon->matchMaker, creation->matchMaker);
    // The answer depends on who asks: a request made straight to the container comes from no tile
    // and gets null.
    EXPECT_EQ(project.TryResolve<IMatchMaker>(), nullptr) << "only map tiles are answered";
}

}  // namespace
