// The options reader of `GameData`: the "options" object of the server's "/options/load" answer,
// section by section, into the static members of the game data and the section readers and links
// of the subsystems above. Errors name the section and key that failed; the document itself is
// never logged, since it carries service keys.
#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "platform/engine/debug.h"
#include "src/core/help_tools.h"
#include "src/core/json_convert.h"
#include "src/core/json_field.h"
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
    // Runs on early returns and exceptions too, so the paths read next start from the outer group
    // again.
    ~GroupScope() { m_prefs.EndGroup(); }
    // A copy would end the same group a second time, hence no copying.
    GroupScope(const GroupScope&) = delete;
    GroupScope& operator=(const GroupScope&) = delete;

private:
    // Held by reference: the reader has to outlive the scope.
    JsonPrefs& m_prefs;
};

// Tests presence only and logs the caller's message when the section is missing. LoadServerOptions
// turns a false result into its own failure.
bool Require(const JsonPrefs& options, std::string_view section, std::string_view error) {
    if (options.Contains(section)) return true;
    engine::Debug::LogError(error);
    return false;
}

// Keys are mode names and values say whether the mode is allowed. A null value counts as not
// allowed, while any other value that gives no truth value throws.
void ReadGameModes(const JsonPrefs& options, std::string_view key) {
    std::vector<GameData::GameMode> modes;
    for (const auto& [name, value] : options.ValueObjectDict(key).items()) {
        GameData::GameMode mode = GameData::GameMode::Unknown;
        // A name the enum does not know is skipped before its value is looked at, so a mode this
        // client lacks cannot fail the read.
        if (!HelpTools::TryParseToEnum(name, mode, false)) continue;
        const auto allowed = value.is_null() ? std::optional<bool>(false) : JsonConvert::ToBool(value);
        if (!allowed) throw std::invalid_argument(fmt::format("GameData/{0}/{1}: no truth value", key, name));
        // The search keeps a mode from entering twice when two keys parse to the same enum value.
        if (*allowed && std::find(modes.begin(), modes.end(), mode) == modes.end()) modes.push_back(mode);
    }
    // The list is never left empty: with all modes refused or unknown, Deathmatch remains.
    if (modes.empty()) modes.push_back(GameData::GameMode::Deathmatch);
    // Assigned only after the whole object has been read, so a throw above leaves the earlier list
    // untouched.
    GameData::gameModes = std::move(modes);
}

// A price that is absent or has no currency leaves no price, whatever the member held.
template <std::optional<Price>& member>
void ReadPrice(const JsonPrefs& options, std::string_view key) {
    // The member is a template argument, so each price gets its own plain function that a Custom
    // row can take without captured state.
    member = options.ValuePrice<Price>(key);
}

void ReadGameData(const JsonPrefs& o) {
    using G = GameData;
    // Row order matters: the gold rush row falls back to IsProlongTimeEnabled, so the row that
    // fills that flag has to stand before it.
    const JsonField rows[] = {
        {"isFreeSandboxRespawn", G::isFreeSandboxRespawn, false},
        JsonField::Current("maxPlayers", G::maxPlayers),
        JsonField::Current("respawnTime", G::respawnTime),
        JsonField::Current("minPlayersForBattleStart", G::minPlayersForBattleStart),
        JsonField::Current("maxInactivityTime", G::maxInactivityTime),
        JsonField::Current("battleDuration", G::battleDuration),
        JsonField::Current("maxPing", G::maxPing),
        JsonField::Current("maxMasterPing", G::maxMasterPing),
        JsonField::Current("pingDetectionPeriod", G::pingDetectionPeriod),
        JsonField::Current("pingDetectionInterval", G::pingDetectionInterval),
        // Magnitudes: a sign from the server counts for nothing.
        JsonField::Current("intervalAp", G::intervalAP).Unsigned(),
        JsonField::Current("intervalCp", G::intervalCP).Unsigned(),
        JsonField::Current("timeMp", G::timeMP).Unsigned(),
        JsonField::Current("deltaAp", G::deltaAP).Unsigned(),
        JsonField::Current("maxPingToSwitchMaster", G::maxPingToSwitchMaster).Unsigned(),
        JsonField::Current("isAnalyticsServiceEnabled", G::isAnalyticsServiceEnabled),
        JsonField::Current("battleRoomLifetime", G::BattleRoomLifetime),
        JsonField::Current("prolongTimeAddition", G::prolongTimeAddition),
        JsonField::Current("goldRushMinTime", G::goldRushMinTime),
        JsonField::Current("isProlongTimeEnabled", G::IsProlongTimeEnabled),
        // The gold rush follows the prolongation just read unless the server sets it apart.
        JsonField::FallbackTo("isGoldRushEnabled", G::IsGoldRushEnabled, G::IsProlongTimeEnabled),
        JsonField::Current("prolongTimeShow", G::ProlongTimeShow),
        JsonField::Current("hastenPrice", G::hastenPrice),
        JsonField::Current("fuelForInvite", G::fuelForInvite),
        {"rateGame/enabled", G::isAwardForRateGameEnabled, false},
        JsonField::Custom("rateGame/price", ReadPrice<G::awardForRateGame>),
        {"bonusForSocialActivity/enabled", G::isBonusForSocialActivityEnabled, false},
        JsonField::Custom("bonusForSocialActivity/price", ReadPrice<G::awardForSocialActivity>),
        JsonField::Current("shellHitSyncInterval", G::shellHitSyncInterval),
        JsonField::Custom("socialActivationReward", ReadPrice<G::socialActivationReward>),
        JsonField::Custom("changeNickPrice", ReadPrice<G::changeNickPrice>),
        {"countryFlagsIsOn", G::countryFlagsIsOn, true},
        {"playerSandboxLevel", G::playerSandboxLevel, 6},
        {"isReconnectEnabled", G::isReconnectEnabled, true},
        {"reconnectTimeout", G::reconnectTimeout, 45.0f},
        {"critDamageRatio", G::critDamageRatio, 1.31f},
        {"normDamageRatio", G::normDamageRatio, 0.71f},
        {"levelUpAwardCoeffSilver", G::levelUpAwardCoefficientSilver, 500},
        {"levelUpAwardCoeffGold", G::levelUpAwardCoefficientGold, 1.0f},
        {"isConsumableEnabled", G::isConsumableEnabled, true},
    };
    ReadFields(o, rows);
    // Tested after the first table, because that table fills the flag. Only the off case acts;
    // nothing here enables the page again.
    if (!GameData::isConsumableEnabled) {
        UpwardLink<DynamicPages>::Get().Disable("ConsumablesPage");
    }
    // Read apart from the first table, so a throw from ReadGameModes comes when the consumables
    // page has already been dealt with.
    const JsonField afterConsumables[] = {
        JsonField::Custom("gameModes", ReadGameModes),
        JsonField::Current("divideMobilePlayers", G::divideMobilePlayers),
        {"speedRatio", G::speedRatio, 0.0f},
        {"odometerRatio", G::odometerRatio, 0.0f},
    };
    ReadFields(o, afterConsumables);
}

void ReadDiscountOfferItems(const JsonPrefs& o) {
    const JsonField rows[] = {
        {"endTime", GameData::offersEndTime, -1},
        {"isBlackFriday", GameData::isBlackFriday, false},
        {"isNewYear", GameData::isNewYear, false},
    };
    ReadFields(o, rows);
    // Walks every child of the section, including those already read above: a boolean isNewYear
    // sets its own member and also lands in offerCheckboxes. Entries from an earlier read stay
    // unless the same key comes again.
    for (const std::string& key : o.ChildKeys()) {
        const Json* value = o.Value(key);
        // Only real JSON booleans are taken; a number such as endTime, or the text "true", is
        // passed over.
        if (value && value->is_boolean()) GameData::offerCheckboxes[key] = value->get<bool>();
    }
}

// Whole seconds in the options, held as a float by the bots.
void ReadBotLifetime(const JsonPrefs& o, std::string_view key) {
    // A custom row because the source is an integer and the member a float: an absent key gives
    // 300, stored as 300.0f.
    GameData::botLifetime = static_cast<float>(o.ValueInt(key, 300));
}

void ReadBotSettings(const JsonPrefs& o) {
    const JsonField rows[] = {
        {"isBotsEnabled", GameData::isBotsEnabled, false},
        JsonField::Custom("botLifetime", ReadBotLifetime),
        {"minBotCount", GameData::minBotCount, 0},
        {"maxBotCount", GameData::maxBotCount, 0},
        {"minBotEngageDelay", GameData::minBotEngageDelay, 0},
        {"maxBotEngageDelay", GameData::maxBotEngageDelay, 0},
        {"targetHumanChance", GameData::targetHumanChance, 0},
    };
    ReadFields(o, rows);
}

// One record per element of the array at `path`, each element an object; none without makers.
template <class Record, class Make>
std::vector<std::shared_ptr<Record>> Records(const JsonPrefs& o, std::string_view path, const Make& make) {
    // May be null when no makers are installed. The elements are still checked, so a malformed
    // list throws either way.
    const OfferRecordMakers* makers = UpwardLink<OfferRecordMakers>::Installed();
    std::vector<std::shared_ptr<Record>> records;
    const Json& list = o.ValueObjectList(path);
    records.reserve(list.size());
    for (const Json& element : list) {
        // The caller assigns the result only on return, so this throw leaves its previous list in
        // place.
        if (!element.is_object()) throw std::runtime_error(fmt::format("{0}: an element is no object", path));
        // `make` is a wrapped member function of the makers, which is why the makers object is its
        // first argument.
        if (makers) records.push_back(make(*makers, element));
    }
    return records;
}

// False when "MatchmakerSettings" lacks its rules (logged).
bool ReadMatchmakerSettings(GameData& data, const Json& settings) {
    // The key is tested before indexing, since indexing a constant JSON object with a missing key
    // is not allowed. Settings that are no object count as having no rules.
    const Json* rules = settings.is_object() && settings.contains("rules") ? &settings["rules"] : nullptr;
    if (!rules) {
        engine::Debug::LogError("There is no rules section in matchmaker settings");
        return false;
    }
    OptionsSections::Hand("MatchmakerSettings/rules", *rules);
    if (settings.contains("specialCountries")) {
        const Json& countries = settings["specialCountries"];
        // A present section of the wrong type is passed on as null, while an absent one makes no
        // call at all.
        data.LoadSpecialCountries(countries.is_array() ? &countries : nullptr);
    } else {
        engine::Debug::Log("There is no special countries section in matchmaker settings");
    }
    return true;
}

void ReadMaps(const Json& maps) {
    // Anything but an array is replaced by an empty one, so the loop below simply has nothing to
    // do.
    GameData::mapsList = maps.is_array() ? maps : Json::array();
    // Cleared before the elements are checked, so a throw partway leaves just the maps accepted up
    // to that element.
    GameData::allMapsDic.clear();
    // Counts every element, unknown maps included, so a map's order is its position in the
    // server's list: with ids 3, 99 and 7, where 99 is unknown, maps 3 and 7 get orders 0 and 2.
    std::int32_t order = 0;
    for (const Json& element : GameData::mapsList) {
        if (!element.is_object()) throw std::runtime_error("Maps: an element is no object");
        const auto found = element.find("mapId");
        // A missing mapId and one that converts to no 32-bit integer end alike, in the throw below
        // that names the element's position.
        const auto id = found == element.end() ? std::nullopt : JsonConvert::ToInteger<std::int32_t>(*found);
        if (!id) throw std::runtime_error(fmt::format("Maps/{0}/mapId: no map number", order));
        // An unknown map is logged and skipped instead of failing the load, so a server may list
        // maps this client does not have.
        if (!UpwardLink<BattleMaps>::Get().IsMapId(*id)) {
            engine::Debug::LogWarning(fmt::format("<color=orange>[LoadServerOptions] MapId '{0}' not found</color>", *id));
        } else {
            // When an id repeats, the later element replaces the earlier one.
            GameData::allMapsDic[*id] = std::make_shared<MapInfo>(element, order);
            // Runs once for each accepted map, so it works with the maps gathered so far, not with
            // the whole list.
            GameData::UpdateAvailableMaps();
        }
        ++order;
    }
}

void ReadAdsServices(const JsonPrefs& o) {
    // Without the section the enabled flag keeps its value; with it, a missing "show" turns the
    // wall off.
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
        // The owner is addressed by the full path, such as "AdsServices/EngineAds", although the
        // value is looked up by its short name inside the open group.
        if (settings) OptionsSections::Hand(fmt::format("AdsServices/{0}", name), *settings);
    }
}

// A key that is present sets its text member; an absent one leaves it and logs its message.
void ReadKey(const JsonPrefs& o, const char* key, std::string& member, std::string_view service) {
    // Only the key's name is logged, never its value, because these members hold service keys. An
    // empty `service` suppresses the message.
    if (o.Contains(key)) {
        member = o.ValueString(key);
    } else if (!service.empty()) {
        engine::Debug::Log(fmt::format("{0}: There is no \"{1}\" section in option from server!", service, key));
    }
}

void ReadNetSettings(const JsonPrefs& o) {
    NetworkOptions& network = UpwardLink<NetworkOptions>::Get();
    // The initial value is only a place for the parser to write to; it reaches the network options
    // solely after a successful parse, so an unknown name changes nothing there. The region below
    // works the same way.
    ConnectionProtocol protocol{};
    if (HelpTools::TryParseToEnum(o.ValueString("protocol"), protocol, false)) network.SetProtocol(protocol);
    CloudRegion region{};
    if (HelpTools::TryParseToEnum(o.ValueString("region"), region, false)) network.SetRegion(region);
    GameData::AllowBackgroundConnection = o.ValueBool("allowBackgroundConnection", false);
    // The timeout is passed on only when background connections are allowed, with 60 when the
    // server names none.
    if (GameData::AllowBackgroundConnection) network.SetBackgroundTimeout(o.ValueFloat("backgroundTimeout", 60.0f));
}

// A whole section for its owner; an empty object when absent.
const Json& SectionOrEmpty(const JsonPrefs& o, std::string_view section) { return o.ValueObjectDict(section); }

}  // namespace

// Expects the reader to stand in the "options" group. Sections are applied as they are read, so a
// false result for a missing required section does not undo the earlier ones. Groups are opened in
// short blocks, so each section name is looked up from the same level.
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
    // An optional section: when absent, its members keep their values and the load goes on, unlike
    // the sections tested with Require.
    if (o.Contains("HangarController")) {
        GroupScope group(o, "HangarController");
        const JsonField rows[] = {
            JsonField::Current("hideScoresTillLevel", hideScoresTillLevel),
            {"refuellingTime", refuellingTime, 0},
        };
        ReadFields(o, rows);
    }
    if (!Require(o, "SocialSettings", "There is no 'SocialSettings' section in options from server.")) return false;
    {
        GroupScope group(o, "SocialSettings");
        const JsonField rows[] = {
            JsonField::Object("groups", socialGroups),
            JsonField::Object("vkImages/achievements", vkImagesAchievements),
            JsonField::List("vkImages/levels", vkImagesLevels),
        };
        ReadFields(o, rows);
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
        // Stands in when the reader gives no value. It is a named local because `storage` refers
        // to it without copying and has to stay valid through all the loaders below.
        const Json empty = Json::object();
        const Json* tanks = o.Value("TanksData");
        const Json& storage = tanks ? *tanks : empty;
        // Loaders that take `o` as well get it with no TanksData group open, so their paths start
        // at the options level, not inside `storage`.
        LoadVehicleInfos(storage, o);
        LoadModuleInfos(storage);
        LoadPatternInfos(storage, o);
        LoadDecalInfos(storage, o);
        LoadConsumableInfos(storage);
        LoadConsumableKitInfos(storage, o);
        LoadNonConsumableInfos(storage);
    }
    if (o.Contains("DailyBattleBonus")) {
        // Built completely before the assignment, so a bad element throws without touching the
        // current list. An absent section leaves the list alone too.
        dailyBonusInfos =
            Records<DailyBonusInfo>(o, "DailyBattleBonus/days", std::mem_fn(&OfferRecordMakers::MakeDailyBonus));
    }
    if (o.Contains("WheelOfFortune")) {
        roulettItems =
            Records<RoulettItemInfo>(o, "WheelOfFortune/sectors", std::mem_fn(&OfferRecordMakers::MakeRoulettItem));
        // The count changes only when the server sends it, so a wheel without "attempts" keeps the
        // earlier number.
        if (o.Contains("WheelOfFortune/attempts")) roulettAttemptsCount = o.ValueInt("WheelOfFortune/attempts", 0);
    }
    if (!Require(o, "MatchmakerSettings", "There is no 'MatchmakerSettings' section in options from server")) return false;
    // Missing rules fail the whole load, even though the section itself is present.
    if (!ReadMatchmakerSettings(*this, *o.Value("MatchmakerSettings"))) return false;
    if (!Require(o, "TournamentAwards", "There is no 'TournamentAwards' section in options from server")) return false;
    // The section is copied into shared ownership, because this reader is a member and outlives
    // the answer it was read from.
    tournamentAwardsJSONPrefs = std::make_shared<JsonPrefs>(std::make_shared<const Json>(*o.Value("TournamentAwards")));
    weeklyTournamentEndTime = tournamentAwardsJSONPrefs->ValueLong("endTime", 0);
    if (!Require(o, "Chat", "There is no 'Chat' section in options from server")) return false;
    {
        GroupScope group(o, "Chat");
        const JsonField rows[] = {
            JsonField::Current("minAccessLevel", chatMinAccessLevel),
            JsonField::Current("minComplainLevel", chatMinComplainLevel),
            JsonField::Current("isComplaintsEnabled", chatIsComplaintsEnabled),
            JsonField::Current("moderatorAvailableBanTime", chatModeratorAvailableBanTime),
        };
        ReadFields(o, rows);
    }
    // Only the presence is checked here; no value of the section is read at this point.
    if (!Require(o, "ProfileInfo", "There is no 'ProfileInfo' section in options from server")) return false;
    if (!Require(o, "Maps", "There is no 'Maps' section in options from server")) return false;
    ReadMaps(*o.Value("Maps"));
    {
        // This group and the next two are opened without a presence check. Their readers test each
        // key themselves, so what is missing ends in log messages, not in a failed load.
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
    }
    if (!Require(o, "ClanSettings", "There is no 'ClanSettings' section in options from server")) return false;
    {
        GroupScope group(o, "ClanSettings");
        // The current value is the fallback, so an absent key leaves the limit unchanged.
        maxClanMembers = o.ValueInt("maxMembers", maxClanMembers);
    }
    if (o.Contains("KrovalOffer")) {
        GroupScope group(o, "KrovalOffer");
        // Without installed makers the offers are walked but none is added.
        const OfferRecordMakers* makers = UpwardLink<OfferRecordMakers>::Installed();
        for (const auto& [id, offer] : o.ValueObjectDict("games").items()) {
            // An offer that is no object is still handed over, as its id with a null pointer, and
            // the maker decides what to build from that.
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
    // Comes after every required section has passed, so the owners of the remaining sections
    // receive nothing from options that were refused. No group is open here.
    OptionsSections::HandSections(o);
    return true;
}
