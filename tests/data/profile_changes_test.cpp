/*
 * Checks what ProfileInfo::ApplyProfileChanges does with a partial JSON profile: which fields it
 * sets and which events it sends. Each table case starts from the defaults plus a few flags,
 * applies its JSON, compares the whole event list in order and then runs its own check on the
 * static state. A separate test covers the VIP change, which reopens the hangar scene through the
 * ProfileHangar link.
 */
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/core/upward_link.h"
#include "src/data/profile_hangar.h"
#include "src/data/profile_social.h"
#include "src/data/user_vehicle.h"
#include "tests/data/support/event_log.h"

namespace {

using ::testing::ElementsAreArray;
using Mode = GameData::GameMode;

// One change: the JSON to apply, the complete list of events in the order sent, and a check of the
// resulting state. The name also becomes part of the test name.
struct ChangeCase {
    const char* name;
    const char* changes;
    std::vector<std::string> events;
    std::function<void()> check;
};

// The common start of the money event. Each case appends the rest: int1 carries the gold and int2
// the silver, so 150 gold with the default silver reads "150, int2 = 5000".
const std::string kMoney = "ProfileMoneyChange: EventInfo_II: int1 = ";
const std::string kShop = "ShopInfoLoadedFromServer: EventInfo_SimpleEvent";

std::vector<ChangeCase> Cases() {
    // Events and fields can differ: a Fuel of 30.7 is kept as it is, while its event carries the
    // whole number 30. Several keys that do not touch money still send the money event, so its
    // text shows the default 0 and 5000. A value of the wrong type reads as zero or empty and
    // still sends the events of its key.
    return {
        {"Gold", R"({"Gold": 150})", {kMoney + "150, int2 = 5000"}, [] { EXPECT_EQ(ProfileInfo::Gold(), 150); }},
        {"FuelUnclamped", R"({"Fuel": 30.7})", {"FuelUpdated: EventInfo_I: int1 = 30", kMoney + "0, int2 = 5000"},
         [] { EXPECT_EQ(ProfileInfo::Fuel(), 30.7); }},
        {"UnreadableGoldIsZero", R"({"Gold": "x"})", {kMoney + "0, int2 = 5000"},
         [] { EXPECT_EQ(ProfileInfo::Gold(), 0); }},
        {"InviteWithHandler", R"({"IsFuelForInviteAvailable": false})", {"FriendInviteSuccess: null"},
         [] { EXPECT_FALSE(ProfileInfo::isFuelForInviteAvailable); }},
        {"GameModeAlone", R"({"GameMode": 2})", {"GameModeChanged: EventInfo_SimpleEvent"},
         [] { EXPECT_EQ(GameData::Mode(), Mode::Team); }},
        {"TutorialsByLevel", R"({"CompletedTutorials": {"buyVehicle": true}, "Experience": 600})",
         {"PlayerLevelChanged: EventInfo_SimpleEvent", kMoney + "0, int2 = 5000"},
         [] {
             EXPECT_EQ(ProfileInfo::TutorialIndex(), 2);
             EXPECT_TRUE(ProfileInfo::accomplishedTutorials[Tutorials::buyVehicle]);
             // Neither SetUp nor this change names this tutorial, so it must stay open even though
             // the experience raises the level.
             EXPECT_FALSE(ProfileInfo::accomplishedTutorials[Tutorials::buySuperWeapons]);
         }},
        {"CurrentTank", R"({"CurrentTank": 3})",
         {"VehicleSelected: EventInfo_I: int1 = 3", kMoney + "0, int2 = 5000", kShop},
         [] {
             // Stops this check if the vehicle is missing, before the next line dereferences it.
             ASSERT_TRUE(ProfileInfo::InstalledUserVehicle);
             EXPECT_EQ(ProfileInfo::InstalledUserVehicle->Id(), 3);
         }},
        {"AccelerationDoesNotNotify", R"({"InitialAcceleration": {"x": 1, "y": 2, "z": 3}})", {},
         [] { EXPECT_EQ(ProfileInfo::initialAcceleration, (engine::Vector3{1.0f, 2.0f, 3.0f})); }},
        {"EmptyTanksKeepTheGarage", R"({"Tanks": {}})", {kMoney + "0, int2 = 5000", kShop},
         [] { EXPECT_TRUE(ProfileInfo::vehicleUpgrades && ProfileInfo::vehicleUpgrades->empty()); }},
        {"DoubleExpNotAList", R"({"DoubleExpTanks": 4})", {kMoney + "0, int2 = 5000", kShop},
         [] { EXPECT_TRUE(ProfileInfo::doubleExpVehicles.empty()); }},
        {"AlwaysReadKeysWithoutNotice", R"({"DaysInARow": 4, "DailyBattleBonus": {"day": 2}, "LastLeague": "Silver"})",
         {},
         [] {
             EXPECT_EQ(ProfileInfo::daysInARow, 4);
             EXPECT_EQ(ProfileInfo::dailyBonusDay, 2);
             EXPECT_EQ(ProfileInfo::LastLeague, League::Silver);
             // SetUp made this true and no key here mentions it, so it has to survive the change.
             EXPECT_TRUE(ProfileInfo::nickRejected);
         }},
        {"PlatoonsNotAList", R"({"Platoons": "x", "UnreadMessages": "y"})", {kMoney + "0, int2 = 5000"},
         [] {
             // Text where a list belongs leaves the platoons null, and the unread count that
             // cannot be read becomes 0.
             EXPECT_TRUE(ProfileInfo::myPlatoonsObjectList.is_null());
             EXPECT_EQ(ProfileInfo::unreadMessages, 0);
         }},
        {"KeysTheChangesDoNotApply", R"({"Invert": true, "LaunchesCount": 9, "League": "Gold"})", {},
         [] {
             // The JSON holds values other than those expected here, so a key applied by mistake
             // would show.
             EXPECT_FALSE(ProfileInfo::isInvert);
             EXPECT_EQ(ProfileInfo::launchesCount, 0);
             EXPECT_EQ(ProfileInfo::League, League::None);
         }},
        {"Empty", "{}", {}, [] { EXPECT_EQ(ProfileInfo::Silver(), 5000); }},
    };
}

class ProfileChanges : public ::testing::TestWithParam<ChangeCase> {
protected:
    void SetUp() override {
        // GameModeAlone needs Team in this list and the battle tutorial passed below; otherwise
        // the request would end in Deathmatch and send no event.
        GameData::gameModes = std::vector<Mode>{Mode::Deathmatch, Mode::Team};
        // Comes before the flags, so that they are set on top of the defaults.
        ProfileInfo::LoadDefaults();
        ProfileInfo::accomplishedTutorials[Tutorials::battleTutorial] = true;
        ProfileInfo::accomplishedTutorials[Tutorials::vehicleUpgrade] = true;
        // Starts as true, so that the false in InviteWithHandler is a real change.
        ProfileInfo::isFuelForInviteAvailable = true;
        ProfileInfo::nickRejected = true;
        UpwardLink<ProfileSocial>::Install(&social);
    }
    void TearDown() override { UpwardLink<ProfileSocial>::Install(nullptr); }

    // The invite notice has a handler.
    struct Social : ProfileSocial {
        void LastInviteChanged() override {}
    } social;
};

TEST_P(ProfileChanges, AppliesItsKeysAndSendsItsEvents) {
    // Created after SetUp, so what the defaults may send is not recorded.
    // ProfileInfoLoadedFromServer is listened for although no case expects it: sending it would
    // fail the comparison.
    kr_test::EventLog events({EventId::ProfileMoneyChange, EventId::ShopInfoLoadedFromServer,
                              EventId::ProfileInfoLoadedFromServer, EventId::FuelUpdated, EventId::FriendInviteSuccess,
                              EventId::GameModeChanged, EventId::VehicleSelected, EventId::PlayerLevelChanged});
    ProfileInfo::ApplyProfileChanges(Json::parse(GetParam().changes));
    EXPECT_THAT(events.entries, ElementsAreArray(GetParam().events));
    GetParam().check();
}

// The case name replaces the running number in the test name, so names must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ProfileChanges, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ProfileChangesHangar, VipChangeInTheInitialisedHangarReopensTheOtherHangarScene) {
    ProfileInfo::LoadDefaults();
    struct OpenHangar : ProfileHangar {
        // Reports the hangar as ready, the condition under which a VIP change reopens the scene.
        bool HangarInitialized() const override { return true; }
        void ReloadHangar(const std::string& scene) override { reopened.push_back(scene); }
        std::vector<std::string> reopened;
    } hangar;
    // Hooked in after the defaults are loaded, so reopened holds only what the change itself
    // causes.
    UpwardLink<ProfileHangar>::Install(&hangar);
    const std::vector<std::string>& reopened = hangar.reopened;
    kr_test::EventLog events({EventId::ProfileMoneyChange, EventId::ProfileInfoLoadedFromServer});

    ProfileInfo::ApplyProfileChanges(Json::parse(R"({"IsPlayerVip": true})"));

    EXPECT_TRUE(ProfileInfo::IsPlayerVIP());
    EXPECT_EQ(reopened, std::vector<std::string>{GameData::GetHangarSceneName(true)});
    // The VIP change is answered by reopening the scene alone, with neither the money nor the
    // profile event sent.
    EXPECT_TRUE(events.entries.empty());
    // The hangar is local, so the link must not outlive this test.
    UpwardLink<ProfileHangar>::Install(nullptr);
}

}  // namespace
