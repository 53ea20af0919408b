// The achievements' save against the devserver, over loopback: the profile save that ends a
// reporting run carries the confirmed achievements, and requests name the play-games user while
// the service has it signed in.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/application.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_manager.h"
#include "platform/sdk/play_games.h"
#include "src/battle/battle_statistics_manager.h"
#include "src/core/dispatcher.h"
#include "src/core/upward_link.h"
#include "src/data/profile_info.h"
#include "src/progression/achievements.h"
#include "src/progression/achievements_ids.h"
#include "src/server/profile_server_link.h"
#include "tests/server/support/server_fixture.h"
#include "tests/testing/scene_source_scope.h"

namespace {

// Answers any scene name with an empty scene, so the hangar loads without a scene file and adds no
// objects.
class HangarOnlyScenes : public engine::SceneSource {
public:
    std::optional<SceneFile> Read(std::string_view) override { return SceneFile{R"({"objects": []})", "test"}; }
};

class AchievementsServerTest : public kr_test::ServerTest {
protected:
    void SetUp() override {
        // The links are installed as plain pointers to members of the fixture, so TearDown has to
        // clear them before the fixture is gone.
        UpwardLink<ProfileServer>::Install(&link);
        UpwardLink<Http::PlayGamesSignIn>::Install(&playGamesUser);
        StartServer();
        engine::Resources::SetRoot(KR_SOURCE_DIR "/content/resources");
        ProfileInfo::LoadDefaults();
        ProfileInfo::accomplishedTutorials[Tutorials::battleTutorial] = true;
        ProfileInfo::level = 40;
        engine::Application::SetPlatform(engine::RuntimePlatform::Android);
        auto fake = std::make_unique<sdk::FakePlayGames>();
        // The pointer is taken before ownership moves to PlayGames, and may be used until TearDown
        // replaces the service.
        service = fake.get();
        sdk::PlayGames::Set(std::move(fake));
        // Loading a scene drops the objects of the one before it, so the roots that exist by now
        // are marked to survive the load below.
        for (engine::GameObject* root : engine::AllRootObjects()) engine::DontDestroyOnLoad(root);
        scenes.emplace(std::make_shared<HangarOnlyScenes>());
        engine::SceneManager::LoadScene(GameData::GetHangarSceneName(false));
    }
    void TearDown() override {
        // The base shuts down first, while the links and the service are still in place.
        kr_test::ServerTest::TearDown();
        sdk::PlayGames::Set(nullptr);
        engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
        AchievementsIds::Reset();
        UpwardLink<Http::PlayGamesSignIn>::Install(nullptr);
        UpwardLink<ProfileServer>::Install(nullptr);
    }

    // Filters the server's requests anew on each call, so a Pump condition can poll it, and
    // returns copies.
    std::vector<devserver::DevServer::Received> Saves() const {
        std::vector<devserver::DevServer::Received> found;
        for (auto& request : server->ReceivedRequests()) {
            if (request.path == "/player/save") found.push_back(request);
        }
        return found;
    }

    Http::ProfileServerLink link;
    PlayGamesUser playGamesUser;
    // Optional so that the scope can begin in SetUp, after the server and the profile are ready,
    // and not at construction.
    std::optional<kr_test::SceneSourceScope> scenes;
    sdk::FakePlayGames* service = nullptr;
};

TEST_F(AchievementsServerTest, TheRunsSaveCarriesTheConfirmedAchievementsAndThePlayGamesUser) {
    // A hundred battles earn Newbie and Experienced but not Professional, which takes 1000, so the
    // save must name exactly two.
    BattleStatisticsManager::OverallBattleStats()["BattlesCount"] = 100;
    engine::GameObject* object = engine::GameObject::Create("Achievements");
    engine::DontDestroyOnLoad(object);
    object->AddComponent<Achievements>();
    // The fixture's client is a development build, which never signs in.
    engine::Debug::SetDebugBuild(false);
    Dispatcher::SendLocalEvent(EventId::AfterHangarInit);
    // The sign-in, its reports and the save take an unknown number of frames over a real
    // connection, so the test pumps until the save arrives.
    ASSERT_TRUE(Pump([&] { return Saves().size() == 1; }));

    const auto sent = Saves().at(0);
    // The data field carries JSON as text within the form, so it is parsed before the comparison.
    const Json data = Json::parse(sent.fields.at("data"));
    EXPECT_EQ(data.at("Achievements"), (Json{{"Experienced", true}, {"Newbie", true}}));
    ASSERT_TRUE(sent.fields.contains("googlePlus"));
    EXPECT_EQ(sent.fields.at("googlePlus"), service->userId);

    // The user is looked up for each request: after signing out the next save must not repeat the
    // name sent with the first. The server keeps both saves, hence the index 1 below.
    service->signedIn = false;
    ProfileInfo::SaveToServer(nullptr);
    ASSERT_TRUE(Pump([&] { return Saves().size() == 2; }));
    EXPECT_FALSE(Saves().at(1).fields.contains("googlePlus"));
}

}  // namespace
