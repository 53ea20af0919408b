#include <optional>

#include <gtest/gtest.h>

#include "platform/engine/prefs.h"
#include "src/core/upward_link.h"
#include "src/data/profile_battle_stats.h"
#include "src/data/profile_info.h"
#include "tests/testing/engine_fixture.h"

namespace {

// Battle statistics that say what the test sets.
struct Statistics : ProfileBattleStats {
    std::string json = "{}";
    std::string OverallBattleStatsJson() const override { return json; }
};

class WasInBattleTest : public kr_test::EngineTest {
protected:
    WasInBattleTest() {
        prefs.emplace(dataDir.Path());
        UpwardLink<ProfileBattleStats>::Install(&statistics);
    }
    ~WasInBattleTest() override { UpwardLink<ProfileBattleStats>::Install(nullptr); }
    std::optional<engine::Prefs> prefs;
    Statistics statistics;
};

TEST_F(WasInBattleTest, TheStoredPreferenceWins) {
    statistics.json = R"({"BattlesCount": 4})";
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
        statistics.json = c.stats;
        EXPECT_EQ(ProfileInfo::WasInBattle(), c.fought) << c.stats;
        EXPECT_EQ(prefs->GetInt(ProfileInfo::kWasInBattleKey, -1), c.fought ? 1 : 0) << c.stats;
    }
}

TEST_F(WasInBattleTest, AnUnownedInstalledVehicleAwaitsNoModule) {
    EXPECT_FALSE(ProfileInfo::IsWaitingForModuleForInstalledVehicle());
}

}  // namespace
