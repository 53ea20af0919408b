// The loading scene's first pass against a content server on loopback: the long-lived objects it
// makes from the title's bundles.
#include <filesystem>

#include <gtest/gtest.h>

#include "platform/engine/application.h"
#include "platform/engine/game_object.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_manager.h"
#include "platform/ui/sprite_collection.h"
#include "src/startup/asset_bundle_manager.h"
#include "src/startup/asset_bundle_utility.h"
#include "src/startup/atlases_manager.h"
#include "src/startup/loading.h"
#include "tests/startup/bundle_tree.h"
#include "tests/startup/content_server_test.h"
#include "tools/devserver/content_server.h"

namespace {

namespace fs = std::filesystem;

class LoadingStartUpTest : public kr_test::ContentServerTest {
protected:
    void SetUp() override {
        const fs::path source = fs::path(KR_SOURCE_DIR) / "content";
        const fs::path content = dataDir / "content";
        fs::create_directories(content / "ugrastan");
        fs::copy(source / "ugrastan" / "other", content / "ugrastan" / "other");
        kr_test::PackOrFail(content, dataDir / "served" / "ugrastan" / "1.0.0" / Utility::GetPlatformName());
        fs::create_directories(dataDir / "scenes");
        fs::copy_file(source / "scenes" / "LoadingScene.json", dataDir / "scenes" / "LoadingScene.json");
        for (const char* scene : {"scnh_test", "scnb_test"}) {
            kr_test::WriteTextFile(dataDir.Path(), std::string("scenes/") + scene + ".json", R"({ "objects": [] })");
        }
        engine::Application::SetStreamingAssetsPath(dataDir.Path().string());
        engine::Resources::SetRoot(source / "resources");
        StartContentServer();
        Loading::contentHost = server->url();
        // The project context's manager in the client.
        engine::GameObject* bundles = engine::GameObject::Create("Bundles");
        bundles->AddComponent<AssetBundleManager>();
        engine::DontDestroyOnLoad(bundles);
    }
};

bool TexturesLoaded(AtlasId id) {
    const auto atlas = AtlasesManager::GetAtlasDataById(id);
    return atlas != nullptr && atlas->texturesLoaded();
}

TEST_F(LoadingStartUpTest, TheFirstPassMakesTheAtlasManagerWhoseTexturesFollowTheLocation) {
    engine::SceneManager::LoadScene("LoadingScene");
    ASSERT_TRUE(Pump([] { return AtlasesManager::Instance() != nullptr; }));
    EXPECT_EQ(server->content()->Requests("ugrastan/1.0.0/" + Utility::GetPlatformName() + "/ugrastan/other"), 1);

    engine::SceneManager::LoadScene("scnh_test");
    EXPECT_TRUE(TexturesLoaded(AtlasId::HangarGui));
    engine::SceneManager::LoadScene("scnb_test");
    EXPECT_FALSE(TexturesLoaded(AtlasId::HangarGui));
    EXPECT_TRUE(TexturesLoaded(AtlasId::BattleGui));
    EXPECT_TRUE(TexturesLoaded(AtlasId::Universal));
}

}  // namespace
