/*
 * Turns a reward description into changes of the player's holdings. GrantEntity finds the kind and
 * its detail object and passes them to one helper: money goes through the player table, while
 * consumables and bodykits are edited in the data document. Each helper checks its input before it
 * changes anything, then copies the touched members into the changes for the client. Catalogue
 * records are looked up in the options' TanksData, and ends are kept as seconds on the game clock.
 */
#include "tools/devserver/reward_grant.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "tools/devserver/player_table.h"

namespace devserver {

namespace {

using Json = nlohmann::ordered_json;

// 365 days of 86400 seconds, as 1970 was no leap year.
constexpr double kSecondsFrom1970To1971 = 31536000.0;
// The game-clock end of a holding that never runs out.
constexpr double kForGood = 2147483647.0;

std::string Lower(const Json& value) {
    std::string text = value.is_string() ? value.get<std::string>() : std::string();
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The entity kind as its member name in any case, or its number.
std::string Kind(const Json& type) {
    static const char* const kKinds[] = {"money", "consumable", "cam", "decal", "vip", "consumablekit"};
    // Numbers index kKinds from 0, so 2 gives cam; a number outside 0 to 5 gives an empty text,
    // which GrantEntity refuses.
    if (type.is_number_integer()) {
        const int index = type.get<int>();
        return index >= 0 && index < 6 ? kKinds[index] : "";
    }
    return Lower(type);
}

const Json* Object(const Json& parent, const char* key) {
    const auto found = parent.find(key);
    return found != parent.end() && found->is_object() ? &*found : nullptr;
}

bool Money(PlayerTable& players, std::int64_t player, const Json& money, Json& changes) {
    const auto value = money.find("value");
    if (value == money.end() || !value->is_number_integer()) return false;
    const auto currency = money.find("currency");
    // Without a currency the amount is silver; gold is its name in any case or the number 1.
    const bool gold = currency != money.end() && (Lower(*currency) == "gold" || *currency == 1);
    const std::int64_t amount = value->get<std::int64_t>();
    const PlayerTable::Money paid = gold ? players.Award(player, 0, amount) : players.Award(player, amount, 0);
    changes["Silver"] = paid.silver;
    changes["Gold"] = paid.gold;
    return true;
}

bool Consumable(Json& data, const Json& piece, const Json& options, double now, Json& changes) {
    const auto id = piece.find("id");
    const auto amount = piece.find("amount");
    if (id == piece.end() || !id->is_number() || amount == piece.end() || !amount->is_number()) return false;
    const Json* record = ConsumableRecord(options, static_cast<int>(std::lround(id->get<double>())));
    if (record == nullptr || amount->get<double>() <= 0) return false;
    const bool superWeapon = record->value("isSuperWeapon", false);
    // A super weapon's amount is hours of life.
    if (superWeapon) {
        // One piece with the whole time on it: an amount of 1.5 becomes 5400 seconds.
        AddConsumable(data, *record, 1, amount->get<double>() * 3600.0, now);
    } else {
        AddConsumable(data, *record, static_cast<int>(std::lround(amount->get<double>())), record->value("lifetime", 0.0), now);
    }
    changes["Consumables"] = data["Consumables"];
    return true;
}

// Owned by the current vehicle from now for `lifetime` seconds, on top of what is left of a holding.
bool Bodykit(Json& data, const Json& piece, const char* catalogue, const char* owned, const Json& options, double now,
             Json& changes) {
    const auto id = piece.find("id");
    const auto lifetime = piece.find("lifetime");
    if (id == piece.end() || !id->is_number_integer() || lifetime == piece.end() || !lifetime->is_number() ||
        lifetime->get<double>() <= 0)
        return false;
    const Json* tanks = Object(options, "TanksData");
    bool known = false;
    if (tanks != nullptr && tanks->contains(catalogue) && (*tanks)[catalogue].is_array()) {
        for (const Json& record : (*tanks)[catalogue]) known = known || (record.is_object() && record.value("id", -1) == id->get<int>());
    }
    const std::string vehicle = std::to_string(data.value("CurrentTank", 0));
    if (!known || !data.contains("Tanks") || !data["Tanks"].is_object() || !data["Tanks"].contains(vehicle)) return false;
    // Reached only after all checks, since indexing adds a missing list to the vehicle's entry as
    // null, which the next line makes an empty array.
    Json& holdings = data["Tanks"][vehicle][owned];
    if (!holdings.is_array()) holdings = Json::array();
    const double clock = GameClock(now);
    double end = clock + lifetime->get<double>();
    for (auto it = holdings.begin(); it != holdings.end(); ++it) {
        if (it->is_object() && it->value("id", -1) == id->get<int>()) {
            // Time left on a running holding is added and a run-out one adds nothing: 7200 seconds
            // granted with 1800 left end 9000 seconds from now.
            end += std::max(0.0, it->value("deathTime", 0.0) - clock);
            // Erasing invalidates the iterator, so the loop must stop here; the merged holding is
            // appended below.
            holdings.erase(it);
            break;
        }
    }
    // The lifetime is kept in hours, the end in game-clock seconds: a grant of 7200 seconds stores
    // a lifetime of 2.
    holdings.push_back({{"id", id->get<int>()}, {"lifetime", lifetime->get<double>() / 3600.0}, {"deathTime", end}});
    changes["Tanks"] = data["Tanks"];
    return true;
}

}  // namespace

double GameClock(double now) { return now - kSecondsFrom1970To1971; }

const Json* ConsumableRecord(const Json& options, int id) {
    const Json* tanks = Object(options, "TanksData");
    if (tanks == nullptr || !tanks->contains("consumables") || !(*tanks)["consumables"].is_array()) return nullptr;
    for (const Json& record : (*tanks)["consumables"]) {
        // The pointer leads into the options, so it holds only while they live unchanged.
        if (record.is_object() && record.value("id", -1) == id) return &record;
    }
    return nullptr;
}

void AddConsumable(Json& data, const Json& record, int count, double lifetime, double now) {
    Json& held = data["Consumables"];
    if (!held.is_object()) held = Json::object();
    const int id = record.value("id", 0);
    Json& holding = held[std::to_string(id)];
    const int before = holding.is_object() ? holding.value("count", 0) : 0;
    const double deathTime = lifetime > 0 ? GameClock(now) + lifetime : kForGood;
    // Pieces of one id share one end, so the new end replaces the old one for all of them: 3 held
    // and 2 added make 5 with the new end.
    holding = {{"id", id}, {"count", before + count}, {"deathTime", static_cast<std::int64_t>(deathTime)}};
}

bool GrantEntity(PlayerTable& players, std::int64_t player, Json& data, const Json& reward, const Json& options, double now,
                 Json& changes) {
    if (!reward.is_object() || !data.is_object()) return false;
    const std::string kind = reward.contains("type") ? Kind(reward["type"]) : "";
    // The kinds vip and consumablekit are recognised but have no key here, so they are refused
    // like unknown ones; a cam keeps its details under "camouflage".
    const char* key = kind == "money" ? "money" : kind == "consumable" ? "consumable" : kind == "cam" ? "camouflage" : kind == "decal" ? "decal" : nullptr;
    const Json* piece = key != nullptr ? Object(reward, key) : nullptr;
    if (piece == nullptr) return false;
    if (kind == "money") return Money(players, player, *piece, changes);
    if (kind == "consumable") return Consumable(data, *piece, options, now, changes);
    if (kind == "cam") return Bodykit(data, *piece, "patterns", "ownedCamouflages", options, now, changes);
    return Bodykit(data, *piece, "decals", "ownedDecals", options, now, changes);
}

}  // namespace devserver
