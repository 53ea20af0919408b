/*
 * Answers a battle's start and its event reports, and credits the player when a report carries the
 * end. Answer registers the device to get the player, runs Start or Events and merges the result
 * into the caller's answer. The battles themselves live in the transaction's tables; the object
 * keeps only accepted starts and batches and an optional id for the next battle, all under m_lock.
 * Events uses KillBound and EndAnswer to work out a bounded reward from the stored events.
 */
#include "tools/devserver/battle_routes.h"

#include "platform/engine/json_text.h"

#include <httplib.h>

#include <algorithm>
#include <cmath>

#include "tools/devserver/store.h"

namespace devserver {

namespace {

using Json = BattleRoutes::Json;

const Json kInvalid = {{"status", 0}, {"error", 1000}};

// A multimap, since "events[]" can come many times in one form and equal keys keep their order.
std::multimap<std::string, std::string> ParseForm(const std::string& body) {
    httplib::Params params;
    httplib::detail::parse_query_text(body, params);
    return {params.begin(), params.end()};
}

// Takes numbers and numeric text. Text that std::stoi cannot read or fit gives 0, as does a
// missing key; it reads a leading number, so "12x" gives 12.
int IntOf(const Json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end()) return 0;
    if (found->is_number()) return found->get<int>();
    if (found->is_string()) {
        try {
            return std::stoi(found->get<std::string>());
        } catch (const std::exception&) {
            return 0;
        }
    }
    return 0;
}

}  // namespace

bool BattleRoutes::Answer(const std::string& path, const std::string& body, const std::string& device, const Json& options,
                          StoreTransaction& transaction, Json& answer) {
    if (path != "/battle/start" && path != "/battle/events") return false;
    Json part;
    // Checked before the form is parsed and the device registered, so an oversized body costs
    // neither.
    if (body.size() > kBodyBound) {
        part = kInvalid;
    } else if (path == "/battle/start") {
        part = Start(ParseForm(body), transaction.players().Register(device).id, transaction.battles());
    } else if (path == "/battle/events") {
        part = Events(ParseForm(body), transaction.players().Register(device).id, KillBound(options), transaction);
    }
    // Copied member by member to keep what the caller put in; a refusal's "status" overwrites one
    // already there.
    for (auto& [key, value] : part.items()) answer[key] = value;
    return true;
}

Json BattleRoutes::Start(const Fields& fields, std::int64_t player, BattleTable& battles) {
    const auto json = fields.find("json");
    Json start = json == fields.end() ? Json() : JsonText::Read(json->second);
    if (!start.is_object()) return kInvalid;
    // The lock covers both the use and the reset of m_nextBattleId, so a set id goes to one battle
    // only.
    const std::lock_guard lock(m_lock);
    const std::int64_t id = battles.Start(player, start, m_nextBattleId);
    m_nextBattleId.reset();
    m_starts.push_back(std::move(start));
    return {{"battleId", id},
            {"bots", {{"names", BotNames()}}}};
}

// A name for every bot a full room can hold, each of another country (none the players' own), as
// players' names come: in a free-for-all battle a bot spares the vehicles of its own country.
BattleRoutes::Json BattleRoutes::BotNames() {
    struct Name {
        const char* name;
        const char* country;
    };
    constexpr Name kNames[] = {{"Alpha", "DE"}, {"Bravo", "FR"}, {"Charlie", "US"}, {"Delta", "BR"}, {"Echo", "JP"},
                               {"Foxtrot", "IT"}, {"Golf", "ES"}, {"Hotel", "CA"}, {"India", "PL"}};
    Json names = Json::array();
    for (const Name& name : kNames) names.push_back({{"name", std::string("Bot ") + name.name}, {"countryCode", name.country}});
    return names;
}

// Refused, storing nothing, unless the battle is one the player started and has not ended: a
// report reaches the server at most once, and so does its credit.
int BattleRoutes::KillBound(const Json& options) {
    // Gives the most kills, or deaths, a battle may count: the other players times the lives that
    // fit in its duration. The defaults give 10 - 1 = 9 others and ceil(420 / 8) = 53 lives, so
    // 477. Options that are missing, not numbers or not above 0 use the defaults, and the limits
    // keep the product at or below 99 * 86400 = 8553600, which the cast to int can hold.
    const Json game = options.is_object() && options.contains("GameData") && options["GameData"].is_object() ? options["GameData"]
                                                                                                             : Json::object();
    const auto number = [&game](const char* key, double otherwise) {
        const auto found = game.find(key);
        return found != game.end() && found->is_number() && found->get<double>() > 0.0 ? found->get<double>() : otherwise;
    };
    const double others = std::min(number("maxPlayers", 10.0), 100.0) - 1.0;
    const double lives = std::ceil(std::min(number("battleDuration", 420.0), 86'400.0) / std::max(number("respawnTime", 8.0), 1.0));
    return static_cast<int>(std::max(others, 0.0) * lives);
}

Json BattleRoutes::Events(const Fields& fields, std::int64_t player, int killBound, StoreTransaction& transaction) {
    Batch batch;
    const auto id = fields.find("battleId");
    try {
        batch.battleId = id == fields.end() ? 0 : std::stoi(id->second);
    } catch (const std::exception&) {
        return kInvalid;
    }
    // All events are parsed before anything is stored, so one bad event refuses the whole batch.
    const auto [first, last] = fields.equal_range("events[]");
    for (auto it = first; it != last; ++it) {
        Json event = JsonText::Read(it->second);
        if (!event.is_object()) return kInvalid;
        batch.events.push_back(std::move(event));
    }
    BattleTable& battles = transaction.battles();
    const std::optional<BattleTable::Battle> battle = battles.Find(batch.battleId);
    if (!battle || battle->ended || battle->player != player) return kInvalid;
    battles.AddEvents(batch.battleId, batch.events);
    const Json* end = nullptr;
    for (const Json& event : batch.events) {
        if (event.value("path", std::string()) == "/battle/end") end = &event;
    }
    Json answer = Json::object();
    if (end != nullptr) {
        // Reads the events back from the table after AddEvents, so kills sent in earlier batches
        // and in this one both count.
        answer = EndAnswer(battles.Events(batch.battleId), *end, killBound);
        const Json& stats = answer["stats"];
        // Copied out as values: adding "profileChanges" below may move the members of an
        // ordered_json, which would leave `stats` dangling.
        const std::int64_t silver = stats["silverBase"].get<std::int64_t>();
        const std::int64_t experience = stats["experienceBase"].get<std::int64_t>();
        battles.End(batch.battleId, *end, silver, experience);
        answer["profileChanges"] = transaction.players().Credit(player, silver, experience);
    }
    const std::lock_guard lock(m_lock);
    m_batches.push_back(std::move(batch));
    return answer;
}

// Place and flags from the end event, counts of kills and deaths (at most `killBound` each), shots and hits from the
// statistics the last event carried.
Json BattleRoutes::EndAnswer(const std::vector<Json>& events, const Json& end, int killBound) {
    int frags = 0;
    int deaths = 0;
    for (const Json& event : events) {
        const std::string path = event.value("path", std::string());
        frags += path == "/battle/kill";
        deaths += path == "/battle/death";
    }
    frags = std::min(frags, killBound);
    deaths = std::min(deaths, killBound);
    const Json stats = end.contains("stats") && end["stats"].is_object() ? end["stats"] : Json::object();
    const int place = IntOf(end, "place");
    // Three kills give 1000 * 3 + 500 = 3500 silver and 100 * 3 + 50 = 350 experience. The award's
    // value is text, while "silverBase" holds the same sum as a number, which Events reads for the
    // credit.
    return {{"result",
             {{"place", place},
              {"isProperBattleEnd", IntOf(end, "isProperBattleEnd") == 1},
              {"isEnoughPlayers", end.value("isEnoughPlayers", false)},
              {"award", {{"currency", "Silver"}, {"value", std::to_string(1000 * frags + 500)}}}}},
            {"stats",
             {{"silverBase", 1000 * frags + 500},
              {"experienceBase", 100 * frags + 50},
              {"shoots", IntOf(stats, "shoots")},
              {"hits", IntOf(stats, "hits")},
              {"frags", frags},
              {"deaths", deaths}}}};
}

std::vector<Json> BattleRoutes::Starts() const {
    const std::lock_guard lock(m_lock);
    return m_starts;
}

std::vector<BattleRoutes::Batch> BattleRoutes::Batches() const {
    const std::lock_guard lock(m_lock);
    return m_batches;
}

// Holds for the next accepted start only; a second call before that replaces the id.
void BattleRoutes::SetNextBattleId(int id) {
    const std::lock_guard lock(m_lock);
    m_nextBattleId = id;
}

}  // namespace devserver
