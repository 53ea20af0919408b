/*
 * Loads complete options documents and checks what arrives in GameData's static members, in the
 * registered receivers and in the log. Load returns true for a usable document; it logs an error
 * and returns false when a required section is missing, keeping what it has read so far; and
 * several kinds of wrong value make it throw. Tests either damage one part of the full fixture or
 * add to a nearly empty document. The stubs and receivers write into one list per test, which
 * makes the order of calls across subsystems visible.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "src/data/map_info.h"
#include "src/core/upward_link.h"
#include "src/data/battle_maps.h"
#include "src/data/dynamic_pages.h"
#include "src/data/network_options.h"
#include "src/data/offer_record_makers.h"
#include "src/data/options_sections.h"
#include "src/data/profile_info.h"
#include "src/data/records/consumable_kit_info.h"
#include "src/data/records/decal_data.h"
#include "src/data/records/module_data.h"
#include "src/data/records/non_consumable_info.h"
#include "src/data/records/pattern_data.h"
#include "src/data/records/vehicle_info.h"
#include "tests/data/support/options_fixture.h"

namespace {

using engine::LogLevel;
using Mode = GameData::GameMode;

// Makes a price comparable as text, such as 3000 Silver, and gives an unset one a word of its own,
// so that it cannot be taken for a price of 0.
std::string Text(const std::optional<ProfileInfo::Price>& price) {
    return price ? fmt::format("{0} {1}", price->value, EnumNames::Name(price->currency)) : "none";
}

// Joins the names in the order of the vector with bare commas, as in Deathmatch,Team, so the order
// is compared as well.
std::string Text(const std::vector<Mode>& modes) {
    std::string text;
    for (const Mode mode : modes) text += (text.empty() ? "" : ",") + EnumNames::Name(mode);
    return text;
}

class GameDataOptionsTest : public kr_test::OptionsTest {
protected:
    // A document whose required sections are (nearly) empty.
    static Json Minimal() {
        // The modules entry has to be there with all its parts: without the key the load throws,
        // and without one of the five parts it logs an error and leaves the table unset. The rules
        // may be empty but must be present, or the load returns false.
        return Json::parse(R"({"GameData": {}, "SocialSettings": {}, "BotSettings": {},
            "TanksData": {"modules": [{"speedupPrices": [5], "inventionTime": [30], "cannonInfo": {},
                "reloaderInfo": {}, "armorInfo": {}, "engineInfo": {}, "tracksInfo": {}}]},
            "MatchmakerSettings": {"rules": []}, "TournamentAwards": {}, "Chat": {}, "ProfileInfo": {},
            "Maps": [], "ClanSettings": {}})");
    }
};

// Records which offer games were made; the daily bonus and wheel records are made as none.
class OfferRecordsStub : public OfferRecordMakers {
public:
    // Keeps a reference to the test's own list, so the list has to be declared before the stub and
    // outlive it.
    explicit OfferRecordsStub(std::vector<std::string>& calls) : m_calls(calls) {}
    std::shared_ptr<DailyBonusInfo> MakeDailyBonus(const Json&) const override { return nullptr; }
    std::shared_ptr<RoulettItemInfo> MakeRoulettItem(const Json&) const override { return nullptr; }
    // Notes the id and makes no offer. The method is const, but the list is reached through a
    // reference and can still grow.
    std::shared_ptr<GameOffer> MakeGameOffer(const std::string& id, const Json*) const override {
        m_calls.push_back(id);
        return nullptr;
    }

private:
    std::vector<std::string>& m_calls;
};

class NetworkOptionsStub : public NetworkOptions {
public:
    // Shares the caller's list with the other stub, so that network calls and offers appear in one
    // sequence.
    explicit NetworkOptionsStub(std::vector<std::string>& calls) : m_calls(calls) {}
    // Records the enumerator's name, so the expected list can be read as plain words.
    void SetProtocol(ConnectionProtocol protocol) override { m_calls.push_back(EnumNames::Name(protocol)); }
    void SetRegion(CloudRegion region) override { m_calls.push_back(EnumNames::Name(region)); }
    void SetBackgroundTimeout(float seconds) override { m_calls.push_back(fmt::format("timeout {0}", seconds)); }

private:
    std::vector<std::string>& m_calls;
};

TEST_F(GameDataOptionsTest, TheFixtureYieldsEveryMember) {
    // Asserts instead of expecting: the rows below dereference tables that a failed load would
    // leave null.
    ASSERT_TRUE(Load(document));
    // Values of different types are turned into text so that they fit one table, and the key names
    // the row when a check fails.
    struct Row {
        const char* key;
        std::string actual;
        std::string expected;
    };
    // The values are formatted while this array is being built, so it has to come after the load.
    // Rows marked absolute are stored without their sign: an intervalAp of -5 would read as 5. The
    // two shop order rows check the first element after sorting. Of the nine maps two are
    // available, since the level is 1, the random map is never listed and one map is switched off.
    const Row rows[] = {
        {"isFreeSandboxRespawn", fmt::format("{}", GameData::isFreeSandboxRespawn), "true"},
        {"maxPlayers", fmt::format("{}", GameData::maxPlayers), "10"},
        {"respawnTime", fmt::format("{}", GameData::respawnTime), "8"},
        {"minPlayersForBattleStart", fmt::format("{}", GameData::minPlayersForBattleStart), "2"},
        {"maxInactivityTime", fmt::format("{}", GameData::maxInactivityTime), "90"},
        {"battleDuration", fmt::format("{}", GameData::BattleDuration()), "420"},
        {"maxPing", fmt::format("{}", GameData::maxPing), "350"},
        {"maxMasterPing", fmt::format("{}", GameData::maxMasterPing), "250"},
        {"pingDetectionPeriod", fmt::format("{}", GameData::pingDetectionPeriod), "10"},
        {"pingDetectionInterval", fmt::format("{}", GameData::pingDetectionInterval), "0.5"},
        {"intervalAp (absolute)", fmt::format("{}", GameData::intervalAP), "20"},
        {"intervalCp", fmt::format("{}", GameData::intervalCP), "1.5"},
        {"timeMp (absolute)", fmt::format("{}", GameData::timeMP), "4"},
        {"deltaAp (absolute)", fmt::format("{}", GameData::deltaAP), "25"},
        {"maxPingToSwitchMaster (absolute)", fmt::format("{}", GameData::maxPingToSwitchMaster), "600"},
        {"isAnalyticsServiceEnabled", fmt::format("{}", GameData::isAnalyticsServiceEnabled), "true"},
        {"battleRoomLifetime", fmt::format("{}", GameData::BattleRoomLifetime), "2.5"},
        {"prolongTimeAddition", fmt::format("{}", GameData::ProlongTimeAddition()), "120"},
        {"goldRushMinTime", fmt::format("{}", GameData::GoldRushMinTime()), "45"},
        {"isProlongTimeEnabled", fmt::format("{}", GameData::IsProlongTimeEnabled), "true"},
        {"isGoldRushEnabled", fmt::format("{}", GameData::IsGoldRushEnabled), "false"},
        {"prolongTimeShow", fmt::format("{}", GameData::ProlongTimeShow), "30"},
        {"hastenPrice", fmt::format("{}", GameData::hastenPrice), "2"},
        {"fuelForInvite", fmt::format("{}", GameData::fuelForInvite), "5"},
        {"rateGame/enabled", fmt::format("{}", GameData::isAwardForRateGameEnabled), "true"},
        {"rateGame/price", Text(GameData::awardForRateGame), "3000 Silver"},
        {"bonusForSocialActivity/enabled", fmt::format("{}", GameData::isBonusForSocialActivityEnabled), "true"},
        {"bonusForSocialActivity/price", Text(GameData::awardForSocialActivity), "25 Gold"},
        {"shellHitSyncInterval", fmt::format("{}", GameData::shellHitSyncInterval), "0.25"},
        {"socialActivationReward", Text(GameData::socialActivationReward), "15 Gold"},
        {"changeNickPrice", Text(GameData::changeNickPrice), "50 Gold"},
        {"countryFlagsIsOn", fmt::format("{}", GameData::countryFlagsIsOn), "false"},
        {"playerSandboxLevel", fmt::format("{}", GameData::playerSandboxLevel), "5"},
        {"isReconnectEnabled", fmt::format("{}", GameData::isReconnectEnabled), "true"},
        {"reconnectTimeout", fmt::format("{}", GameData::reconnectTimeout), "60"},
        {"critDamageRatio", fmt::format("{}", GameData::critDamageRatio), "1.5"},
        {"normDamageRatio", fmt::format("{}", GameData::normDamageRatio), "0.75"},
        {"levelUpAwardCoeffSilver", fmt::format("{}", GameData::levelUpAwardCoefficientSilver), "700"},
        {"levelUpAwardCoeffGold", fmt::format("{}", GameData::levelUpAwardCoefficientGold), "1.5"},
        {"isConsumableEnabled", fmt::format("{}", GameData::isConsumableEnabled), "true"},
        {"gameModes (Capture names no mode)", Text(*GameData::gameModes), "Deathmatch,Team"},
        {"divideMobilePlayers", fmt::format("{}", GameData::divideMobilePlayers), "true"},
        {"speedRatio", fmt::format("{}", GameData::speedRatio), "1"},
        {"odometerRatio", fmt::format("{}", GameData::odometerRatio), "0.001"},
        {"BonusesData/goldChance", fmt::format("{}", GameData::BonusChancesData()->goldChance), "180"},
        {"BonusesData/silverRandCoeffMax", fmt::format("{}", GameData::BonusAmountsData()->maxRandomCoefficient), "1.25"},
        {"BonusesData/amountDividers", fmt::format("{}", GameData::BonusAmountsData()->dividers.size()), "6"},
        {"hideScoresTillLevel", fmt::format("{}", GameData::hideScoresTillLevel), "12"},
        {"refuellingTime", fmt::format("{}", GameData::refuellingTime), "300"},
        {"SocialSettings/groups", GameData::socialGroups.dump(), R"({"vk":"117","ok":"52430106","fb":"ugrastan.game"})"},
        {"vkImages/achievements", fmt::format("{}", GameData::vkImagesAchievements.size()), "16"},
        {"vkImages/levels", fmt::format("{}", GameData::vkImagesLevels.size()), "4"},
        {"DiscountOfferItems/endTime", fmt::format("{}", GameData::offersEndTime), "4102444800"},
        {"isBlackFriday", fmt::format("{}", GameData::isBlackFriday), "false"},
        {"isNewYear", fmt::format("{}", GameData::isNewYear), "true"},
        {"offerCheckboxes", fmt::format("{}", GameData::offerCheckboxes.size()), "5"},
        {"offerCheckboxes/fireworks", fmt::format("{}", GameData::offerCheckboxes.at("fireworks")), "true"},
        {"isBotsEnabled", fmt::format("{}", GameData::isBotsEnabled), "true"},
        {"botLifetime", fmt::format("{}", GameData::botLifetime), "240"},
        {"minBotCount", fmt::format("{}", GameData::minBotCount), "2"},
        {"maxBotCount", fmt::format("{}", GameData::maxBotCount), "4"},
        {"minBotEngageDelay", fmt::format("{}", GameData::minBotEngageDelay), "3"},
        {"maxBotEngageDelay", fmt::format("{}", GameData::maxBotEngageDelay), "12"},
        {"targetHumanChance", fmt::format("{}", GameData::targetHumanChance), "65"},
        {"tanks", fmt::format("{}", GameData::vehicleInfos->size()), "8"},
        {"tanks in shop order", fmt::format("{}", GameData::vehiclesSortedByPosition.front()->Id()), "2"},
        {"modules", fmt::format("{}", GameData::moduleInfos->size()), "5"},
        {"modules/inventionTime", fmt::format("{}", GameData::moduleInventionTimes.back()), "480"},
        {"modules/speedupPrices", fmt::format("{}", GameData::moduleSpeedupPrices.back()), "80"},
        {"patterns, the lesson vehicle's hidden one too", fmt::format("{}", GameData::patternInfos->size()), "13"},
        {"free camouflage gain (id 11)", fmt::format("{}", GameData::FreeVehicleCamoGain), "5"},
        {"decals", fmt::format("{}", GameData::decalInfos->size()), "8"},
        {"decals in shop order", fmt::format("{}", GameData::decalsSortedByPosition.front()->Id()), "2"},
        {"consumables", fmt::format("{}", GameData::consumableInfos->size()), "7"},
        {"kits", fmt::format("{}", GameData::consumableKitInfos->size()), "3"},
        {"nonConsumables", fmt::format("{}", GameData::nonConsumableInfos->size()), "3"},
        {"nonConsumables (air_turn)", fmt::format("{}", GameData::nonConsumableInfo->turnBackReloadTime), "12"},
        {"TankOffers/3", fmt::format("{}", GameData::vehicleInfos->at(3)->DiscountVal()), "30"},
        {"PatternOffers/7", fmt::format("{}", GameData::patternInfos->at(7)->DiscountVal()), "40"},
        {"DecalOffers/4", fmt::format("{}", GameData::decalInfos->at(4)->DiscountVal()), "15"},
        {"KitOffers/2", fmt::format("{}", GameData::consumableKitInfos->at(2)->DiscountVal()), "35"},
        {"WheelOfFortune/attempts", fmt::format("{}", GameData::roulettAttemptsCount), "3"},
        {"TournamentAwards/endTime", fmt::format("{}", GameData::weeklyTournamentEndTime), "4102444800"},
        {"TournamentAwards/world", fmt::format("{}", GameData::tournamentAwardsJSONPrefs->ValueObjectList("world").size()), "4"},
        {"Chat/minAccessLevel", fmt::format("{}", GameData::chatMinAccessLevel), "4"},
        {"Chat/minComplainLevel", fmt::format("{}", GameData::chatMinComplainLevel), "8"},
        {"Chat/isComplaintsEnabled", fmt::format("{}", GameData::chatIsComplaintsEnabled), "true"},
        {"Chat/moderatorAvailableBanTime", fmt::format("{}", GameData::chatModeratorAvailableBanTime), "7200"},
        {"Maps", fmt::format("{}", GameData::mapsList.size()), "9"},
        {"allMapsDic", fmt::format("{}", GameData::allMapsDic.size()), "9"},
        {"availableMapsDic (level 1, no 1000, 807 off)", fmt::format("{}", GameData::availableMapsDic.size()), "2"},
        {"OfferWall/show", fmt::format("{}", GameData::isOfferWallEnabled), "true"},
        {"androidSdkKey", GameData::offerWallAndroidSdkKey, "dev-offerwall-android-key"},
        {"androidGcmSenderId", GameData::offerWallAndroidGcmSenderId, "100000000001"},
        {"iosSdkKey", GameData::offerWallIosSdkKey, "dev-offerwall-ios-key"},
        {"appCode", GameData::pushAppCode, "DEV01-UGRST"},
        {"gcmId", GameData::pushFCMSenderId, "100000000002"},
        {"ClanSettings/maxMembers", fmt::format("{}", GameData::maxClanMembers), "25"},
        {"allowBackgroundConnection", fmt::format("{}", GameData::AllowBackgroundConnection), "true"},
        {"ClientLocalization/current", GameData::localizationStamp, "20240315-1"},
        {"DailyTasks", fmt::format("{}", GameData::questsOptionsDict.value("tasksPerDay", 0)), "3"},
    };
    for (const Row& row : rows) EXPECT_EQ(row.actual, row.expected) << row.key;
    // A complete document has to load in silence, so a new warning for valid data fails here even
    // when the values are right.
    EXPECT_EQ(log.Count(LogLevel::Error) + log.Count(LogLevel::Warning), 0);
}

TEST_F(GameDataOptionsTest, TheSectionsOfLaterSubsystemsReachTheirReceivers) {
    // Declared before the stubs and receivers, all of which refer to it.
    std::vector<std::string> calls;
    std::set<std::string> countries;
    Register("MatchmakerSettings/rules",
                              [&](const Json& rules) { calls.push_back(fmt::format("rules {0}", rules.size())); });
    Register("MatchmakerSettings/specialCountries",
                              [&](const Json& list) { countries = list.get<std::set<std::string>>(); });
    for (const char* name : {"EngineAds", "PartnerAds"}) {
        // The name is captured by value because the loop variable changes with each turn, whereas
        // the list is shared by reference.
        Register(std::string("AdsServices/") + name,
                                  [&calls, name](const Json&) { calls.push_back(name); });
    }
    Register("Leagues", [&](const Json& s) {
        calls.push_back(fmt::format("leagues {0}", s["playerLeagues"].size()));
    });
    Register("Platoons", [&](const Json& s) {
        calls.push_back(fmt::format("platoons {0}", s["lifetime"].get<int>()));
    });
    // Installed before the load, because the load itself asks for the records and sets the network
    // options.
    OfferRecordsStub records(calls);
    Install<OfferRecordMakers>(records);
    NetworkOptionsStub network(calls);
    Install<NetworkOptions>(network);

    ASSERT_TRUE(Load(document));

    // The order is part of the check: matchmaker rules first, then the advertising services, the
    // two game offers, the network options, and last leagues and platoons. Moving a section within
    // the load changes this list.
    EXPECT_EQ(calls, (std::vector<std::string>{"rules 3", "EngineAds", "PartnerAds", "dunmire", "lokmara", "Udp", "eu",
                                               "timeout 30", "leagues 3", "platoons 1800"}));
    // Compared as a set, so the order of the countries in the document does not matter.
    EXPECT_EQ(countries, (std::set<std::string>{"by", "kz", "ru", "ua"}));
    // The stub returns null for each daily bonus and wheel item, yet the counts are 7 and 6: an
    // entry is stored for each element of the document, so with such makers the lists hold nulls.
    EXPECT_EQ(GameData::dailyBonusInfos.size(), 7u);
    EXPECT_EQ(GameData::roulettItems.size(), 6u);
}

TEST_F(GameDataOptionsTest, TheServiceKeysAreNeverLogged) {
    document.erase("PushSettings");  // the absent-key messages name keys, never values
    document["GameData"]["gameModes"] = {{"Team", true}};
    ASSERT_TRUE(Load(document));
    // Looks for each key inside the texts and not as a whole entry, since a key could be part of a
    // longer message.
    for (const auto& entry : log.Entries()) {
        for (const char* secret : {"dev-offerwall-android-key", "dev-offerwall-ios-key", "dev-partner-ads-key"}) {
            EXPECT_EQ(entry.text.find(secret), std::string::npos) << entry.text;
        }
    }
    EXPECT_TRUE(log.Contains(LogLevel::Log, "Push: There is no \"appCode\" section in option from server!"));
    EXPECT_TRUE(log.Contains(LogLevel::Log, "Push: There is no \"gcmId\" section in option from server!"));
}

TEST_F(GameDataOptionsTest, APushApiTokenInTheOptionsIsIgnoredAndNeverLogged) {
    // Adds a key next to the known ones. The load has to succeed all the same and read the
    // application code as before.
    document["PushSettings"]["authToken"] = "left-over-push-token";
    ASSERT_TRUE(Load(document));
    for (const auto& entry : log.Entries()) EXPECT_EQ(entry.text.find("left-over-push-token"), std::string::npos) << entry.text;
    EXPECT_EQ(GameData::pushAppCode, "DEV01-UGRST");
}

TEST_F(GameDataOptionsTest, AMissingRequiredSectionStopsAndKeepsWhatWasRead) {
    // The texts are compared as they stand: the first ends with a full stop and the others do not.
    // GameData is not listed, because the check below relies on that section having been read;
    // another test removes it.
    const std::pair<const char*, const char*> cases[] = {
        {"SocialSettings", "There is no 'SocialSettings' section in options from server."},
        {"BotSettings", "There is no 'BotSettings' section in options from server"},
        {"TanksData", "There is no 'TanksData' section in options from server"},
        {"MatchmakerSettings", "There is no 'MatchmakerSettings' section in options from server"},
        {"TournamentAwards", "There is no 'TournamentAwards' section in options from server"},
        {"Chat", "There is no 'Chat' section in options from server"},
        {"ProfileInfo", "There is no 'ProfileInfo' section in options from server"},
        {"Maps", "There is no 'Maps' section in options from server"},
        {"ClanSettings", "There is no 'ClanSettings' section in options from server"},
    };
    for (const auto& [section, error] : cases) {
        // A new copy for each case, so that exactly one section is missing.
        Json options = Fixture();
        options.erase(section);
        // The static member still holds the 10 of the previous turn. Setting it to 0 makes the 10
        // below prove that GameData was read this time.
        GameData::maxPlayers = 0;
        // The fixture holds 25 for this member, so finding 10 afterwards shows that ClanSettings
        // was not reached.
        GameData::maxClanMembers = 10;
        // Drops the messages of the previous case, so the error found below belongs to this
        // section.
        log.Clear();
        EXPECT_FALSE(Load(options)) << section;
        EXPECT_TRUE(log.Contains(LogLevel::Error, error)) << section;
        EXPECT_EQ(GameData::maxPlayers, 10) << section;  // read before the stop
        EXPECT_EQ(GameData::maxClanMembers, 10) << section;  // the last section: never read
    }
}

TEST_F(GameDataOptionsTest, MissingBotSettingsStopsBeforeTheCatalogues) {
    document.erase("BotSettings");
    EXPECT_FALSE(Load(document));
    // The stop comes before tanks and maps are read, so nothing of either has been loaded.
    EXPECT_EQ(GameData::vehicleInfos, nullptr);
    EXPECT_TRUE(GameData::allMapsDic.empty());
    // A missing section differs from an empty one: an empty BotSettings gives false for this
    // member, as the minimal document shows.
    EXPECT_TRUE(GameData::isBotsEnabled);  // the initial value stays
}

TEST_F(GameDataOptionsTest, NoGameDataOrNoRulesIsFalse) {
    // The section itself is still there; without its rules the load gives up just as it does
    // without the section.
    document["MatchmakerSettings"].erase("rules");
    EXPECT_FALSE(Load(document));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "There is no rules section in matchmaker settings"));
    // An empty document fails at the very first section. Its message is matched in part, by the
    // section's name.
    EXPECT_FALSE(Load(Json::object()));
    EXPECT_TRUE(log.ContainsPart(LogLevel::Error, "'GameData'"));
}

TEST_F(GameDataOptionsTest, MissingOptionalSectionsKeepTheCurrentValues) {
    // These seven may be absent without stopping the load.
    for (const char* section : {"HangarController", "DiscountOfferItems", "OfferWallSettings", "WheelOfFortune",
                                "ClientLocalization", "NetSettings", "BonusesData"}) {
        document.erase(section);
    }
    // The next values are set by hand to see whether the load touches them. The stamp and the 4
    // attempts differ from the fixture's 20240315-1 and 3, so a stray read would show.
    GameData::isNewYear = true;
    GameData::localizationStamp = "kept";
    GameData::roulettAttemptsCount = 4;
    ASSERT_TRUE(Load(document));
    // 60 and 15 are the initial values of these members; the fixture would have given 300 and 12.
    EXPECT_EQ(GameData::refuellingTime, 60);
    EXPECT_EQ(GameData::hideScoresTillLevel, 15);
    EXPECT_TRUE(GameData::isNewYear);
    EXPECT_EQ(GameData::offersEndTime, -1);
    EXPECT_EQ(GameData::localizationStamp, "kept");
    EXPECT_EQ(GameData::roulettAttemptsCount, 4);
    EXPECT_FALSE(GameData::AllowBackgroundConnection);
    EXPECT_TRUE(GameData::offerWallIosSdkKey.empty());
    // Absent service keys are reported as plain log lines, not as warnings or errors.
    for (const char* key : {"androidSdkKey", "androidGcmSenderId", "iosSdkKey"}) {
        EXPECT_TRUE(log.Contains(LogLevel::Log,
                                 fmt::format("OfferWall: There is no \"{0}\" section in option from server!", key)));
    }
    // No discounts without their section.
    EXPECT_EQ(GameData::vehicleInfos->at(3)->DiscountVal(), 0);
}

TEST_F(GameDataOptionsTest, AMinimalDocumentGivesTheDocumentsDefaults) {
    // The sections exist but their keys do not, so the values below are the defaults for an absent
    // key. Some differ from the members' initial values: bots are on before a load and off after
    // this one.
    ASSERT_TRUE(Load(Minimal()));
    EXPECT_FALSE(GameData::isBotsEnabled);
    // Adds the three to check them together; each is 0 when its key is absent.
    EXPECT_EQ(GameData::minBotCount + GameData::maxBotCount + GameData::targetHumanChance, 0);
    EXPECT_EQ(GameData::botLifetime, 300.0f);
    // With no modes given, the list holds Deathmatch and is never left empty.
    EXPECT_EQ(*GameData::gameModes, std::vector<Mode>{Mode::Deathmatch});
    EXPECT_TRUE(GameData::isConsumableEnabled);
    // An absent price leaves the optional empty, which is not the same as a price of 0.
    EXPECT_FALSE(GameData::awardForRateGame || GameData::awardForSocialActivity || GameData::socialActivationReward ||
                 GameData::changeNickPrice);
    EXPECT_FALSE(GameData::isAwardForRateGameEnabled);
    EXPECT_EQ(GameData::playerSandboxLevel, 6);
    EXPECT_TRUE(GameData::isReconnectEnabled);
    EXPECT_EQ(GameData::reconnectTimeout, 45.0f);
    EXPECT_EQ(GameData::speedRatio, 0.0f);
    EXPECT_EQ(GameData::levelUpAwardCoefficientSilver, 500);
    // Five empty objects still give five entries, one for each kind of module.
    EXPECT_EQ(GameData::moduleInfos->size(), 5u);
    // Missing catalogue lists are logged as errors, yet the load above returned true: they do not
    // stop it the way a missing section does.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No Tanks info presented in data received from server!"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No consumableKits info presented in data received from server!"));
    EXPECT_TRUE(log.Contains(LogLevel::Log, "There is no special countries section in matchmaker settings"));
}

TEST_F(GameDataOptionsTest, GameModesTakeExactNamesAndTruthValues) {
    // Names must match in case, so team counts for nothing, and an unknown name is skipped even
    // when true. The text TRUE and the number 2 both count as true, null and 0 as false. The
    // result keeps the document's order, hence Team before Deathmatch in the fourth case. When no
    // mode is left, Deathmatch takes its place.
    const std::pair<const char*, std::vector<Mode>> cases[] = {
        {R"({"Team": true, "Deathmatch": false})", {Mode::Team}},
        {R"({"team": true})", {Mode::Deathmatch}},
        {R"({"Team": true, "Rally": true})", {Mode::Team}},
        {R"({"Team": "TRUE", "Deathmatch": 2})", {Mode::Team, Mode::Deathmatch}},
        {R"({"Team": null, "Unknown": 0})", {Mode::Deathmatch}},
        {R"({})", {Mode::Deathmatch}},
    };
    for (const auto& [modes, expected] : cases) {
        // Each case gets its own minimal document, so no mode carries over from the one before.
        Json options = Minimal();
        options["GameData"]["gameModes"] = Json::parse(modes);
        ASSERT_TRUE(Load(options)) << modes;
        EXPECT_EQ(*GameData::gameModes, expected) << modes;
    }
    Json options = Minimal();
    // A text that is no truth value throws and is not taken as false. The name in front of it is a
    // valid one, so the value alone is at fault.
    options["GameData"]["gameModes"] = {{"Team", "sometimes"}};
    EXPECT_THROW(Load(options), std::invalid_argument);
}

TEST_F(GameDataOptionsTest, GoldRushFollowsProlongationWhenUnset) {
    Json options = Minimal();
    // The gold rush key is absent and takes over the value of isProlongTimeEnabled. Signs are
    // dropped, so -5 becomes 5. The smallest 32-bit number has no positive counterpart (2147483648
    // does not fit), so deltaAp ends at the largest one, 2147483647.
    options["GameData"] = {{"isProlongTimeEnabled", true}, {"intervalAp", -5}, {"deltaAp", -2147483648LL}};
    ASSERT_TRUE(Load(options));
    EXPECT_TRUE(GameData::IsGoldRushEnabled);
    EXPECT_EQ(GameData::intervalAP, 5.0f);
    EXPECT_EQ(GameData::deltaAP, 2147483647);
}

TEST_F(GameDataOptionsTest, SwitchingConsumablesOffDisablesTheirPage) {
    // Copies each page name into a string, because a string_view need not stay valid after the
    // call.
    struct Pages : DynamicPages {
        void Disable(std::string_view page) override { names.emplace_back(page); }
        std::vector<std::string> names;
    } pager;
    Install<DynamicPages>(pager);
    std::vector<std::string>& pages = pager.names;
    document["GameData"]["isConsumableEnabled"] = false;
    ASSERT_TRUE(Load(document));
    // Exactly one call is expected: switching consumables off disables their page and no other.
    EXPECT_EQ(pages, std::vector<std::string>{"ConsumablesPage"});
}

TEST_F(GameDataOptionsTest, AnUnknownCurrencyFails) {
    // The value is fine and the currency is not, which makes the whole load throw instead of
    // leaving the price unset.
    document["GameData"]["changeNickPrice"] = {{"value", 5}, {"currency", "Diamonds"}};
    EXPECT_THROW(Load(document), std::invalid_argument);
}

TEST_F(GameDataOptionsTest, MapsWarnOfUnknownIdsAndTheLaterElementWins) {
    // Knows two ids, so the 99999 in the list below is unknown to the battle side.
    struct Maps : BattleMaps {
        bool IsMapId(std::int32_t id) const override { return id == 801 || id == 802; }
    } maps;
    Install<BattleMaps>(maps);
    // High enough for the replacing map's level of 7; at a lower level that map would be loaded
    // but missing from the available ones.
    ProfileInfo::level = 10;
    // The unknown map is warned about and left out. The third element gives its id as text, which
    // is read as the number 801, and so replaces the first: one map remains, with a fuel cost of 3
    // instead of 1.
    document["Maps"] = Json::parse(R"([
        {"mapId": 801, "isEnabled": true, "mapLevel": 1, "tutorMap": false, "fuelRequired": 1},
        {"mapId": 99999, "isEnabled": true, "mapLevel": 1, "tutorMap": false, "fuelRequired": 1},
        {"mapId": "801", "isEnabled": true, "mapLevel": 7, "tutorMap": false, "fuelRequired": 3}])");
    ASSERT_TRUE(Load(document));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "<color=orange>[LoadServerOptions] MapId '99999' not found</color>"));
    ASSERT_EQ(GameData::allMapsDic.size(), 1u);
    EXPECT_EQ(GameData::allMapsDic.at(801)->fuelRequired, 3);
    EXPECT_EQ(GameData::availableMapsDic.size(), 1u);

    // An element without an id, with an id that is no number, or that is no object at all throws.
    // An unknown but readable id, by contrast, costs just a warning.
    for (const char* bad : {R"([{"isEnabled": true}])", R"([{"mapId": "north"}])", R"([7])"}) {
        document["Maps"] = Json::parse(bad);
        EXPECT_THROW(Load(document), std::runtime_error) << bad;
    }
}

TEST_F(GameDataOptionsTest, NetSettingsTakeExactNamesOnly) {
    std::vector<std::string> calls;
    NetworkOptionsStub network(calls);
    Install<NetworkOptions>(network);
    // The protocol differs from Udp in its first letter and is passed over without a call. The
    // region matches exactly and is set. The timeout of 10 is not handed on while background
    // connections are off, so a single call remains.
    document["NetSettings"] = {{"protocol", "udp"}, {"region", "rue"}, {"allowBackgroundConnection", false},
                               {"backgroundTimeout", 10}};
    ASSERT_TRUE(Load(document));
    EXPECT_EQ(calls, std::vector<std::string>{"rue"});
}

TEST_F(GameDataOptionsTest, RecordListsNeedObjects) {
    // A number among the day records throws; it is not skipped, so one bad element makes the load
    // fail.
    document["DailyBattleBonus"]["days"].push_back(3);
    EXPECT_THROW(Load(document), std::runtime_error);
}

}  // namespace
