/*
 * Checks what saving a profile posts to the game server, and how a save ends when no server client
 * is installed. ProfileInfo finds its collaborators through UpwardLink, so the fixture installs a
 * recording server there and single tests add stubs for the hangar and the battle statistics. The
 * profile is static and outlives a test: tests that look at the saved data load the defaults
 * first, and the fixture clears the in-flight flag afterwards. Links hold addresses of fixture
 * members or locals, so they must be reset before those objects go away.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/json_text.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/core/upward_link.h"
#include "src/data/profile_battle_stats.h"
#include "src/data/profile_hangar.h"
#include "src/data/profile_server.h"

namespace {

// Compared as text, so key order and number form count as much as the values: Fuel is the real
// 10.0 while MaxFuel is the integer 10, and OverallBattleStatisticsJson is a string that itself
// holds JSON. A new saved key has to be added here in its place, and to the count of 28 checked
// below.
constexpr const char* kFreshData =
    R"({"Gold":0,"Silver":5000,"Fuel":10.0,"MaxFuel":10,"DoubleExpTanks":[1],)"
    R"("CompletedTutorials":{"battleTutorial":false,"enterName":false,"goToBattle":false,"vehicleUpgrade":false,)"
    R"("buyCamouflage":false,"buyVehicle":false,"buySuperWeapons":false},)"
    R"("InitialAcceleration":{"x":0.0,"y":0.0,"z":0.0},"OverallBattleStatisticsJson":"{}","LaunchesCount":0,)"
    R"("TutorialIndex":0,"Achievements":{},"ConsumableInventoryPanelItems":[],"SuperWeaponsInventoryPanelItems":[],)"
    R"("Invert":false,"SliderControl":true,"FireOnDoubleTap":false,"HideMyFlag":false,"PushForDailyBonus":false,)"
    R"("PushForUpgrade":false,"PushForFuel":false,"VoiceDisabled":false,"AvatarOption":0,"ControlOption":0,)"
    R"("AutoAimingType":1,"LanguageIndex":-1,"GameMode":1,"LastMapId":-1,"LastSessionVipStatus":false})";

// A game server client that keeps the posts and never answers.
class RecordingServer : public ProfileServer {
public:
    // True reports the post as accepted. The handler is dropped, so the callback of an accepted
    // save does not run in these tests.
    bool Post(std::string_view path, const Fields& fields, AnswerHandler) override {
        paths.emplace_back(path);
        sent.push_back(fields);
        return true;
    }

    std::vector<std::string> paths;
    std::vector<Fields> sent;
};

class ProfileSave : public ::testing::Test {
protected:
    void SetUp() override { UpwardLink<ProfileServer>::Install(&server); }
    // The recording server never answers: the save it holds goes with it.
    void TearDown() override {
        UpwardLink<ProfileServer>::Install(nullptr);
        ProfileInfo::m_isSaveToServerActive = false;
    }

    RecordingServer server;
    std::vector<std::string>& paths = server.paths;
    std::vector<ProfileServer::Fields>& sent = server.sent;
};

TEST_F(ProfileSave, FreshProfileFormInOrder) {
    ProfileInfo::LoadDefaults();
    // The fraction is cut off, not rounded: 12345.9 goes out as 12345, not 12346.
    GameData::SetCurrentTimeStamp(12345.9);
    ProfileInfo::SaveToServer(nullptr);

    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(paths[0], "/player/save");
    const ProfileServer::Fields expected = {{"data", kFreshData}, {"timestamp", "12345"}, {"lastTimestamp", "0"}};
    EXPECT_EQ(sent[0], expected);
}

TEST_F(ProfileSave, SavedDataFollowsTheProfileAndChangesNothing) {
    ProfileInfo::LoadDefaults();
    *ProfileInfo::consumableInventoryPanelItems = {4, -1, -1};
    ProfileInfo::accomplishedTutorials[Tutorials::battleTutorial] = true;
    ProfileInfo::accomplishedTutorials[Tutorials::goToBattle] = true;
    ProfileInfo::savedAchievements = Json::parse(R"({"a1":{"p":2}})");
    ProfileInfo::fuel = 3.25;
    // Supplies an acceleration for the saved data while the profile's own field stays zero, which
    // the check of initialAcceleration below relies on.
    struct Calibrated : ProfileHangar {
        std::optional<engine::Vector3> SettingsAcceleration() const override {
            return engine::Vector3{0.1f, -1.0f, 2.5f};
        }
    } hangar;
    UpwardLink<ProfileHangar>::Install(&hangar);
    struct ThreeBattles : ProfileBattleStats {
        std::string OverallBattleStatsJson() const override { return R"({"BattlesCount":3})"; }
    } stats;
    UpwardLink<ProfileBattleStats>::Install(&stats);

    const Json data = Json::parse(ProfileInfo::PrepareForSave());
    EXPECT_EQ(data["ConsumableInventoryPanelItems"].dump(), "[4,-1,-1]");
    // Two tutorials are done but the index is 1, so it is no count of finished ones; it fits the
    // place of enterName, the first one still open.
    EXPECT_EQ(data["TutorialIndex"], 1);
    EXPECT_EQ(data["CompletedTutorials"]["goToBattle"], true);
    EXPECT_EQ(data["Achievements"].dump(), R"({"a1":{"p":2}})");
    EXPECT_EQ(data["Fuel"], 3.25);
    // The floats must be written with their short digits: 0.1f widened to double would print as
    // 0.10000000149011612.
    EXPECT_EQ(data["InitialAcceleration"].dump(), R"({"x":0.1,"y":-1.0,"z":2.5})");
    EXPECT_EQ(data["OverallBattleStatisticsJson"], R"({"BattlesCount":3})");
    EXPECT_EQ(data.size(), 28u);
    EXPECT_EQ(ProfileInfo::initialAcceleration, (engine::Vector3{0.0f, 0.0f, 0.0f}));
    UpwardLink<ProfileHangar>::Install(nullptr);
    UpwardLink<ProfileBattleStats>::Install(nullptr);
}

TEST_F(ProfileSave, RealsWithAnExponentReadBackUnchanged) {
    ProfileInfo::LoadDefaults();
    ProfileInfo::fuel = 1e16;
    struct Calibrated : ProfileHangar {
        std::optional<engine::Vector3> SettingsAcceleration() const override {
            return engine::Vector3{1e-5f, 0.0f, 0.0f};
        }
    } hangar;
    UpwardLink<ProfileHangar>::Install(&hangar);
    const std::optional<Json> data = JsonText::Parse(ProfileInfo::PrepareForSave());
    // Unlinked before the ASSERT, which leaves the test on failure and would otherwise keep a link
    // to the dead local hangar.
    UpwardLink<ProfileHangar>::Install(nullptr);
    ASSERT_TRUE(data);
    EXPECT_EQ((*data)["Fuel"].get<double>(), 1e16);
    EXPECT_EQ((*data)["InitialAcceleration"]["x"].get<double>(), 1e-5);
}

TEST_F(ProfileSave, WithoutServerClientTheSaveFailsAtOnceAndNothingStaysInFlight) {
    UpwardLink<ProfileServer>::Install(nullptr);
    std::vector<std::string> calls;
    ProfileInfo::SaveToServer([&calls](Http::Response* response, bool success) {
        calls.push_back(std::string(response == nullptr ? "no answer" : "answer") + (success ? ", ok" : ", failed"));
    });
    // Checked right after the call, with no frame run in between: the failure reaches the callback
    // before SaveToServer returns.
    EXPECT_EQ(calls, std::vector<std::string>{"no answer, failed"});
    EXPECT_FALSE(ProfileInfo::m_isSaveToServerActive);
    // The failing path has to cope with an empty callback too.
    ProfileInfo::SaveToServer(nullptr);
    EXPECT_FALSE(ProfileInfo::m_isSaveToServerActive);
}

}  // namespace
