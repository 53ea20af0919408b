// The loading scene's first pass against a content server on loopback: the long-lived objects it
// makes from the title's bundles, and the pass up to the first profile save against a game server.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/application.h"
#include "platform/engine/game_object.h"
#include "platform/engine/prefs.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_manager.h"
#include "platform/ui/sprite_collection.h"
#include "src/core/dispatcher.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/data/records/pattern_data.h"
#include "src/data/records/pattern_entity.h"
#include "src/gui/pages/message_box.h"
#include "src/server/manager.h"
#include "src/server/server.h"
#include "src/startup/asset_bundle_manager.h"
#include "src/startup/asset_bundle_utility.h"
#include "src/startup/atlases_manager.h"
#include "src/startup/loading.h"
#include "src/startup/localization_overrides_link.h"
#include "src/startup/localizer.h"
#include "src/startup/startup_services_link.h"
#include "tests/startup/bundle_tree.h"
#include "tests/startup/content_server_test.h"
#include "tools/devserver/content_server.h"

namespace {

namespace fs = std::filesystem;

const fs::path kContentSource = fs::path(KR_SOURCE_DIR) / "content";

class LoadingStartUpTest : public kr_test::ContentServerTest {
protected:
    void SetUp() override {
        const fs::path content = dataDir / "content";
        fs::create_directories(content / "ugrastan");
        fs::copy(kContentSource / "ugrastan" / "other", content / "ugrastan" / "other");
        AddContent(content);
        kr_test::PackOrFail(content, dataDir / "served" / "ugrastan" / "1.0.0" / Utility::GetPlatformName());
        fs::create_directories(dataDir / "scenes");
        fs::copy_file(kContentSource / "scenes" / "LoadingScene.json", dataDir / "scenes" / "LoadingScene.json");
        for (const char* scene : {"scnh_test", "scnb_test"}) {
            kr_test::WriteTextFile(dataDir.Path(), std::string("scenes/") + scene + ".json", R"({ "objects": [] })");
        }
        engine::Application::SetStreamingAssetsPath(dataDir.Path().string());
        engine::Resources::SetRoot(kContentSource / "resources");
        StartContentServer();
        Loading::contentHost = server->url();
        // The project context's manager in the client.
        engine::GameObject* bundles = engine::GameObject::Create("Bundles");
        bundles->AddComponent<AssetBundleManager>();
        engine::DontDestroyOnLoad(bundles);
    }
    // Bundle folders to serve besides the title's "other".
    virtual void AddContent(const fs::path& content) { (void)content; }
};

bool TexturesLoaded(AtlasId id) {
    const auto atlas = AtlasesManager::GetAtlasDataById(id);
    return atlas != nullptr && atlas->texturesLoaded();
}

TEST_F(LoadingStartUpTest, TheFirstPassMakesTheAtlasManagerWhoseTexturesFollowTheLocation) {
    engine::SceneManager::LoadScene("LoadingScene");
    ASSERT_TRUE(Pump([] { return AtlasesManager::Instance() != nullptr; }));
    EXPECT_EQ(server->content()->Requests("ugrastan/1.0.0/" + Utility::GetPlatformName() + "/ugrastan/other"), 1);
    // The attribution object comes after the bundle's holders, last before the scene loads.
    EXPECT_EQ(engine::GameObject::Find(Loading::kAttributionCallbacksName), nullptr);
    EXPECT_TRUE(Pump([] { return engine::GameObject::Find(Loading::kAttributionCallbacksName) != nullptr; }));

    engine::SceneManager::LoadScene("scnh_test");
    EXPECT_TRUE(TexturesLoaded(AtlasId::HangarGui));
    engine::SceneManager::LoadScene("scnb_test");
    EXPECT_FALSE(TexturesLoaded(AtlasId::HangarGui));
    EXPECT_TRUE(TexturesLoaded(AtlasId::BattleGui));
    EXPECT_TRUE(TexturesLoaded(AtlasId::Universal));
}

// The content server as the title's one game server too, the loading scene with its game data
// signing with the server's key, and no profile server link: the program's save cannot be sent.
// The title's "patterns" bundle holds Pattern_3, Pattern_1, Pattern_x (no id), Pattern_99 (no
// catalogue record) and Pattern_2; the catalogue puts 3 before 2 before 1.
class LoadingFirstPassTest : public LoadingStartUpTest {
protected:
    void AddContent(const fs::path& content) override {
        fs::create_directories(content / "common");
        fs::copy(kContentSource / "common" / "localization", content / "common" / "localization");
        for (const char* name : {"Pattern_3", "Pattern_1", "Pattern_x", "Pattern_99", "Pattern_2"}) {
            kr_test::WriteTextFile(content, std::string("ugrastan/patterns/") + name + ".asset.json",
                                   R"({ "type": "PatternEntity", "fields": {} })");
        }
        kr_test::WriteTextFile(content, "ugrastan/patterns/bundle.json", "{}");
    }
    void SetUp() override {
        LoadingStartUpTest::SetUp();
        prefs = std::make_unique<engine::Prefs>(dataDir / "prefs");
        const fs::path table = dataDir / "servers.json";
        std::ofstream(table) << R"([{"title": "Ugrastan", "interface": 8, "servers": [)"
                             << R"({"region": "Europe", "protocol": "http", "domain": ")" << server->domain()
                             << R"(", "netPostfix": "e"}]}])";
        ASSERT_TRUE(Http::ServerTable::Load(table));
        // The project context's HTTP manager in the client.
        engine::GameObject* http = engine::GameObject::Create("HTTP Manager");
        http->AddComponent<Http::Manager>();
        engine::DontDestroyOnLoad(http);
        UpwardLink<StartupServices>::Install(&startupServices);
        UpwardLink<LocalizationOverrides>::Install(&localizationOverrides);
        MessageBox::shown += {this, &LoadingFirstPassTest::OnShown};
    }
    void TearDown() override {
        MessageBox::shown -= {this, &LoadingFirstPassTest::OnShown};
        UpwardLink<StartupServices>::Install(nullptr);
        UpwardLink<LocalizationOverrides>::Install(nullptr);
        LoadingStartUpTest::TearDown();
    }
    void OnShown(const MessageBox::Data& data) { shown.push_back(data); }

    // Opens the loading scene as the client does and runs it until a message is shown, within
    // ten seconds of real time.
    bool RunFirstPassToItsMessage() {
        engine::SceneManager::LoadScene("LoadingScene");
        GameData::instance()->AuthenticationKey = std::string(kKey);
        Dispatcher::SendLocalEvent(EventId::AfterWebPlatformDefined);
        return Pump([this] { return !shown.empty(); }, std::chrono::seconds(10));
    }

    std::unique_ptr<engine::Prefs> prefs;
    StartupServicesLink startupServices;
    LocalizationOverridesLink localizationOverrides;
    std::vector<MessageBox::Data> shown;
};

TEST_F(LoadingFirstPassTest, ARefusedSaveEndsTheStartUpWithItsCriticalMessage) {
    ASSERT_TRUE(RunFirstPassToItsMessage());
    EXPECT_TRUE(GameData::ServerDataReceived());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].type, MessageBox::Type::Critical);
    EXPECT_EQ(shown[0].text, "Server data error");
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "LoadingScene");
}

// The options name the translations' stamp; the game server's texts of the language replace the
// bundle's before the start-up goes on.
TEST_F(LoadingFirstPassTest, TheServersTranslationsOfTheOptionsStampReplaceTheBundlesTexts) {
    ASSERT_TRUE(RunFirstPassToItsMessage());
    ASSERT_EQ(GameData::localizationStamp, "20240315-1");
    ASSERT_EQ(Localizer::Language(), Localizer::LocalizationLanguage::English);
    std::vector<std::string> asked;
    for (const auto& request : server->ReceivedRequests()) {
        if (request.path.rfind("/translations/", 0) == 0) asked.push_back(request.path);
    }
    EXPECT_EQ(asked, std::vector<std::string>{"/translations/20240315-1/client.en.json"});
    const std::string place[] = {"1"};
    EXPECT_EQ(Localizer::GetText("lblAwardAfterBattle", place), "Place 1! Well fought.");
    EXPECT_EQ(Localizer::GetText("lblDownloading"), "Loading...") << "a text the server leaves is the bundle's";
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Log, "Load localization for English"));
}

TEST_F(LoadingFirstPassTest, ThePatternsOfTheBundleSkipThoseWithoutIdOrRecordAndSortByPosition) {
    ASSERT_TRUE(RunFirstPassToItsMessage());
    std::vector<std::int32_t> entities;
    for (const auto& [id, entity] : GameData::patternEntities) {
        entities.push_back(id);
        EXPECT_EQ(entity->Id, id);
    }
    EXPECT_EQ(entities, (std::vector<std::int32_t>{1, 2, 3}));
    std::vector<std::int32_t> sorted;
    for (const auto& pattern : GameData::patternsSortedByPosition) sorted.push_back(pattern->Id());
    EXPECT_EQ(sorted, (std::vector<std::int32_t>{3, 2, 1}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "cant parse id of pattern from bundles: Pattern_x"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "GameData.patternInfos doesnt contain pattern with id <99>. Skip it!"));
}

}  // namespace
