/*
 * Checks the ProfileInfo questions that depend on other parts of the game: whether the player has
 * fought, which reward and video buttons to show, and which hangar vehicle is installed. Small
 * fakes stand in for those parts and are hooked in through UpwardLink. ProfileInfo then combines
 * their answers with its own static fields and the stored preferences. A fake has to be unhooked
 * before it is destroyed, which the fixtures do in their destructors.
 */
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "platform/engine/prefs.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/data/hangar_vehicles.h"
#include "src/data/price.h"
#include "src/data/profile_battle_stats.h"
#include "src/data/profile_info.h"
#include "src/data/profile_prompts.h"
#include "src/data/records/vehicle_upgrades.h"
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
        // The preferences need the path of the test's data directory, so they are created in the
        // body and held in an optional.
        prefs.emplace(dataDir.Path());
        UpwardLink<ProfileBattleStats>::Install(&statistics);
    }
    // The destructor body runs before the members are destroyed, so the link is cleared while
    // statistics still exists.
    ~WasInBattleTest() override { UpwardLink<ProfileBattleStats>::Install(nullptr); }
    std::optional<engine::Prefs> prefs;
    Statistics statistics;
};

TEST_F(WasInBattleTest, TheStoredPreferenceWins) {
    // Four battles would mean true on their own, so the false below can only come from the stored
    // 0.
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
    // A missing count and text that is not JSON both mean that no battle was fought, just like a
    // count of 0.
    for (const Case c : {Case{R"({"BattlesCount": 2})", true}, Case{R"({"BattlesCount": 0})", false}, Case{"{}", false},
                         Case{"not json", false}}) {
        // Each round stores its answer, which would win over the statistics in the next round if
        // the key were not deleted.
        prefs->DeleteKey(ProfileInfo::kWasInBattleKey);
        statistics.json = c.stats;
        EXPECT_EQ(ProfileInfo::WasInBattle(), c.fought) << c.stats;
        // The default of -1 tells a stored 0 apart from a key that was never written.
        EXPECT_EQ(prefs->GetInt(ProfileInfo::kWasInBattleKey, -1), c.fought ? 1 : 0) << c.stats;
    }
}

TEST_F(WasInBattleTest, AnUnownedInstalledVehicleAwaitsNoModule) {
    EXPECT_FALSE(ProfileInfo::IsWaitingForModuleForInstalledVehicle());
}

// Services that offer what the test sets.
struct Prompts : ProfilePrompts {
    std::int32_t socialServices = 0;
    std::string videosOf;
    std::int32_t AvailableSocialServices() const override { return socialServices; }
    // An empty videosOf means that no service has a video, even if the name asked for is empty
    // too.
    bool HasRewardedVideos(std::string_view name) const override { return !videosOf.empty() && name == videosOf; }
};

class ProfilePromptsTest : public kr_test::EngineTest {
protected:
    ProfilePromptsTest() { UpwardLink<ProfilePrompts>::Install(&prompts); }
    ~ProfilePromptsTest() override { UpwardLink<ProfilePrompts>::Install(nullptr); }

    // The installed vehicle 5, owned and awaiting an engine in `seconds`.
    static void AwaitModuleIn(double seconds) {
        ProfileInfo::currentVehicle = 5;
        ProfileInfo::vehicleUpgrades = std::make_unique<ProfileInfo::VehicleUpgradesMap>();
        auto upgrades = std::make_shared<VehicleUpgrades>(5, 0, std::nullopt, ModuleType::Engine,
                                                         GameData::CurrentTimeStamp() + seconds, 0, 0);
        (*ProfileInfo::vehicleUpgrades)[5] = upgrades;
    }

    Prompts prompts;
};

TEST_F(ProfilePromptsTest, LinkRewardNeedsAServiceNoRewardYetAndAReward) {
    struct Case {
        std::int32_t services;
        bool activated;
        std::optional<ProfileInfo::Price> reward;
        bool shown;
    };
    // The first row meets every condition and each later row breaks one: no service, reward
    // already taken, a reward of 0, no reward. A price of 0 counts as no reward.
    for (const Case c : {Case{1, false, ProfileInfo::Price::Gold(7), true}, Case{0, false, ProfileInfo::Price::Gold(7), false},
                         Case{2, true, ProfileInfo::Price::Gold(7), false}, Case{1, false, ProfileInfo::Price::Gold(0), false},
                         Case{1, false, std::nullopt, false}}) {
        prompts.socialServices = c.services;
        ProfileInfo::isSocialActivated = c.activated;
        GameData::socialActivationReward = c.reward;
        EXPECT_EQ(ProfileInfo::IsNeededToShowRewardForLinkSocial(), c.shown) << c.services << c.activated;
    }
}

TEST_F(ProfilePromptsTest, DoubleRewardNeedsTheSwitchNoVipAndAVideoOfTheNamedService) {
    ProfileInfo::adsPlatform = "EngineAds";
    prompts.videosOf = "EngineAds";
    ProfileInfo::mustToShowBtnGetDoubleRewardOnAfterBattleScreen = true;
    EXPECT_TRUE(ProfileInfo::IsNeededToShowBtnGetDoubleRewardForAdsViewing());
    // A video is on offer, but from a service other than the one named in adsPlatform, so the
    // button stays hidden.
    prompts.videosOf = "PartnerAds";
    EXPECT_FALSE(ProfileInfo::IsNeededToShowBtnGetDoubleRewardForAdsViewing());
    // The condition broken before is restored first, so each false result has a single cause.
    prompts.videosOf = "EngineAds";
    ProfileInfo::isPlayerVIP = true;
    EXPECT_FALSE(ProfileInfo::IsNeededToShowBtnGetDoubleRewardForAdsViewing());
    ProfileInfo::isPlayerVIP = false;
    ProfileInfo::mustToShowBtnGetDoubleRewardOnAfterBattleScreen = false;
    EXPECT_FALSE(ProfileInfo::IsNeededToShowBtnGetDoubleRewardForAdsViewing());
}

TEST_F(ProfilePromptsTest, ModuleDeliveryVideoOnlyForAWaitThatEndsSoonEnough) {
    ProfileInfo::adsPlatform = "EngineAds";
    prompts.videosOf = "EngineAds";
    ProfileInfo::mustToShowBtnModuleDeliveryForAdsViewing = true;
    // The limit for the remaining wait: with 60, a wait of 30 shows the button and one of 600 does
    // not.
    ProfileInfo::timeToShowBtnModuleDeliveryForAdsViewing = 60;
    EXPECT_FALSE(ProfileInfo::IsNeededToShowBtnModuleDeliveryForAdsViewing());  // nothing owned
    AwaitModuleIn(30.0);
    EXPECT_TRUE(ProfileInfo::IsWaitingForModuleForInstalledVehicle());
    EXPECT_TRUE(ProfileInfo::IsNeededToShowBtnModuleDeliveryForAdsViewing());
    AwaitModuleIn(600.0);
    EXPECT_FALSE(ProfileInfo::IsNeededToShowBtnModuleDeliveryForAdsViewing());
    // Goes back to the short wait, so that only the missing video can explain the false result.
    AwaitModuleIn(30.0);
    prompts.videosOf.clear();
    EXPECT_FALSE(ProfileInfo::IsNeededToShowBtnModuleDeliveryForAdsViewing());
}

// The hangar's model comes from its storage, by the installed vehicle's id.
TEST_F(ProfilePromptsTest, InstalledHangarVehicleAsksTheStorageForTheInstalledId) {
    struct Storage : HangarVehicles {
        // Find is const, so the recorded id has to be mutable; it starts at -1, which differs from
        // the 12 asked for below.
        mutable std::int32_t asked = -1;
        HangarVehicle* Find(std::int32_t id) const override {
            asked = id;
            return nullptr;
        }
    } storage;
    EXPECT_EQ(ProfileInfo::InstalledHangarVehicle(), nullptr);  // no storage
    UpwardLink<HangarVehicles>::Install(&storage);
    ProfileInfo::currentVehicle = 12;
    // The result is null with or without a storage, so only the recorded id proves that the
    // storage was asked.
    EXPECT_EQ(ProfileInfo::InstalledHangarVehicle(), nullptr);
    EXPECT_EQ(storage.asked, 12);
    // The storage is local to this test and has to be unhooked before it goes out of scope.
    UpwardLink<HangarVehicles>::Install(nullptr);
}

}  // namespace
