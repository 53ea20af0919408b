/*
 * Loads whole profile documents into ProfileInfo and checks the members, the order of the events
 * and the logged errors. A test usually takes FixtureData, changes a key or two, wraps the result
 * with Document and passes it to LoadProfile. The fixture resets the static profile state first
 * and links in a language object that records what is set. Required values stop the load at the
 * first bad one, while optional ones fall back, are skipped or are only logged. The last test
 * takes the other way in, the local start through Load, which needs a running engine.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/core/upward_link.h"
#include "src/data/profile_language.h"
#include "src/data/user_vehicle.h"
#include "src/data/records/consumable_profile_data.h"
#include "src/data/records/vehicle_upgrades.h"
#include "tests/data/support/event_log.h"
#include "platform/engine/prefs.h"
#include "platform/engine/runtime.h"
#include "src/core/json_prefs.h"
#include "tests/testing/log_capture.h"
#include "tests/testing/temp_dir.h"

namespace {

using ::testing::ElementsAre;
using Mode = GameData::GameMode;

// A whole profile document as the server stores it.
Json FixtureData() {
    // Several values are deliberately awkward. MaxFuel is 10 although vehicle 6 raises the tank to
    // 12, LanguageIndex 0 means no choice was made, "Shared" and 5 are not accepted as social
    // actions, offer g2 has an unusable status, consumable "b" has no count, and the two panel
    // lists are shorter and longer than their panels.
    return Json::parse(R"({
        "Gold": 120, "Silver": 3400, "NickName": "Ivan", "Email": "ivan@example.org", "Experience": 1000,
        "Fuel": 7.5, "MaxFuel": 10, "LastVisit": 500, "IsFuelForInviteAvailable": false, "CurrentTank": 2,
        "VipExpiration": 0, "LastSessionVipStatus": true, "VipSilverRate": 1.4,
        "Tanks": {"2": {"tankId": 2}, "6": {"tankId": 6}}, "DoubleExpTanks": [2, 6],
        "SocialActivity": ["joined", "Shared", 5], "GameMode": 2, "LanguageIndex": 0,
        "DailyBattleBonus": {"day": 3, "missed": 1, "isAvailable": true},
        "KrovalOffers": {"g1": {"status": "installed"}, "g2": {"status": "x"}},
        "Consumables": {"a": {"id": 4, "count": 2, "deathTime": 0}, "b": {"id": 5}, "c": {"id": 6, "count": 1, "deathTime": 0}},
        "ConsumableInventoryPanelItems": [5], "SuperWeaponsInventoryPanelItems": [1, 2, 3],
        "CompletedTutorials": {"buyVehicle": false},
        "League": "Gold", "LastLeague": 1, "EULA": true, "Platoons": "none"
    })");
}

// Adds the outer keys that LoadProfile requires next to the data. The argument is taken by value,
// so a test can change its own copy and load it again.
Json Document(Json data) { return {{"data", std::move(data)}, {"timestamp", 777}, {"playerId", 42}}; }

// Gives each test a profile at its defaults, a log capture and a recording language object. The
// members are public to the tests only through the derived classes that TEST_F creates.
class ProfileLoad : public ::testing::Test {
protected:
    void SetUp() override {
        // With both modes listed, a loaded Team can be told apart from the default, Deathmatch.
        GameData::gameModes = std::vector<Mode>{Mode::Deathmatch, Mode::Team};
        ProfileInfo::LoadDefaults();
        ProfileInfo::profileId = 0;  // a fresh install's, as the local start reads it
        UpwardLink<ProfileLanguage>::Install(&texts);
    }
    // The link is static and outlives the fixture, so it would keep pointing at the destroyed
    // texts if it were not cleared here.
    void TearDown() override { UpwardLink<ProfileLanguage>::Install(nullptr); }

    // Texts whose device default is language 2; every language set is kept.
    struct Texts : ProfileLanguage {
        std::int32_t DefaultLanguage() const override { return 2; }
        void SetLanguage(std::int32_t language) override { languages.push_back(language); }
        std::vector<std::int32_t> languages;
    } texts;
    kr_test::LogCapture log;
    // A shorter name for the record inside texts. Members are initialised in the order of their
    // declaration, so texts already exists when this reference is bound.
    std::vector<std::int32_t>& languages = texts.languages;
};

TEST_F(ProfileLoad, FixtureLoadsWithItsEventsInOrder) {
    // Three of the listed events must not appear: VipStatusUpdated, VehiclesUpgradesReceived and
    // ProfileInfoLoadedFromServer. Listing them here is what makes the exact comparison below
    // catch them.
    kr_test::EventLog events({EventId::NickNameChanged, EventId::PlayerLevelChanged, EventId::VehicleSelected,
                              EventId::VipStatusUpdated, EventId::MaxFuelUpdated, EventId::GameModeChanged,
                              EventId::VehiclesUpgradesReceived, EventId::ProfileMoneyChange,
                              EventId::ShopInfoLoadedFromServer, EventId::ProfileInfoLoadedFromServer});
    // VipExpiration 0 lies before this time, so the player stays without VIP and no status event
    // is raised.
    GameData::ReceiveServerTime(1'700'000'000);
    // The game mode is chosen freely once the battle tutorial is done.
    ProfileInfo::accomplishedTutorials[Tutorials::battleTutorial] = true;
    ASSERT_TRUE(ProfileInfo::LoadProfile(Document(FixtureData())));

    // The level goes from 1 to 3 with a single event. The document's MaxFuel of 10 is not
    // announced; the one MaxFuelUpdated is the raise to 12 for vehicle 6. The balances come in one
    // event near the end, not one for each currency.
    EXPECT_THAT(events.entries,
                ElementsAre("NickNameChanged: EventInfo_SimpleEvent", "PlayerLevelChanged: EventInfo_SimpleEvent",
                            "VehicleSelected: EventInfo_I: int1 = 2", "GameModeChanged: EventInfo_SimpleEvent",
                            "MaxFuelUpdated: EventInfo_I: int1 = 12",
                            "ProfileMoneyChange: EventInfo_II: int1 = 120, int2 = 3400",
                            "ShopInfoLoadedFromServer: EventInfo_SimpleEvent"));
    EXPECT_EQ(ProfileInfo::profileId, 42);
    EXPECT_EQ(ProfileInfo::lastProfileSaveTimestamp, 777);
    EXPECT_EQ(ProfileInfo::Level(), 3);
    EXPECT_EQ(ProfileInfo::Fuel(), 7.5);
    EXPECT_EQ(ProfileInfo::MaxFuel(), 12);
    EXPECT_EQ(ProfileInfo::InstalledVehicle(), 2);
    EXPECT_FALSE(ProfileInfo::isFuelForInviteAvailable);
    EXPECT_TRUE(ProfileInfo::LastSessionVipStatus);
    EXPECT_FLOAT_EQ(ProfileInfo::VipSilverRate(), 1.4f);
    EXPECT_THAT(ProfileInfo::doubleExpVehicles, ElementsAre(2, 6));
    // Names are matched with their case, so "Shared" is logged and skipped, and the number 5 adds
    // nothing either. The rest of the list is still used.
    EXPECT_THAT(ProfileInfo::socialActivity, ElementsAre(SocialAction::joined));
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "cant parse socialactivity: \"Shared\""));
    EXPECT_EQ(GameData::Mode(), Mode::Team);
    // The document's 0 is replaced by the default of the language object, which is also told about
    // it exactly once.
    EXPECT_EQ(ProfileInfo::languageIndex, 2);
    EXPECT_THAT(languages, ElementsAre(2));
    EXPECT_EQ(ProfileInfo::dailyBonusDay, 3);
    EXPECT_TRUE(ProfileInfo::dailyBonusIsAvailable);
    EXPECT_EQ(ProfileInfo::krovalOffers.size(), 1u);
    EXPECT_EQ(ProfileInfo::krovalOffers["g1"], ProfileInfo::KrovalOffersStates::Installed);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Can't parse offer state for game g2"));
    // The second consumable lacks "count": it and all after it are dropped.
    ASSERT_EQ(ProfileInfo::consumableInventory.size(), 1u);
    EXPECT_EQ(ProfileInfo::consumableInventory.at(4)->count, 2);
    // This panel has three slots and fills the missing ones with -1, so [5] becomes 5, -1, -1. The
    // super weapons panel has one slot, so [1, 2, 3] is cut down to 1.
    EXPECT_THAT(*ProfileInfo::consumableInventoryPanelItems, ElementsAre(5, -1, -1));
    EXPECT_THAT(*ProfileInfo::superWeaponsInventoryPanelItems, ElementsAre(1));
    ASSERT_TRUE(ProfileInfo::vehicleUpgrades);
    EXPECT_EQ(ProfileInfo::vehicleUpgrades->size(), 2u);
    ASSERT_TRUE(ProfileInfo::InstalledUserVehicle);
    EXPECT_EQ(ProfileInfo::InstalledUserVehicle->Id(), 2);
    // Level 3 and two vehicles: the first three by level, buyVehicle as reported.
    EXPECT_EQ(ProfileInfo::TutorialIndex(), 3);
    // Two vehicles would make this tutorial done by default, so the false can only come from
    // CompletedTutorials, which overrides the default.
    EXPECT_FALSE(ProfileInfo::accomplishedTutorials[Tutorials::buyVehicle]);
    // League is sent as a name and LastLeague as a number; both end up as values of the same
    // enumeration.
    EXPECT_EQ(ProfileInfo::League, League::Gold);
    EXPECT_EQ(ProfileInfo::LastLeague, League::Bronze);
    EXPECT_TRUE(ProfileInfo::EULA());
    // The text "none" is not kept as it is; the member stays null.
    EXPECT_TRUE(ProfileInfo::myPlatoonsObjectList.is_null());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Log, "Profile data loaded, lastProfileSaveTimestamp=777"));
}

// The plain keys of the data object: a missing one gives its default, a present one fills its
// own member (every flag sent as the opposite of its default, every number as one of its own).
TEST_F(ProfileLoad, PlainKeysFillTheirOwnMembersOrTheirDefaults) {
    using P = ProfileInfo;
    // The members are static, so plain pointers to them can stand in a table beside their keys.
    // FixtureData contains none of the keys in these three tables, which the first half of the
    // test depends on.
    const std::pair<const char*, bool*> flagsDefaultFalse[] = {
        {"Invert", &P::isInvert}, {"FireOnDoubleTap", &P::isFireOnDoubleTap}, {"HideMyFlag", &P::isHideMyFlag},
        {"VoiceDisabled", &P::isVoiceDisabled}, {"IsSocialActivated", &P::isSocialActivated},
        {"RatedForBonus", &P::ratedForBonus}, {"IsGameRated", &P::isGameRated}};
    const std::pair<const char*, bool*> flagsDefaultTrue[] = {
        {"SliderControl", &P::isSliderControl}, {"PushForDailyBonus", &P::isPushForDailyBonus},
        {"PushForUpgrade", &P::isPushForUpgrade}, {"PushForFuel", &P::isPushForFuel},
        {"GoldKitAwardIsObtained", &P::goldKitAwardIsObtained}, {"NickEntered", &P::nickEntered},
        {"NickRejected", &P::nickRejected}};
    struct Number {
        const char* key;
        std::int32_t* member;
        std::int32_t fallback;
    };
    const Number numbers[] = {{"AvatarOption", &P::avatarOption, 0},  {"ControlOption", &P::controlOption, 0},
                              {"AutoAimingType", &P::autoAimingType, 1}, {"LaunchesCount", &P::launchesCount, 1},
                              {"GoldKitAwardVal", &P::goldKitAwardVal, 0}, {"LastMapId", &P::lastMapId, 0},
                              {"DaysInARow", &P::daysInARow, 0},        {"UnreadMessages", &P::unreadMessages, 0},
                              {"LastLevelUpAward", &P::lastLevelUpAward, 1}};

    // Moves each member away from its default first, so that the load has to write it. 99 is not
    // the fallback of any number in the table.
    for (const auto& [key, member] : flagsDefaultFalse) *member = true;
    for (const auto& [key, member] : flagsDefaultTrue) *member = false;
    for (const Number& number : numbers) *number.member = 99;
    ASSERT_TRUE(ProfileInfo::LoadProfile(Document(FixtureData())));
    for (const auto& [key, member] : flagsDefaultFalse) EXPECT_FALSE(*member) << key;
    for (const auto& [key, member] : flagsDefaultTrue) EXPECT_TRUE(*member) << key;
    for (const Number& number : numbers) EXPECT_EQ(*number.member, number.fallback) << number.key;

    Json data = FixtureData();
    for (const auto& [key, member] : flagsDefaultFalse) data[key] = true;
    for (const auto& [key, member] : flagsDefaultTrue) data[key] = false;
    // The numbers get 10 to 18 in table order, so two keys that filled each other's members would
    // be noticed.
    std::int32_t value = 10;
    for (const Number& number : numbers) data[number.key] = value++;
    ASSERT_TRUE(ProfileInfo::LoadProfile(Document(data)));
    for (const auto& [key, member] : flagsDefaultFalse) EXPECT_TRUE(*member) << key;
    for (const auto& [key, member] : flagsDefaultTrue) EXPECT_FALSE(*member) << key;
    // Starts again at 10 and walks the table in the same order, which gives each member the value
    // sent for its key.
    value = 10;
    for (const Number& number : numbers) EXPECT_EQ(*number.member, value++) << number.key;
}

// One way to break the fixture, together with the error that the load must log for it.
struct FailingStep {
    const char* name;
    const char* patch;  // merged over the fixture; null removes a key
    const char* error;
};

// Missing, of the wrong type, negative or empty: a bad value gives the same message for its key in
// each of these forms. The names become part of the test names, so they must be unique and hold
// only letters and digits.
const FailingStep kFailingSteps[] = {
    {"NoGold", R"({"Gold": null})", "Can't read Gold value"},
    {"GoldText", R"({"Gold": "lots"})", "Can't read Gold value"},
    {"NegativeSilver", R"({"Silver": -1})", "Can't read Silver value"},
    {"EmptyNickName", R"({"NickName": ""})", "Can't read NickName value"},
    {"NoExperience", R"({"Experience": null})", "Can't read Experience value"},
    {"NegativeFuel", R"({"Fuel": -0.5})", "Can't read Fuel value"},
    {"NoMaxFuel", R"({"MaxFuel": null})", "Can't read MaxFuel value"},
    {"NoLastVisit", R"({"LastVisit": null})", "Can't read LastVisit value"},
    {"NoCurrentTank", R"({"CurrentTank": null})", "Can't read CurrentTank value"},
    {"NoVehicles", R"({"Tanks": {}})", "Can't read Tanks value"},
};

class ProfileLoadFails : public ProfileLoad, public ::testing::WithParamInterface<FailingStep> {};

TEST_P(ProfileLoadFails, StopsAtTheFailingStepKeepingWhatCameBefore) {
    Json data = FixtureData();
    const Json patch = Json::parse(GetParam().patch);
    for (const auto& [key, value] : patch.items()) {
        // Null is the mark for removing a key, so a patch cannot be used to send a null value.
        if (value.is_null()) {
            data.erase(key);
        } else {
            data[key] = value;
        }
    }
    // Created after SetUp, so events raised by LoadDefaults are not recorded.
    kr_test::EventLog events({EventId::ProfileMoneyChange});

    EXPECT_FALSE(ProfileInfo::LoadProfile(Document(data)));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, GetParam().error));
    // The steps after the failing one are not applied and nothing is announced.
    EXPECT_EQ(ProfileInfo::lastProfileSaveTimestamp, 0);
    // {1} is the value set by LoadDefaults; the fixture's [2, 6] was not reached.
    EXPECT_TRUE(ProfileInfo::doubleExpVehicles == std::vector<std::int32_t>{1});
    EXPECT_TRUE(events.entries.empty());
    // The player id is taken before the first step that can fail here, so it changes even though
    // the load fails. The timestamp is not: it stays 0 instead of becoming 777.
    EXPECT_EQ(ProfileInfo::profileId, 42);
}

INSTANTIATE_TEST_SUITE_P(Steps, ProfileLoadFails, ::testing::ValuesIn(kFailingSteps),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProfileLoad, DocumentWithoutItsKeysChangesNothing) {
    EXPECT_FALSE(ProfileInfo::LoadProfile(Json("text")));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Can't get profile data for loading!"));
    // Here "data" is the absent key. The id 2 is not taken over, because the three keys are
    // checked before any of them is used.
    EXPECT_FALSE(ProfileInfo::LoadProfile(Json{{"timestamp", 1}, {"playerId", 2}}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Can't get 'data', 'timestamp' or 'playerId' from profile data for loading!"));
    EXPECT_EQ(ProfileInfo::profileId, 0);
    // Data that is no object reads as empty and fails at the first step.
    EXPECT_FALSE(ProfileInfo::LoadProfile(Json{{"data", 5}, {"timestamp", 1}, {"playerId", 2}}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Can't read Gold value"));
}

TEST_F(ProfileLoad, LanguageNotChosenTakesTheDeviceLanguage) {
    // Both 0 and -1 count as not chosen.
    for (const int notChosen : {0, -1}) {
        Json data = FixtureData();
        data["LanguageIndex"] = notChosen;
        // Drops what the round before recorded, so exactly one entry is expected each time.
        languages.clear();
        ASSERT_TRUE(ProfileInfo::LoadProfile(Document(data)));
        EXPECT_EQ(ProfileInfo::languageIndex, 2) << notChosen;
        EXPECT_THAT(languages, ElementsAre(2)) << notChosen;
    }
}

TEST_F(ProfileLoad, VipStateFollowsTheServerTimeOfTheOptions) {
    GameData::ReceiveServerTime(1'700'000'000);
    Json data = FixtureData();
    // One second after the server time is enough for VIP. An expiry equal to the server time is
    // not, and the second load has to take away the status that the first one gave.
    data["VipExpiration"] = 1'700'000'001;
    ASSERT_TRUE(ProfileInfo::LoadProfile(Document(data)));
    EXPECT_TRUE(ProfileInfo::IsPlayerVIP());
    data["VipExpiration"] = 1'700'000'000;
    ASSERT_TRUE(ProfileInfo::LoadProfile(Document(data)));
    EXPECT_FALSE(ProfileInfo::IsPlayerVIP());
}

TEST_F(ProfileLoad, FuelCapacityByVehicleSix) {
    struct Case {
        const char* tanks;
        std::int32_t maxFuel;
        bool vip;
        std::int32_t expected;
    };
    // Vehicle 6 raises the tank from 10 to 12 without VIP. Without that vehicle a tank of 12 goes
    // back to 10, unless VIP is on, which keeps it at 12. The vehicle's key decides this, as the
    // entries themselves are empty.
    const Case cases[] = {
        {R"({"6": {}})", 10, false, 12},
        {R"({"2": {}})", 12, false, 10},
        {R"({"2": {}})", 12, true, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tanks);
        // Set directly, because SetIsPlayerVIP would change the tank size by itself and hide the
        // effect of the vehicles.
        ProfileInfo::isPlayerVIP = c.vip;
        ProfileInfo::maxFuel = c.maxFuel;
        const Json tanks = Json::parse(c.tanks);
        ProfileInfo::GetVehiclesFromDict(&tanks);
        EXPECT_EQ(ProfileInfo::MaxFuel(), c.expected);
    }
}

TEST_F(ProfileLoad, MissingEulaIsLoggedAndTheLoadGoesOn) {
    Json data = FixtureData();
    data.erase("EULA");
    // True beforehand shows that a missing EULA keeps the old value, unlike the plain keys, which
    // go back to their defaults.
    ProfileInfo::SetEULA(true);
    EXPECT_TRUE(ProfileInfo::LoadProfile(Document(data)));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "!!!Could't load EULA!!!"));
    EXPECT_TRUE(ProfileInfo::EULA());
}

TEST_F(ProfileLoad, GameModeOutsideTheEnumerationTakesTheDefault) {
    // The tutorial has to be done for the mode to be chosen freely. Starting from Team shows that
    // 7 really selects the default and does not just leave the mode alone.
    ProfileInfo::accomplishedTutorials[Tutorials::battleTutorial] = true;
    GameData::SetMode(Mode::Team);
    const Json data = Json::parse(R"({"GameMode": 7})");
    ProfileInfo::SetGameMode(JsonPrefs(&data));
    EXPECT_EQ(GameData::Mode(), Mode::Deathmatch);
}

TEST_F(ProfileLoad, LocalStartTakesTheStoredDeviceIdAndTheDefaults) {
    kr_test::TempDir folder;
    engine::Prefs prefs(folder.Path());
    // The region must be known before Load runs, since it decides which key the device id is read
    // from.
    ProfileInfo::SetRegion(WorldRegion::Asia);
    prefs.SetString("GUID_Asia", "device-7");
    // Differs from START_SILVER, so the last check proves that Load applied the defaults.
    ProfileInfo::silver = 3;
    engine::Runtime runtime;
    const engine::Task<> load = ProfileInfo::Load();
    // Load does not finish within the call; it needs frames of the runtime, and two are enough.
    EXPECT_FALSE(load.isDone());
    runtime.RunFrames(2, 0.1f);
    ASSERT_TRUE(load.isDone());
    EXPECT_EQ(ProfileInfo::appGUID, "device-7");
    EXPECT_EQ(ProfileInfo::Silver(), ProfileInfo::START_SILVER);
}

}  // namespace
