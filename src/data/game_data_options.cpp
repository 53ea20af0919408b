// The options reader of `GameData`: the "options" object of the server's "/options/load" answer,
// section by section, into the static members of the game data and the section readers and links
// of the later subsystems. Errors name the section and key that failed; the document itself is
// never logged, since it carries service keys.
#include <fmt/format.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <stdexcept>

#include "platform/engine/debug.h"
#include "src/core/help_tools.h"
#include "src/core/json_convert.h"
#include "src/core/json_prefs.h"
#include "src/core/upward_link.h"
#include "src/data/battle_maps.h"
#include "src/data/dynamic_pages.h"
#include "src/data/game_data.h"
#include "src/data/map_info.h"
#include "src/data/network_options.h"
#include "src/data/offer_record_makers.h"
#include "src/data/options_sections.h"

namespace {

using Price = ProfileInfo::Price;

// Opens a group for a scope, so a failure inside still gives the reader back its group.
class GroupScope {
public:
    GroupScope(JsonPrefs& prefs, std::string_view name) : m_prefs(prefs) { m_prefs.BeginGroup(name); }
    ~GroupScope() { m_prefs.EndGroup(); }
    GroupScope(const GroupScope&) = delete;
    GroupScope& operator=(const GroupScope&) = delete;

private:
    JsonPrefs& m_prefs;
};

bool Require(const JsonPrefs& options, std::string_view section, std::string_view error) {
    if (options.Contains(section)) return true;
    engine::Debug::LogError(error);
    return false;
}

void ReadGameModes(const JsonPrefs& options) {
    std::vector<GameData::GameMode> modes;
    for (const auto& [key, value] : options.ValueObjectDict("gameModes").items()) {
        GameData::GameMode mode = GameData::GameMode::Unknown;
        if (!HelpTools::TryParseToEnum(key, mode, false)) continue;
        const auto allowed = value.is_null() ? std::optional<bool>(false) : JsonConvert::ToBool(value);
        if (!allowed) throw std::invalid_argument(fmt::format("GameData/gameModes/{0}: no truth value", key));
        if (*allowed && std::find(modes.begin(), modes.end(), mode) == modes.end()) modes.push_back(mode);
    }
    if (modes.empty()) modes.push_back(GameData::GameMode::Deathmatch);
    GameData::gameModes = std::move(modes);
}

void ReadGameData(const JsonPrefs& o) {
    GameData::isFreeSandboxRespawn = o.ValueBool("isFreeSandboxRespawn", false);
    GameData::maxPlayers = o.ValueInt("maxPlayers", GameData::maxPlayers);
    GameData::respawnTime = o.ValueInt("respawnTime", GameData::respawnTime);
    GameData::minPlayersForBattleStart = o.ValueInt("minPlayersForBattleStart", GameData::minPlayersForBattleStart);
    GameData::maxInactivityTime = o.ValueFloat("maxInactivityTime", GameData::maxInactivityTime);
    GameData::battleDuration = o.ValueFloat("battleDuration", GameData::battleDuration);
    GameData::maxPing = o.ValueInt("maxPing", GameData::maxPing);
    GameData::maxMasterPing = o.ValueInt("maxMasterPing", GameData::maxMasterPing);
    GameData::pingDetectionPeriod = o.ValueFloat("pingDetectionPeriod", GameData::pingDetectionPeriod);
    GameData::pingDetectionInterval = o.ValueFloat("pingDetectionInterval", GameData::pingDetectionInterval);
    GameData::intervalAP = std::abs(o.ValueFloat("intervalAp", GameData::intervalAP));
    GameData::intervalCP = std::abs(o.ValueFloat("intervalCp", GameData::intervalCP));
    GameData::timeMP = std::abs(o.ValueFloat("timeMp", GameData::timeMP));
    // In 64 bits, so the lowest integer has an absolute value too (it stops at the top).
    const auto absolute = [](std::int32_t value) {
        return static_cast<std::int32_t>(std::min<std::int64_t>(std::llabs(value), INT32_MAX));
    };
    GameData::deltaAP = absolute(o.ValueInt("deltaAp", GameData::deltaAP));
    GameData::maxPingToSwitchMaster = absolute(o.ValueInt("maxPingToSwitchMaster", GameData::maxPingToSwitchMaster));
    GameData::isAnalyticsServiceEnabled = o.ValueBool("isAnalyticsServiceEnabled", GameData::isAnalyticsServiceEnabled);
    GameData::BattleRoomLifetime = o.ValueFloat("battleRoomLifetime", GameData::BattleRoomLifetime);
    GameData::prolongTimeAddition = o.ValueFloat("prolongTimeAddition", GameData::prolongTimeAddition);
    GameData::goldRushMinTime = o.ValueFloat("goldRushMinTime", GameData::goldRushMinTime);
    GameData::IsProlongTimeEnabled = o.ValueBool("isProlongTimeEnabled", GameData::IsProlongTimeEnabled);
    GameData::IsGoldRushEnabled = o.ValueBool("isGoldRushEnabled", GameData::IsProlongTimeEnabled);
    GameData::ProlongTimeShow = o.ValueFloat("prolongTimeShow", GameData::ProlongTimeShow);
    GameData::hastenPrice = o.ValueInt("hastenPrice", GameData::hastenPrice);
    GameData::fuelForInvite = o.ValueInt("fuelForInvite", GameData::fuelForInvite);
    GameData::isAwardForRateGameEnabled = o.ValueBool("rateGame/enabled", false);
    GameData::awardForRateGame = o.ValuePrice<Price>("rateGame/price");
    GameData::isBonusForSocialActivityEnabled = o.ValueBool("bonusForSocialActivity/enabled", false);
    GameData::awardForSocialActivity = o.ValuePrice<Price>("bonusForSocialActivity/price");
    GameData::shellHitSyncInterval = o.ValueFloat("shellHitSyncInterval", GameData::shellHitSyncInterval);
    GameData::socialActivationReward = o.ValuePrice<Price>("socialActivationReward");
    GameData::changeNickPrice = o.ValuePrice<Price>("changeNickPrice");
    GameData::countryFlagsIsOn = o.ValueBool("countryFlagsIsOn", true);
    GameData::playerSandboxLevel = o.ValueInt("playerSandboxLevel", 6);
    GameData::isReconnectEnabled = o.ValueBool("isReconnectEnabled", true);
    GameData::reconnectTimeout = o.ValueFloat("reconnectTimeout", 45.0f);
    GameData::critDamageRatio = o.ValueFloat("critDamageRatio", 1.31f);
    GameData::normDamageRatio = o.ValueFloat("normDamageRatio", 0.71f);
    GameData::levelUpAwardCoefficientSilver = o.ValueInt("levelUpAwardCoeffSilver", 500);
    GameData::levelUpAwardCoefficientGold = o.ValueFloat("levelUpAwardCoeffGold", 1.0f);
    GameData::isConsumableEnabled = o.ValueBool("isConsumableEnabled", true);
    if (!GameData::isConsumableEnabled) {
        UpwardLink<DynamicPages>::Get().Disable("ConsumablesPage");
    }
    ReadGameModes(o);
    GameData::divideMobilePlayers = o.ValueBool("divideMobilePlayers", GameData::divideMobilePlayers);
    GameData::speedRatio = o.ValueFloat("speedRatio", 0.0f);
    GameData::odometerRatio = o.ValueFloat("odometerRatio", 0.0f);
}

void ReadDiscountOfferItems(const JsonPrefs& o) {
    GameData::offersEndTime = o.ValueLong("endTime", -1);
    GameData::isBlackFriday = o.Contains("isBlackFriday") && o.ValueBool("isBlackFriday", false);
    GameData::isNewYear = o.Contains("isNewYear") && o.ValueBool("isNewYear", false);
    for (const std::string& key : o.ChildKeys()) {
        const Json* value = o.Value(key);
        if (value && value->is_boolean()) GameData::offerCheckboxes[key] = value->get<bool>();
    }
}

void ReadBotSettings(const JsonPrefs& o) {
    GameData::isBotsEnabled = o.ValueBool("isBotsEnabled", false);
    GameData::botLifetime = static_cast<float>(o.ValueInt("botLifetime", 300));
    GameData::minBotCount = o.ValueInt("minBotCount", 0);
    GameData::maxBotCount = o.ValueInt("maxBotCount", 0);
    GameData::minBotEngageDelay = o.ValueInt("minBotEngageDelay", 0);
    GameData::maxBotEngageDelay = o.ValueInt("maxBotEngageDelay", 0);
    GameData::targetHumanChance = o.ValueInt("targetHumanChance", 0);
}

// One record per element of the array at `path`, each element an object; none without makers.
template <class Record, class Make>
std::vector<std::shared_ptr<Record>> Records(const JsonPrefs& o, std::string_view path, const Make& make) {
    const OfferRecordMakers* makers = UpwardLink<OfferRecordMakers>::Installed();
    std::vector<std::shared_ptr<Record>> records;
    const Json& list = o.ValueObjectList(path);
    records.reserve(list.size());
    for (const Json& element : list) {
        if (!element.is_object()) throw std::runtime_error(fmt::format("{0}: an element is no object", path));
        if (makers) records.push_back(make(*makers, element));
    }
    return records;
}

// False when "MatchmakerSettings" lacks its rules (logged).
bool ReadMatchmakerSettings(GameData& data, const Json& settings) {
    const Json* rules = settings.is_object() && settings.contains("rules") ? &settings["rules"] : nullptr;
    if (!rules) {
        engine::Debug::LogError("There is no rules section in matchmaker settings");
        return false;
    }
    OptionsSections::Hand("MatchmakerSettings/rules", *rules);
    if (settings.contains("specialCountries")) {
        const Json& countries = settings["specialCountries"];
        data.LoadSpecialCountries(countries.is_array() ? &countries : nullptr);
    } else {
        engine::Debug::Log("There is no special countries section in matchmaker settings");
    }
    return true;
}

void ReadMaps(const Json& maps) {
    GameData::mapsList = maps.is_array() ? maps : Json::array();
    GameData::allMapsDic.clear();
    std::int32_t order = 0;
    for (const Json& element : GameData::mapsList) {
        if (!element.is_object()) throw std::runtime_error("Maps: an element is no object");
        const auto found = element.find("mapId");
        const auto id = found == element.end() ? std::nullopt : JsonConvert::ToInteger<std::int32_t>(*found);
        if (!id) throw std::runtime_error(fmt::format("Maps/{0}/mapId: no map number", order));
        if (!UpwardLink<BattleMaps>::Get().IsMapId(*id)) {
            engine::Debug::LogWarning(fmt::format("<color=orange>[LoadServerOptions] MapId '{0}' not found</color>", *id));
        } else {
            GameData::allMapsDic[*id] = std::make_shared<MapInfo>(element, order);
            GameData::UpdateAvailableMaps();
        }
        ++order;
    }
}

void ReadAdsServices(const JsonPrefs& o) {
    if (o.Contains("OfferWall")) {
        GameData::isOfferWallEnabled = o.ValueBool("OfferWall/show", false);
    } else {
        engine::Debug::Log("There is no \"OfferWall\" section in option from server!");
    }
    for (const char* name : {"EngineAds", "PartnerAds"}) {
        if (!o.Contains(name)) {
            engine::Debug::Log(fmt::format("There is no \"{0}\" section in option from server!", name));
            continue;
        }
        const Json* settings = o.Value(name);
        if (settings) OptionsSections::Hand(fmt::format("AdsServices/{0}", name), *settings);
    }
}

// A key that is present sets its text member; an absent one leaves it and logs its message.
void ReadKey(const JsonPrefs& o, const char* key, std::string& member, std::string_view service) {
    if (o.Contains(key)) {
        member = o.ValueString(key);
    } else if (!service.empty()) {
        engine::Debug::Log(fmt::format("{0}: There is no \"{1}\" section in option from server!", service, key));
    }
}

void ReadNetSettings(const JsonPrefs& o) {
    NetworkOptions& network = UpwardLink<NetworkOptions>::Get();
    ConnectionProtocol protocol{};
    if (HelpTools::TryParseToEnum(o.ValueString("protocol"), protocol, false)) network.SetProtocol(protocol);
    CloudRegion region{};
    if (HelpTools::TryParseToEnum(o.ValueString("region"), region, false)) network.SetRegion(region);
    GameData::AllowBackgroundConnection = o.ValueBool("allowBackgroundConnection", false);
    if (GameData::AllowBackgroundConnection) network.SetBackgroundTimeout(o.ValueFloat("backgroundTimeout", 60.0f));
}

// A whole section for its owner; an empty object when absent.
const Json& SectionOrEmpty(const JsonPrefs& o, std::string_view section) { return o.ValueObjectDict(section); }

}  // namespace

bool GameData::LoadServerOptions(JsonPrefs& options) {
    JsonPrefs& o = options;
    if (!o.Contains("GameData")) {
        engine::Debug::LogError("LoadServerOptions: the 'GameData' key was not found in options from server");
        return false;
    }
    {
        GroupScope group(o, "GameData");
        ReadGameData(o);
    }
    {
        GroupScope group(o, "BonusesData");
        LoadBonuses(o);
    }
    if (o.Contains("HangarController")) {
        GroupScope group(o, "HangarController");
        hideScoresTillLevel = o.ValueInt("hideScoresTillLevel", hideScoresTillLevel);
        refuellingTime = o.ValueInt("refuellingTime", 0);
    }
    if (!Require(o, "SocialSettings", "There is no 'SocialSettings' section in options from server.")) return false;
    {
        GroupScope group(o, "SocialSettings");
        socialGroups = o.ValueObjectDict("groups");
        vkImagesAchievements = o.ValueObjectDict("vkImages/achievements");
        vkImagesLevels = o.ValueObjectList("vkImages/levels");
    }
    if (o.Contains("DiscountOfferItems")) {
        GroupScope group(o, "DiscountOfferItems");
        ReadDiscountOfferItems(o);
    }
    if (!Require(o, "BotSettings", "There is no 'BotSettings' section in options from server")) return false;
    {
        GroupScope group(o, "BotSettings");
        ReadBotSettings(o);
    }
    if (!Require(o, "TanksData", "There is no 'TanksData' section in options from server")) return false;
    {
        const Json empty = Json::object();
        const Json* tanks = o.Value("TanksData");
        const Json& storage = tanks ? *tanks : empty;
        LoadVehicleInfos(storage, o);
        LoadModuleInfos(storage);
        LoadPatternInfos(storage, o);
        LoadDecalInfos(storage, o);
        LoadConsumableInfos(storage);
        LoadConsumableKitInfos(storage, o);
        LoadNonConsumableInfos(storage);
    }
    if (o.Contains("DailyBattleBonus")) {
        dailyBonusInfos =
            Records<DailyBonusInfo>(o, "DailyBattleBonus/days", std::mem_fn(&OfferRecordMakers::MakeDailyBonus));
    }
    if (o.Contains("WheelOfFortune")) {
        roulettItems =
            Records<RoulettItemInfo>(o, "WheelOfFortune/sectors", std::mem_fn(&OfferRecordMakers::MakeRoulettItem));
        if (o.Contains("WheelOfFortune/attempts")) roulettAttemptsCount = o.ValueInt("WheelOfFortune/attempts", 0);
    }
    if (!Require(o, "MatchmakerSettings", "There is no 'MatchmakerSettings' section in options from server")) return false;
    if (!ReadMatchmakerSettings(*this, *o.Value("MatchmakerSettings"))) return false;
    if (!Require(o, "TournamentAwards", "There is no 'TournamentAwards' section in options from server")) return false;
    tournamentAwardsJSONPrefs = std::make_shared<JsonPrefs>(std::make_shared<const Json>(*o.Value("TournamentAwards")));
    weeklyTournamentEndTime = tournamentAwardsJSONPrefs->ValueLong("endTime", 0);
    if (!Require(o, "Chat", "There is no 'Chat' section in options from server")) return false;
    {
        GroupScope group(o, "Chat");
        chatMinAccessLevel = o.ValueInt("minAccessLevel", chatMinAccessLevel);
        chatMinComplainLevel = o.ValueInt("minComplainLevel", chatMinComplainLevel);
        chatIsComplaintsEnabled = o.ValueBool("isComplaintsEnabled", chatIsComplaintsEnabled);
        chatModeratorAvailableBanTime = o.ValueInt("moderatorAvailableBanTime", chatModeratorAvailableBanTime);
    }
    if (!Require(o, "ProfileInfo", "There is no 'ProfileInfo' section in options from server")) return false;
    if (!Require(o, "Maps", "There is no 'Maps' section in options from server")) return false;
    ReadMaps(*o.Value("Maps"));
    {
        GroupScope group(o, "AdsServices");
        ReadAdsServices(o);
    }
    {
        GroupScope group(o, "OfferWallSettings");
        ReadKey(o, "androidSdkKey", offerWallAndroidSdkKey, "OfferWall");
        ReadKey(o, "androidGcmSenderId", offerWallAndroidGcmSenderId, "OfferWall");
        ReadKey(o, "iosSdkKey", offerWallIosSdkKey, "OfferWall");
    }
    {
        GroupScope group(o, "PushSettings");
        ReadKey(o, "appCode", pushAppCode, "Push");
        ReadKey(o, "gcmId", pushFCMSenderId, "Push");
        ReadKey(o, "authToken", pushApiToken, {});
    }
    if (!Require(o, "ClanSettings", "There is no 'ClanSettings' section in options from server")) return false;
    {
        GroupScope group(o, "ClanSettings");
        maxClanMembers = o.ValueInt("maxMembers", maxClanMembers);
    }
    if (o.Contains("KrovalOffer")) {
        GroupScope group(o, "KrovalOffer");
        const OfferRecordMakers* makers = UpwardLink<OfferRecordMakers>::Installed();
        for (const auto& [id, offer] : o.ValueObjectDict("games").items()) {
            if (makers) gamesOffers.push_back(makers->MakeGameOffer(id, offer.is_object() ? &offer : nullptr));
        }
    }
    if (o.Contains("NetSettings")) {
        GroupScope group(o, "NetSettings");
        ReadNetSettings(o);
    }
    if (o.Contains("ClientLocalization")) {
        GroupScope group(o, "ClientLocalization");
        localizationStamp = o.ValueString("current");
        engine::Debug::Log(fmt::format("Localization stamp {0}", localizationStamp));
    }
    questsOptionsDict = SectionOrEmpty(o, "DailyTasks");
    OptionsSections::HandSections(o);
    return true;
}
