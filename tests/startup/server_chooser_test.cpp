/*
 * Starts the server chooser against a small server table and checks which server becomes current,
 * whether its window stays open and how often the choice is announced. The fixture's constructor
 * prepares the table, the preferences and the scene objects. OpenChooser then builds the window
 * and runs the frames in which the chooser decides. A test must therefore write its stored values
 * or swap the table before that call, and reads the outcome from the static current server, the
 * event counter, the preferences and the factory's rows afterwards.
 */
#include "src/startup/server_chooser.h"

#include <filesystem>
#include <fstream>
#include <optional>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/prefs.h"
#include "platform/net/network.h"
#include "src/core/dispatcher.h"
#include "src/gui/containers/factory.h"
#include "src/gui/containers/i_item.h"
#include "src/server/manager.h"
#include "src/startup/kroval_splash_screen.h"
#include "src/startup/localizer.h"
#include "src/startup/server_chooser_button.h"
#include "tests/startup/chooser_window.h"
#include "tests/testing/engine_fixture.h"

namespace {

using Kroval::Loading::ServerChooser;

// The loading scene's pieces the chooser waits for (texts, overlay, HTTP manager), two servers of
// the title on closed loopback ports, and the chooser with its window and row factory.
class ServerChooserTest : public kr_test::EngineTest {
protected:
    // Checks with EXPECT here because the ASSERT macros return from the function, which a
    // constructor does not allow.
    ServerChooserTest() {
        const std::filesystem::path table = dataDir / "servers.json";
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before Load opens it.
        std::ofstream(table) << R"([{"title": "Ugrastan", "interface": 8, "servers": [)"
                             << R"({"region": "Europe", "protocol": "https", "domain": "localhost:1", "netPostfix": "e"},)"
                             << R"({"region": "Asia", "protocol": "https", "domain": "localhost:2", "netPostfix": "a"}]}])";
        EXPECT_TRUE(Http::ServerTable::Load(table));
        prefs.emplace(dataDir.Path());
        net::Network::SetOfflineMode(true);
        Localizer::Load({});
        engine::GameObject::Create("Splash")->AddComponent<KrovalSplashScreen>();
        engine::GameObject::Create("HTTP Manager")->AddComponent<Http::Manager>();
        Dispatcher::Subscribe(EventId::ProfileServerChoosed, onChoice, Dispatcher::NORMAL_PRIORITY);
    }
    // The handler captures this fixture, so it has to leave the dispatcher before the counter it
    // increments is gone.
    ~ServerChooserTest() override {
        Dispatcher::Unsubscribe(EventId::ProfileServerChoosed, onChoice);
        net::Network::Reset();
    }

    // Returns void because a failing ASSERT leaves the function with a plain return.
    void OpenChooser() {
        const kr_test::ChooserWindow made = kr_test::OpenChooserWindow();
        ASSERT_NE(made.chooser, nullptr);
        chooser = made.chooser;
        window = made.window;
        factory = made.factory;
        Frames(3);
        ASSERT_TRUE(chooser->IsStartInitExecuted());
    }

    std::optional<engine::Prefs> prefs;
    // These three refer to the latest window made; each OpenChooser overwrites them.
    ServerChooser* chooser = nullptr;
    engine::GameObject* window = nullptr;
    Factory* factory = nullptr;
    int announced = 0;
    // Kept as a member so that Subscribe and Unsubscribe are given the same handler object.
    const Dispatcher::EventSubscribeHandler onChoice{[this](EventId, EventInfo*) { ++announced; }};
};

TEST_F(ServerChooserTest, StoredServerIsChosenWithoutTheWindow) {
    prefs->SetInt(ServerChooser::PREFS_KEY, static_cast<int>(WorldRegion::Asia));
    OpenChooser();
    EXPECT_EQ(announced, 1);
    EXPECT_FALSE(window->activeSelf());
    // No rows were made either: the decision falls before the window is filled.
    EXPECT_TRUE(factory->Items().empty());
    ASSERT_NE(ServerChooser::CurrentServer(), nullptr);
    EXPECT_EQ(ServerChooser::CurrentServer()->region, WorldRegion::Asia);  // the stored one, not the first
    EXPECT_EQ(Http::Manager::Server(), "localhost:2");
}

// The case with nothing stored has to come first, since the loop never removes the key that the
// second case writes.
TEST_F(ServerChooserTest, WithoutAUsableStoredServerTheWindowOffersEveryServer) {
    struct Case {
        const char* name;
        std::optional<int> stored;
    };
    for (const Case c : {Case{"nothing stored", std::nullopt}, Case{"a region without a server", static_cast<int>(WorldRegion::Debug)}}) {
        if (c.stored) prefs->SetInt(ServerChooser::PREFS_KEY, *c.stored);
        OpenChooser();
        // The counter is not reset between rounds, so zero in the second round also covers the
        // first.
        EXPECT_EQ(announced, 0) << c.name;
        EXPECT_TRUE(window->activeSelf()) << c.name;
        ASSERT_EQ(factory->Items().size(), 2u) << c.name;
        EXPECT_EQ(factory->Items()[0]->GetUniqId(), "Europe") << c.name;
        EXPECT_EQ(factory->Items()[1]->GetUniqId(), "Asia") << c.name;
        // Removes this round's chooser at once, without waiting for a frame, so that the next
        // OpenChooser does not start beside it.
        engine::Object::DestroyImmediate(chooser->gameObject());
    }
}

TEST_F(ServerChooserTest, ARowClickedIsStoredSoTheNextStartSkipsTheWindow) {
    OpenChooser();
    ASSERT_EQ(factory->Items().size(), 2u);
    // Rows follow the order of the table, so index 1 is Asia. The factory hands out the item
    // interface, hence the cast to reach the click.
    dynamic_cast<ChooseServerButton*>(factory->Items()[1].Get())->OnClick();
    EXPECT_EQ(announced, 1);
    EXPECT_FALSE(window->activeSelf());
    EXPECT_EQ(prefs->GetInt(ServerChooser::PREFS_KEY, -1), static_cast<int>(WorldRegion::Asia));
}

TEST_F(ServerChooserTest, TheLegacyDeviceIdMovesToEuropeWhichIsThenChosen) {
    // Written before the chooser starts, because the move happens during its start. The id
    // "device-7" ends under "GUID_Europe", the old key disappears, and Europe becomes the stored
    // region, so the window is not needed.
    prefs->SetString(ServerChooser::kLegacyGuidKey, "device-7");
    OpenChooser();
    EXPECT_FALSE(prefs->HasKey(ServerChooser::kLegacyGuidKey));
    EXPECT_EQ(prefs->GetString("GUID_Europe", ""), "device-7");
    EXPECT_EQ(prefs->GetInt(ServerChooser::PREFS_KEY, -1), static_cast<int>(WorldRegion::Europe));
    EXPECT_EQ(announced, 1);
    EXPECT_FALSE(window->activeSelf());
    ASSERT_NE(ServerChooser::CurrentServer(), nullptr);
    EXPECT_EQ(ServerChooser::CurrentServer()->region, WorldRegion::Europe);
}

TEST_F(ServerChooserTest, TheOnlyServerIsChosenWhateverRegionIsStored) {
    const std::filesystem::path table = dataDir / "one-server.json";
    std::ofstream(table) << R"([{"title": "Ugrastan", "interface": 8, "servers": [)"
                         << R"({"region": "Asia", "protocol": "https", "domain": "localhost:2", "netPostfix": "a"}]}])";
    // This second load takes the place of the constructor's table, leaving Asia as the sole entry.
    ASSERT_TRUE(Http::ServerTable::Load(table));
    // Europe would have been usable with the constructor's table but has no server in this one.
    // The chooser takes Asia anyway and overwrites the stored region with it.
    prefs->SetInt(ServerChooser::PREFS_KEY, static_cast<int>(WorldRegion::Europe));
    OpenChooser();
    EXPECT_EQ(announced, 1);
    EXPECT_FALSE(window->activeSelf());
    ASSERT_NE(ServerChooser::CurrentServer(), nullptr);
    EXPECT_EQ(ServerChooser::CurrentServer()->region, WorldRegion::Asia);
    EXPECT_EQ(prefs->GetInt(ServerChooser::PREFS_KEY, -1), static_cast<int>(WorldRegion::Asia));
}

TEST_F(ServerChooserTest, TheFastestRowWithARegionIsRecommendedAndTiesGoToTheEarlierRow) {
    struct Row {
        // No value means the row has no region, which bars it from being recommended however low
        // its ping.
        std::optional<std::string> region;
        std::int32_t ping;
    };
    struct Case {
        const char* name;
        Row europe;
        Row asia;
        bool europeRecommended;
        bool asiaRecommended;
    };
    // In the first case 80 beats 120, so Asia wins. In the third Europe's 10 is lower but has no
    // region, so Asia wins with 300.
    const Case cases[] = {
        {"faster wins", {"eu", 120}, {"asia", 80}, false, true},
        {"a tie goes to the earlier row", {"eu", 60}, {"asia", 60}, true, false},
        {"a row without a region is never recommended", {std::nullopt, 10}, {"asia", 300}, false, true},
        {"no region, no recommendation", {std::nullopt, 10}, {std::nullopt, 20}, false, false},
    };
    OpenChooser();
    ASSERT_EQ(factory->Items().size(), 2u);
    auto* europe = dynamic_cast<ChooseServerButton*>(factory->Items()[0].Get());
    auto* asia = dynamic_cast<ChooseServerButton*>(factory->Items()[1].Get());
    ASSERT_TRUE(europe != nullptr && asia != nullptr);
    // The cases share the same two rows, so each one sets both regions and both pings before
    // asking for a new recommendation. This also shows that an old mark is withdrawn: Asia is
    // recommended after the first case and must not be after the second.
    for (const Case& c : cases) {
        europe->SetRegion(c.europe.region);
        europe->SetPing(c.europe.ping);
        asia->SetRegion(c.asia.region);
        asia->SetPing(c.asia.ping);
        chooser->OnServerPingReceived();
        EXPECT_EQ(europe->IsRecommended(), c.europeRecommended) << c.name;
        EXPECT_EQ(asia->IsRecommended(), c.asiaRecommended) << c.name;
    }
}

}  // namespace
