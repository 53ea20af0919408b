/*
 * Answers account requests over the store. Handles tells the caller which paths belong here, and
 * Answer sends each to its function. Renaming and rating save the player's data and report the
 * changed fields, while the card describes a stored player. Player data comes from the transaction
 * and prices from the options. A refusal replaces the whole answer, and a success adds one member
 * to it.
 */
#include "tools/devserver/account_routes.h"

#include "platform/engine/json_text.h"

#include <charconv>
#include <optional>

#include "tools/devserver/leaderboards.h"
#include "tools/devserver/player_records.h"
#include "tools/devserver/player_text.h"
#include "tools/devserver/store.h"

namespace devserver {

namespace {

using Json = AccountRoutes::Json;

// The game server's errors (Http::Error).
constexpr int kInvalidParameters = 1000;
constexpr int kInvalidNickname = 1001;
constexpr int kNotEnoughMoney = 3000;

std::string Field(const AccountRoutes::Fields& fields, const char* name) {
    const auto found = fields.find(name);
    return found == fields.end() ? std::string() : found->second;
}

// Falls back to one shared empty object when the options have no usable "GameData", so callers can
// ask for members without checks. The result may refer into `options` and must not outlive it.
const Json& GameData(const Json& options) {
    static const Json none = Json::object();
    const auto found = options.is_object() ? options.find("GameData") : options.end();
    return options.is_object() && found != options.end() && found->is_object() ? *found : none;
}

// A price object's silver and gold.
std::pair<std::int64_t, std::int64_t> Amounts(const Json& price) {
    // Anything but an object is worth nothing, so a price left out means a free rename or an award
    // of zero. A price without a currency is silver: {"value": 50} gives {50, 0}, while currency
    // "Gold" or 1 gives {0, 50}.
    if (!price.is_object()) return {0, 0};
    const std::int64_t value = price.value("value", std::int64_t{0});
    const Json currency = price.value("currency", Json("Silver"));
    return currency == "Gold" || currency == 1 ? std::pair<std::int64_t, std::int64_t>{0, value}
                                               : std::pair<std::int64_t, std::int64_t>{value, 0};
}

void ChangeNick(const AccountRoutes::Fields& fields, std::int64_t player, const Json& options, StoreTransaction& transaction,
                Json& answer) {
    const std::string nick = Field(fields, "nick");
    if (!PlayerText::IsNick(nick)) {
        answer = {{"status", 0}, {"error", kInvalidNickname}};
        return;
    }
    PlayerTable& players = transaction.players();
    Json data = players.Data(player);
    if (!data.is_object()) data = Json::object();
    Json changes = {{"NickName", nick}, {"NickEntered", true}};
    // Only a player who has entered a name before pays. Pay comes before StoreData, and its empty
    // result returns early, so a player short of money keeps his old name.
    if (data.value("NickEntered", false)) {
        const auto [silver, gold] = Amounts(GameData(options).value("changeNickPrice", Json()));
        const std::optional<PlayerTable::Money> left = players.Pay(player, silver, gold);
        if (!left) {
            answer = {{"status", 0}, {"error", kNotEnoughMoney}};
            return;
        }
        changes["Silver"] = left->silver;
        changes["Gold"] = left->gold;
    }
    data["NickName"] = nick;
    data["NickEntered"] = true;
    players.StoreData(player, data);
    answer["profileChanges"] = std::move(changes);
}

void RateGame(std::int64_t player, const Json& options, StoreTransaction& transaction, Json& answer) {
    PlayerTable& players = transaction.players();
    Json data = players.Data(player);
    Json changes = {{"IsGameRated", true}};
    const Json rate = GameData(options).value("rateGame", Json::object());
    // The saved "RatedForBonus" limits the award to one: a second call skips this block and just
    // stores and reports "IsGameRated" again. While the option is disabled the flag stays unset,
    // so a later call can still pay.
    if (rate.is_object() && rate.value("enabled", false) && !data.value("RatedForBonus", false)) {
        const auto [silver, gold] = Amounts(rate.value("price", Json()));
        const PlayerTable::Money money = players.Award(player, silver, gold);
        data["RatedForBonus"] = true;
        changes["RatedForBonus"] = true;
        changes["Silver"] = money.silver;
        changes["Gold"] = money.gold;
    }
    data["IsGameRated"] = true;
    players.StoreData(player, data);
    answer["profileChanges"] = std::move(changes);
}

// The saved statistics under the card's names; the title's _SACLOS shots ask for their own keys.
Json BattleStats(const Json& data) {
    const Json saved = data.contains("OverallBattleStatisticsJson") && data["OverallBattleStatisticsJson"].is_string()
                           ? JsonText::Read(data["OverallBattleStatisticsJson"].get<std::string>())
                           : Json();
    // Null tells Card to leave "battleStats" out; readable statistics without a known number give
    // an empty object instead.
    if (!saved.is_object()) return nullptr;
    static const std::pair<const char*, const char*> kNames[] = {
        {"battlesCount", "BattlesCount"},       {"maxKillsInARow", "MaxKillsInARow"},
        {"totalShoots", "TotalShoots"},         {"totalShootsSaclos", "TotalShoots_SACLOS"},
        {"totalHits", "TotalHits"},             {"totalHitsSaclos", "TotalHits_SACLOS"},
        {"overralAccuracy", "OverralAccuracy"}, {"overralAccuracySaclos", "OverralAccuracy_SACLOS"},
        {"totalFrags", "TotalFrags"},           {"totalMileage", "TotalMileage"},
        {"totalDeaths", "TotalDeaths"},
    };
    Json stats = Json::object();
    for (const auto& [card, profile] : kNames) {
        // A statistic missing from the save or not a number is left out, not sent as zero.
        if (saved.contains(profile) && saved[profile].is_number()) stats[card] = saved[profile];
    }
    return stats;
}

void Card(const AccountRoutes::Fields& fields, StoreTransaction& transaction, Json& answer) {
    const std::string text = Field(fields, "playerId");
    std::int64_t id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    // The whole text must be one number within 64 bits: "12" passes, while "12a" stops at the "a"
    // and is refused. Exists runs last, so it sees only a fully parsed id.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !transaction.players().Exists(id)) {
        answer = {{"status", 0}, {"error", kInvalidParameters}};
        return;
    }
    const Json data = transaction.players().Data(id);
    Json card = PlayerRecord(id, transaction);
    card["experience"] = transaction.players().RaiseExperience(id, 0);
    card["country"] = Leaderboards::kCountryName;
    Json tanks = Json::array();
    if (data.contains("Tanks") && data["Tanks"].is_object()) {
        for (const auto& [vehicle, entry] : data["Tanks"].items()) tanks.push_back(vehicle);
    }
    card["tanks"] = std::move(tanks);
    Json stats = BattleStats(data);
    if (!stats.is_null()) card["battleStats"] = std::move(stats);
    answer["player"] = std::move(card);
}

}  // namespace

bool AccountRoutes::Handles(const std::string& path) {
    return path == "/player/changeNickName" || path == "/player/rateGame" || path == "/player/rateGameCancel" ||
           path == "/player/info";
}

// No branch takes "/player/rateGameCancel", so its answer stays as the caller filled it. A path
// added to Handles needs a branch here too, or it is answered the same way.
void AccountRoutes::Answer(const std::string& path, const Fields& fields, std::int64_t player, const Json& options,
                           StoreTransaction& transaction, Json& answer) {
    if (path == "/player/changeNickName") {
        ChangeNick(fields, player, options, transaction, answer);
    } else if (path == "/player/rateGame") {
        RateGame(player, options, transaction, answer);
    } else if (path == "/player/info") {
        Card(fields, transaction, answer);
    }
}

}  // namespace devserver
