#include <optional>

#include <gtest/gtest.h>

#include "platform/engine/prefs.h"
#include "src/data/profile_info.h"
#include "src/data/profile_links.h"
#include "tests/testing/engine_fixture.h"

namespace {

class WasInBattleTest : public kr_test::EngineTest {
protected:
    WasInBattleTest() { prefs.emplace(dataDir.Path()); }
    ~WasInBattleTest() override { ProfileLinks::Get().overallBattleStatsJson = nullptr; }
    std::optional<engine::Prefs> prefs;
};

TEST_F(WasInBattleTest, TheStoredPreferenceWins) {
    ProfileLinks::Get().overallBattleStatsJson = [] { return std::string(R"({"BattlesCount": 4})"); };
    prefs->SetInt(ProfileInfo::kWasInBattleKey, 0);
    EXPECT_FALSE(ProfileInfo::WasInBattle());
    ProfileInfo::SetWasInBattle(true);
    EXPECT_EQ(prefs->GetInt(ProfileInfo::kWasInBattleKey), 1);
    EXPECT_TRUE(ProfileInfo::WasInBattle());
}

TEST_F(WasInBattleTest, WithoutThePreferenceTheBattleCountDecidesAndIsStored) {
    struct Case {
        const char* stats;
        bool fought;
    };
    for (const Case c : {Case{R"({"BattlesCount": 2})", true}, Case{R"({"BattlesCount": 0})", false}, Case{"{}", false},
                         Case{"not json", false}}) {
        prefs->DeleteKey(ProfileInfo::kWasInBattleKey);
        ProfileLinks::Get().overallBattleStatsJson = [c] { return std::string(c.stats); };
        EXPECT_EQ(ProfileInfo::WasInBattle(), c.fought) << c.stats;
        EXPECT_EQ(prefs->GetInt(ProfileInfo::kWasInBattleKey, -1), c.fought ? 1 : 0) << c.stats;
    }
}

TEST_F(WasInBattleTest, AnUnownedInstalledVehicleAwaitsNoModule) {
    EXPECT_FALSE(ProfileInfo::IsWaitingForModuleForInstalledVehicle());
}

}  // namespace
