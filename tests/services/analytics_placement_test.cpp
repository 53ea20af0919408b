// The loading scene's start-up makes the analytics and services objects once a run.
#include <filesystem>

#include <gtest/gtest.h>

#include "platform/engine/application.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "src/installers/links_installer.h"
#include "src/startup/asset_bundle_manager.h"
#include "tests/testing/engine_fixture.h"
#include "tests/testing/placed_components.h"

namespace {

// Each case starts with the bundles already open, so the loading scene's start-up does not have to
// wait for them. The bundle object is marked to survive scene loads, because both cases' scene
// loads would otherwise drop it.
class AnalyticsPlacement : public kr_test::EngineTest {
protected:
    AnalyticsPlacement() {
        engine::Application::SetStreamingAssetsPath(std::filesystem::path(KR_SOURCE_DIR) / "content");
        LinksInstaller::Install();
        // A run past its bundles' opening, which the start-up waits for before it makes them.
        engine::DontDestroyOnLoad(engine::GameObject::Create("Bundles"));
        engine::GameObject::Find("Bundles")->AddComponent<AssetBundleManager>();
        AssetBundleManager::Initialize();
    }

    // Takes a new snapshot on every call, so no component pointer is kept across a scene load. A
    // multimap holds one entry per component, which lets a duplicate show up as a count of 2.
    std::multimap<std::string, engine::Component*> Placed() {
        return kr_test::PlacedComponents(engine::AllRootObjects());
    }
};

TEST_F(AnalyticsPlacement, StartUpMakesEachAnalyticsComponentOnceForTheRun) {
    constexpr const char* kPlaced[] = {"AnalyticsWrapper",      "MetricsWrapper",  "AnalyticsDispatcher",
                                       "AttributionDispatcher", "ServiceSettings", "AttributionImpl"};
    engine::SceneManager::LoadScene("LoadingScene");
    Frames(10);
    for (const char* type : kPlaced) EXPECT_EQ(Placed().count(type), 1u) << type;
    // The objects of the first visit are still alive here, so a start-up that made them again
    // would count 2.
    engine::SceneManager::LoadScene("LoadingScene");
    Frames(10);
    for (const char* type : kPlaced) EXPECT_EQ(Placed().count(type), 1u) << type << " after a second visit";
}

}  // namespace
