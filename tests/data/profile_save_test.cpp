#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/json_text.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/data/profile_links.h"

namespace {

constexpr const char* kFreshData =
    R"({"Gold":0,"Silver":5000,"Fuel":10.0,"MaxFuel":10,"DoubleExpTanks":[1],)"
    R"("CompletedTutorials":{"battleTutorial":false,"enterName":false,"goToBattle":false,"vehicleUpgrade":false,)"
    R"("buyCamouflage":false,"buyVehicle":false,"buySuperWeapons":false},)"
    R"("InitialAcceleration":{"x":0.0,"y":0.0,"z":0.0},"OverallBattleStatisticsJson":"{}","LaunchesCount":0,)"
    R"("TutorialIndex":0,"Achievements":{},"ConsumableInventoryPanelItems":[],"SuperWeaponsInventoryPanelItems":[],)"
    R"("Invert":false,"SliderControl":true,"FireOnDoubleTap":false,"HideMyFlag":false,"PushForDailyBonus":false,)"
    R"("PushForUpgrade":false,"PushForFuel":false,"VoiceDisabled":false,"AvatarOption":0,"ControlOption":0,)"
    R"("AutoAimingType":1,"LanguageIndex":-1,"GameMode":1,"LastMapId":-1,"LastSessionVipStatus":false})";

class ProfileSave : public ::testing::Test {
protected:
    void SetUp() override {
        ProfileLinks::Get().post = [this](std::string_view path, const ProfileLinks::Fields& fields,
                                          ProfileLinks::AnswerHandler) {
            paths.emplace_back(path);
            sent.push_back(fields);
            return true;
        };
    }
    void TearDown() override { ProfileLinks::Get() = ProfileLinks(); }

    std::vector<std::string> paths;
    std::vector<ProfileLinks::Fields> sent;
};

TEST_F(ProfileSave, FreshProfileFormInOrder) {
    ProfileInfo::LoadDefaults();
    GameData::SetCurrentTimeStamp(12345.9);
    ProfileInfo::SaveToServer(nullptr);

    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(paths[0], "/player/save");
    const ProfileLinks::Fields expected = {{"data", kFreshData}, {"timestamp", "12345"}, {"lastTimestamp", "0"}};
    EXPECT_EQ(sent[0], expected);
}

TEST_F(ProfileSave, SavedDataFollowsTheProfileAndChangesNothing) {
    ProfileInfo::LoadDefaults();
    ProfileInfo::consumableInventoryPanelItems = {4, -1, -1};
    ProfileInfo::accomplishedTutorials[Tutorials::battleTutorial] = true;
    ProfileInfo::accomplishedTutorials[Tutorials::goToBattle] = true;
    ProfileInfo::savedAchievements = Json::parse(R"({"a1":{"p":2}})");
    ProfileInfo::fuel = 3.25;
    ProfileLinks::Get().settingsAcceleration = [] { return engine::Vector3{0.1f, -1.0f, 2.5f}; };
    ProfileLinks::Get().overallBattleStatsJson = [] { return std::string(R"({"BattlesCount":3})"); };

    const Json data = Json::parse(ProfileInfo::PrepareForSave());
    EXPECT_EQ(data["ConsumableInventoryPanelItems"].dump(), "[4,-1,-1]");
    EXPECT_EQ(data["TutorialIndex"], 1);
    EXPECT_EQ(data["CompletedTutorials"]["goToBattle"], true);
    EXPECT_EQ(data["Achievements"].dump(), R"({"a1":{"p":2}})");
    EXPECT_EQ(data["Fuel"], 3.25);
    EXPECT_EQ(data["InitialAcceleration"].dump(), R"({"x":0.1,"y":-1.0,"z":2.5})");
    EXPECT_EQ(data["OverallBattleStatisticsJson"], R"({"BattlesCount":3})");
    EXPECT_EQ(data.size(), 28u);
    EXPECT_EQ(ProfileInfo::initialAcceleration, (engine::Vector3{0.0f, 0.0f, 0.0f}));
}

TEST_F(ProfileSave, RealsWithAnExponentReadBackUnchanged) {
    ProfileInfo::LoadDefaults();
    ProfileInfo::fuel = 1e16;
    ProfileLinks::Get().settingsAcceleration = [] { return engine::Vector3{1e-5f, 0.0f, 0.0f}; };
    const std::optional<Json> data = JsonText::Parse(ProfileInfo::PrepareForSave());
    ASSERT_TRUE(data);
    EXPECT_EQ((*data)["Fuel"].get<double>(), 1e16);
    EXPECT_EQ((*data)["InitialAcceleration"]["x"].get<double>(), 1e-5);
}

TEST_F(ProfileSave, WithoutServerClientNothingStaysInFlight) {
    ProfileLinks::Get().post = nullptr;
    ProfileInfo::SaveToServer(nullptr);
    EXPECT_FALSE(ProfileInfo::m_isSaveToServerActive);
}

}  // namespace
