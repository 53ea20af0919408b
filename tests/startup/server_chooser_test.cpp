#include "src/startup/server_chooser.h"

#include <filesystem>
#include <fstream>
#include <optional>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/object_template.h"
#include "platform/engine/prefs.h"
#include "platform/engine/resources.h"
#include "platform/net/network.h"
#include "src/core/dispatcher.h"
#include "src/gui/containers/factory.h"
#include "src/gui/containers/i_item.h"
#include "src/server/manager.h"
#include "src/startup/kroval_splash_screen.h"
#include "src/startup/localizer.h"
#include "src/startup/server_chooser_button.h"
#include "tests/testing/engine_fixture.h"

namespace {

using Kroval::Loading::ServerChooser;

// The loading scene's pieces the chooser waits for (texts, overlay, HTTP manager), two servers of
// the title on closed loopback ports, and the chooser with its window and row factory.
class ServerChooserTest : public kr_test::EngineTest {
protected:
    ServerChooserTest() {
        const std::filesystem::path table = dataDir / "servers.json";
        std::ofstream(table) << R"([{"title": "Ugrastan", "interface": 8, "servers": [)"
                             << R"({"region": "Europe", "protocol": "https", "domain": "localhost:1", "netPostfix": "e"},)"
                             << R"({"region": "Asia", "protocol": "https", "domain": "localhost:2", "netPostfix": "a"}]}])";
        EXPECT_TRUE(Http::ServerTable::Load(table));
        prefs.emplace(dataDir.Path());
        net::Network::SetOfflineMode(true);
        Localizer::Load({});
        engine::GameObject::Create("Splash")->AddComponent<KrovalSplashScreen>();
        engine::GameObject::Create("HTTP Manager")->AddComponent<Http::Manager>();
        Dispatcher::Subscribe(EventId::ProfileServerChoosed,
                              Dispatcher::EventSubscribeHandler([this](EventId, EventInfo*) { ++announced; }),
                              Dispatcher::NORMAL_PRIORITY);
    }
    ~ServerChooserTest() override { net::Network::Reset(); }

    // Builds the chooser inactive so its window is wired before it wakes, then lets the loading
    // scene tell it the web platform is ready.
    void OpenChooser() {
        engine::GameObject* root = engine::GameObject::Create("ServerChooser");
        root->SetActive(false);
        chooser = root->AddComponent<ServerChooser>();
        window = engine::GameObject::Create("Window");
        window->transform()->SetParent(root->transform(), false);
        factory = engine::GameObject::Create("Rows")->AddComponent<Factory>();
        factory->transform()->SetParent(window->transform(), false);
        engine::Resources::SetRoot(std::filesystem::path(KR_SOURCE_DIR) / "content" / "resources");
        factory->prefab = engine::Resources::Load<engine::ObjectTemplate>("Ugrastan/GUIPrefabs/Loading/ChooseServerButtonUG");
        ASSERT_NE(factory->prefab, nullptr);
        factory->itemsParent = factory->transform();
        factory->cols = 1;
        chooser->wrapper = window;
        chooser->factory = factory;
        root->SetActive(true);
        Dispatcher::SendLocalEvent(EventId::AfterWebPlatformDefined);
        Frames(3);
        ASSERT_TRUE(chooser->IsStartInitExecuted());
    }

    std::optional<engine::Prefs> prefs;
    ServerChooser* chooser = nullptr;
    engine::GameObject* window = nullptr;
    Factory* factory = nullptr;
    int announced = 0;
};

TEST_F(ServerChooserTest, StoredServerIsChosenWithoutTheWindow) {
    prefs->SetInt(ServerChooser::PREFS_KEY, static_cast<int>(WorldRegion::Asia));
    OpenChooser();
    EXPECT_EQ(announced, 1);
    EXPECT_FALSE(window->activeSelf());
    EXPECT_TRUE(factory->Items().empty());
    ASSERT_NE(ServerChooser::CurrentServer(), nullptr);
    EXPECT_EQ(ServerChooser::CurrentServer()->region, WorldRegion::Asia);  // the stored one, not the first
    EXPECT_EQ(Http::Manager::Server(), "localhost:2");
}

TEST_F(ServerChooserTest, WithoutAUsableStoredServerTheWindowOffersEveryServer) {
    struct Case {
        const char* name;
        std::optional<int> stored;
    };
    for (const Case c : {Case{"nothing stored", std::nullopt}, Case{"a region without a server", static_cast<int>(WorldRegion::Debug)}}) {
        if (c.stored) prefs->SetInt(ServerChooser::PREFS_KEY, *c.stored);
        OpenChooser();
        EXPECT_EQ(announced, 0) << c.name;
        EXPECT_TRUE(window->activeSelf()) << c.name;
        ASSERT_EQ(factory->Items().size(), 2u) << c.name;
        EXPECT_EQ(factory->Items()[0]->GetUniqId(), "Europe") << c.name;
        EXPECT_EQ(factory->Items()[1]->GetUniqId(), "Asia") << c.name;
        engine::Object::DestroyImmediate(chooser->gameObject());
    }
}

TEST_F(ServerChooserTest, ARowClickedIsStoredSoTheNextStartSkipsTheWindow) {
    OpenChooser();
    ASSERT_EQ(factory->Items().size(), 2u);
    dynamic_cast<ChooseServerButton*>(factory->Items()[1].Get())->OnClick();
    EXPECT_EQ(announced, 1);
    EXPECT_FALSE(window->activeSelf());
    EXPECT_EQ(prefs->GetInt(ServerChooser::PREFS_KEY, -1), static_cast<int>(WorldRegion::Asia));
}

}  // namespace
