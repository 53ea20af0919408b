/*
 * Sells and delivers module upgrades by editing the "Tanks" entries of a player's profile
 * document. Answer builds an Upgrade for one request; it loads the profile, checks the request
 * against the served options, takes the payment, changes the entry and stores the profile, in that
 * order, so a refusal leaves money and garage as they were. A pending upgrade is the pair
 * "awaitedModule" and "moduleReadyTime" in a garage entry, and the free function Deliver turns it
 * into a level. Paid, watched and timed deliveries all go through that function.
 */
#include "tools/devserver/module_routes.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>

#include "tools/devserver/player_table.h"
#include "tools/devserver/store.h"

namespace devserver {

namespace {

using Json = ModuleRoutes::Json;

constexpr int kInvalid = 1000;
constexpr int kNotEnoughMoney = 3000;
// The profile keeps ready times on the game clock, counted from 1971.
constexpr double kSecondsFrom1970To1971 = 31536000.0;
// These spellings are the keys of "moduleLevels" and the values of "awaitedModule". In lower case
// they also start the option names, as in "cannonUpgrades" and "cannonInfo", so a change here
// affects stored profiles and options alike.
constexpr const char* kModuleNames[] = {"Cannon", "Reloader", "Armor", "Engine", "Tracks"};

Json Refusal(int code) { return {{"status", 0}, {"error", code}}; }

// "None" is not in the list, so this also tells whether an "awaitedModule" value names a pending
// upgrade.
bool Known(const std::string& module) {
    return std::find(std::begin(kModuleNames), std::end(kModuleNames), module) != std::end(kModuleNames);
}

// The cast to unsigned char is needed because tolower is undefined for negative char values.
std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Accepts a field only when the whole text is a number that fits an int: "12" gives 12, while
// "12a", " 12", an empty text and an overflowing number give nothing.
std::optional<int> IntField(const ModuleRoutes::Fields& fields, const char* name) {
    const auto found = fields.find(name);
    if (found == fields.end()) return std::nullopt;
    int value = 0;
    const std::string& text = found->second;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Null for a missing key and for a value that is no object, so lookups can be chained without
// exceptions. The pointer leads into `object` and lasts only as long as that is unchanged.
const Json* Member(const Json& object, const char* key) {
    if (!object.is_object()) return nullptr;
    const auto found = object.find(key);
    return found != object.end() ? &*found : nullptr;
}

// The modules' shared record: prices per type and the delivery brackets.
const Json* ModulesRecord(const Json& options) {
    const Json* data = Member(options, "TanksData");
    const Json* modules = data != nullptr ? Member(*data, "modules") : nullptr;
    return modules != nullptr && modules->is_array() && !modules->empty() ? &(*modules)[0] : nullptr;
}

const Json* VehicleRecord(const Json& options, int vehicleId) {
    const Json* data = Member(options, "TanksData");
    const Json* tanks = data != nullptr ? Member(*data, "tanks") : nullptr;
    if (tanks == nullptr || !tanks->is_array()) return nullptr;
    for (const Json& tank : *tanks) {
        if (tank.is_object() && tank.value("id", -1) == vehicleId) return &tank;
    }
    return nullptr;
}

// An element that is no number becomes 0 instead of being skipped, so the positions still match
// the levels and brackets they are indexed by.
std::vector<float> Floats(const Json* list) {
    std::vector<float> values;
    if (list == nullptr || !list->is_array()) return values;
    for (const Json& value : *list) values.push_back(value.is_number() ? value.get<float>() : 0.0f);
    return values;
}

// The client's price for finishing a delivery of `minutes` now.
std::int64_t QuickDeliveryPrice(const Json& record, float minutes) {
    const std::vector<float> times = Floats(Member(record, "inventionTime"));
    const std::vector<float> prices = Floats(Member(record, "speedupPrices"));
    // Times and prices are read in pairs, so the surplus of the longer list is ignored. Without
    // one full pair the delivery costs nothing.
    const std::size_t count = std::min(times.size(), prices.size());
    if (count == 0) return 0;
    for (std::size_t k = 0; k + 1 < count; ++k) {
        // The first bracket that holds the minutes sets the rate, rounded up and at least 1. With
        // times 10 and 60 and prices 5 and 20, 4 minutes cost 5 / 10 * 4 = 2, and half a minute
        // costs 1.
        if (minutes <= times[k]) return std::max<std::int64_t>(1, static_cast<std::int64_t>(std::ceil(prices[k] / times[k] * minutes)));
    }
    // The last bracket has no upper end: its rate goes on past its time, rounded to the nearest
    // whole number. With the same lists, 90 minutes cost 20 / 60 * 90 = 30.
    return static_cast<std::int64_t>(std::nearbyint(prices[count - 1] / times[count - 1] * minutes));
}

int LevelOf(const Json& entry, const std::string& module) {
    const Json* levels = Member(entry, "moduleLevels");
    const Json* level = levels != nullptr ? Member(*levels, module.c_str()) : nullptr;
    return level != nullptr && level->is_number_integer() ? level->get<int>() : 0;
}

std::string AwaitedOf(const Json& entry) {
    const Json* awaited = Member(entry, "awaitedModule");
    return awaited != nullptr && awaited->is_string() ? awaited->get<std::string>() : "None";
}

double ReadyTimeOf(const Json& entry) {
    const Json* ready = Member(entry, "moduleReadyTime");
    return ready != nullptr && ready->is_number() ? ready->get<double>() : 0.0;
}

// The awaited level arrives: one up, nothing awaited.
void Deliver(Json& entry) {
    // Copied before the entry is edited, since "awaitedModule" is overwritten below while the name
    // is still needed as a key.
    const std::string awaited = AwaitedOf(entry);
    if (!Known(awaited)) return;
    Json& levels = entry["moduleLevels"];
    // An entry without levels starts from all zeros, so its first delivery gives level 1.
    if (!levels.is_object()) levels = ModuleRoutes::NewModuleLevels();
    levels[awaited] = LevelOf(entry, awaited) + 1;
    entry["awaitedModule"] = "None";
    entry["moduleReadyTime"] = 0;
}

// One request's work on one player's profile. It edits its own copy, m_data, and nothing of that
// reaches the store until Changed writes it back.
class Upgrade {
public:
    // Register creates the player when the device is new. Data has already completed deliveries
    // that are due, so Buy sees the raised level and no longer counts that module as awaited.
    Upgrade(const ModuleRoutes::Fields& fields, const std::string& device, const Json& options, double now,
            StoreTransaction& transaction)
        : m_fields(fields), m_options(options), m_clock(now - kSecondsFrom1970To1971), m_players(transaction.players()),
          m_player(m_players.Register(device).id), m_data(m_players.Data(m_player)) {}

    Json Buy() {
        const std::optional<int> vehicleId = IntField(m_fields, "tankId");
        const auto module = m_fields.find("module");
        Json* entry = vehicleId ? Entry(*vehicleId) : nullptr;
        const Json* vehicle = vehicleId ? VehicleRecord(m_options, *vehicleId) : nullptr;
        const Json* modules = ModulesRecord(m_options);
        // The order matters: the null and end tests must come before the dereferences of `module`
        // and `entry`.
        if (entry == nullptr || vehicle == nullptr || modules == nullptr || module == m_fields.end() || !Known(module->second) ||
            Waiting(*entry)) {
            return Refusal(kInvalid);
        }
        const std::string& name = module->second;
        const int level = LevelOf(*entry, name);
        const Json* steps = Member(*vehicle, (Lower(name) + "Upgrades").c_str());
        const Json* info = Member(*modules, (Lower(name) + "Info").c_str());
        const std::vector<float> prices = Floats(info != nullptr ? Member(*info, "prices") : nullptr);
        const std::vector<float> times = Floats(Member(*modules, "inventionTime"));
        // The length of the vehicle's own list is its top level: with 3 steps, levels 0 to 2 can
        // be raised. A vehicle without the list has top 0 and is refused.
        const int top = steps != nullptr && steps->is_array() ? static_cast<int>(steps->size()) : 0;
        // A negative stored level turns into a huge unsigned number in the casts and is refused
        // too. Past this test `info` can't be null, since a null one gives an empty price list.
        if (level >= top || static_cast<std::size_t>(level) >= prices.size() || static_cast<std::size_t>(level) >= times.size()) {
            return Refusal(kInvalid);
        }
        const float ratio = info->value("priceRatio", 1.0f);
        // The fraction is cut, not rounded: a price of 333 at a ratio of 0.5 costs 166.
        const auto price = static_cast<std::int64_t>(static_cast<std::int32_t>(prices[level] * ratio));
        if (!Pay(price, 0)) return Refusal(kNotEnoughMoney);
        (*entry)["awaitedModule"] = name;
        (*entry)["moduleReadyTime"] = m_clock + static_cast<double>(times[level]) * 60.0;
        // The wait set above is in minutes turned to seconds: a time of 30 puts the ready time
        // 1800 seconds ahead on the game clock.
        return Changed();
    }

    Json Deliver() {
        const std::optional<int> vehicleId = IntField(m_fields, "tankId");
        Json* entry = vehicleId ? Entry(*vehicleId) : nullptr;
        const Json* modules = ModulesRecord(m_options);
        // An entry whose ready time has passed is not waiting, so there is nothing left to speed
        // up. This also keeps the minutes below above zero.
        if (entry == nullptr || modules == nullptr || !Waiting(*entry)) return Refusal(kInvalid);
        const float minutes = static_cast<float>((ReadyTimeOf(*entry) - m_clock) / 60.0);
        if (!Pay(0, QuickDeliveryPrice(*modules, minutes))) return Refusal(kNotEnoughMoney);
        devserver::Deliver(*entry);
        return Changed();
    }

private:
    // The garage is keyed by the vehicle's number as text. The pointer leads into m_data, so
    // m_data must not be replaced while it is in use.
    Json* Entry(int vehicleId) {
        Json& tanks = m_data["Tanks"];
        if (!tanks.is_object()) return nullptr;
        const auto found = tanks.find(std::to_string(vehicleId));
        return found != tanks.end() && found->is_object() ? &*found : nullptr;
    }
    bool Waiting(const Json& entry) const { return Known(AwaitedOf(entry)) && ReadyTimeOf(entry) > m_clock; }
    bool Pay(std::int64_t silver, std::int64_t gold) {
        m_money = m_players.Pay(m_player, silver, gold);
        return m_money.has_value();
    }
    // Call it only after Pay has succeeded, because it reads the balance that Pay left in m_money.
    Json Changed() {
        m_players.StoreData(m_player, m_data);
        return {{"status", 1},
                {"profileChanges", {{"Silver", m_money->silver}, {"Gold", m_money->gold}, {"Tanks", m_data["Tanks"]}}}};
    }

    const ModuleRoutes::Fields& m_fields;
    const Json& m_options;
    double m_clock;
    // Members are initialised in the order of declaration: m_player needs m_players, and m_data
    // needs both, so these three must stay in this order.
    PlayerTable& m_players;
    std::int64_t m_player;
    Json m_data;
    std::optional<PlayerTable::Money> m_money;
};

}  // namespace

bool ModuleRoutes::Answer(const std::string& path, const Fields& fields, const std::string& device, const Json& options,
                          double now, StoreTransaction& transaction, Json& answer) {
    // Copies the members of the part into `answer` and keeps what else is there. A refusal counts
    // as handled too, so the result is true for both paths.
    const auto handled = [&](Json part) {
        for (auto& [key, value] : part.items()) answer[key] = std::move(value);
        return true;
    };
    if (path == "/shop/buyModule") return handled(Upgrade(fields, device, options, now, transaction).Buy());
    if (path == "/shop/deliverModule") return handled(Upgrade(fields, device, options, now, transaction).Deliver());
    return false;
}

void ModuleRoutes::FinishWatchedDelivery(const std::string& device, StoreTransaction& transaction) {
    PlayerTable& players = transaction.players();
    const std::int64_t player = players.Register(device).id;
    Json data = players.Data(player);
    Json& tanks = data["Tanks"];
    // The installed vehicle defaults to 1, as in a new profile. The iterator is looked up only in
    // an object; otherwise the next line returns with nothing stored.
    const auto entry = tanks.is_object() ? tanks.find(std::to_string(data.value("CurrentTank", 1))) : tanks.end();
    if (!tanks.is_object() || entry == tanks.end() || !entry->is_object() || !Known(AwaitedOf(*entry))) return;
    devserver::Deliver(*entry);
    players.StoreData(player, data);
}

void ModuleRoutes::CompleteDueDeliveries(Json& data, double now) {
    if (!data.is_object()) return;
    const auto tanks = data.find("Tanks");
    if (tanks == data.end() || !tanks->is_object()) return;
    const double clock = now - kSecondsFrom1970To1971;
    for (auto& [id, entry] : tanks->items()) {
        const double ready = entry.is_object() ? ReadyTimeOf(entry) : 0.0;
        // A ready time of 0 means that none was set, so time alone never completes such an entry.
        // For a ready time of 1000, the delivery is due once `now` reaches 31537000.
        if (entry.is_object() && Known(AwaitedOf(entry)) && ready > 0.0 && ready <= clock) devserver::Deliver(entry);
    }
}

Json ModuleRoutes::NewModuleLevels() {
    Json levels = Json::object();
    for (const char* name : kModuleNames) levels[name] = 0;
    return levels;
}

}  // namespace devserver
