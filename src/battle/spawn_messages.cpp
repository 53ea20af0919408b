/*
 * Turns the loosely typed spawn messages of peers into typed records and refuses a message at the
 * first field that does not fit. The bot and bonus readers first check the outer table and its id;
 * all three then let an `ArrayReader` walk the array in wire order. That reader writes into the
 * caller's `error`, which doubles as its stop flag. Fields are stored as they are read, so after
 * false a record may be partly filled and must not be used.
 */
#include "src/battle/spawn_messages.h"

#include <fmt/format.h>

#include "platform/net/event_options.h"
#include "src/vehicles/base/tank_data.h"
#include "src/weapons/bonus_info.h"

namespace SpawnMessages {

namespace {

// Reads one element after another; the first that fails names itself and every later read is idle.
class ArrayReader {
public:
    // Keeps references to the array and to `error`, so both must outlive the reader. `error` must
    // be empty here, since a leftover text would turn the reads idle.
    ArrayReader(const net::ObjectArray& values, std::string prefix, std::string& error)
        : m_values(values), m_prefix(std::move(prefix)), m_error(error) {}

    // On a type mismatch `out` keeps its old value; nothing is converted.
    template <class T>
    void Read(const char* name, T& out) {
        const net::Value* value = Next(name);
        if (value == nullptr) return;
        if (const T* held = value->Get<T>()) out = *held;
        else Fail(name, "of another type");
    }
    // A value that is no such record leaves `out` null and sets the error, so once `Ok()` holds
    // the record can be dereferenced.
    void ReadRecord(const char* name, std::shared_ptr<const TankData>& out) {
        const net::Value* value = Next(name);
        if (value == nullptr) return;
        out = value->GetCustom<TankData>();
        if (out == nullptr) Fail(name, "not a vehicle record");
    }
    void ReadRecord(const char* name, std::shared_ptr<const BonusInfo>& out) {
        const net::Value* value = Next(name);
        if (value == nullptr) return;
        out = value->GetCustom<BonusInfo>();
        if (out == nullptr) Fail(name, "not a bonus record");
    }
    // Runs after `Next` has stepped past the element, hence the minus 1: a wrong type at element 2
    // is found with m_index at 3 and reported as element 2. An earlier error is kept.
    void Fail(const char* name, const char* why) {
        if (m_error.empty()) m_error = fmt::format("{0}{1} ({2}) {3}", m_prefix, m_index - 1, name, why);
    }
    bool Ok() const { return m_error.empty(); }

private:
    // Steps forward only when it hands out an element, so the "missing" text uses the index as it
    // stands.
    const net::Value* Next(const char* name) {
        if (!Ok()) return nullptr;
        if (m_index >= m_values.size()) {
            m_error = fmt::format("{0}{1} ({2}) missing", m_prefix, m_index, name);
            return nullptr;
        }
        return &m_values[m_index++];
    }

    const net::ObjectArray& m_values;
    std::string m_prefix;
    std::string& m_error;
    std::size_t m_index = 0;
};

}  // namespace

bool ReadVehicleSpawn(const net::ObjectArray& args, VehicleSpawnCall& call, std::string& error) {
    error.clear();
    ArrayReader in(args, "argument ", error);
    in.Read("template", call.templateName);
    in.Read("position", call.position);
    in.Read("rotation", call.rotation);
    in.Read("view id", call.viewId);
    in.ReadRecord("record", call.record);
    in.Read("super weapon", call.superWeaponId);
    in.Read("vehicle id", call.vehicleId);
    return in.Ok();
}

bool ReadBotSpawn(const net::Value& content, BotSpawnEvent& bot, std::string& error) {
    error.clear();
    const net::Hashtable* table = content.Get<net::Hashtable>();
    if (table == nullptr) {
        error = "the content is not a table";
        return false;
    }
    const net::Value* id = table->Find("botNetId");
    if (id == nullptr || id->Get<std::int32_t>() == nullptr) {
        error = "botNetId is missing or not an int";
        return false;
    }
    bot.botNetId = *id->Get<std::int32_t>();
    // Room view ids have owner 0; zero, negative ids and ids with another owner are refused.
    if (bot.botNetId < 1 || net::ViewIdOwner(bot.botNetId) != 0) {
        error = fmt::format("botNetId {0} is no room view id", bot.botNetId);
        return false;
    }
    const net::Value* data = table->Find("data");
    const net::ObjectArray* elements = data != nullptr ? data->Get<net::ObjectArray>() : nullptr;
    // The exact size is required, so surplus elements are refused as well as missing ones.
    if (elements == nullptr || elements->size() != 7) {
        error = "data is not an array of 7 elements";
        return false;
    }
    // Held as a plain int until the range test below has passed, so the cast cannot produce a
    // value outside Target to Tutorial.
    std::int32_t behaviour = 0;
    ArrayReader in(*elements, "data element ", error);
    in.Read("template", bot.templateName);
    in.ReadRecord("record", bot.record);
    in.Read("behaviour", behaviour);
    in.Read("leave time", bot.leaveAt);
    in.Read("vehicle id", bot.vehicleId);
    in.Read("position", bot.position);
    in.Read("rotation", bot.rotation);
    // Has to precede the playerId test, which dereferences the record: only a clean read
    // guarantees that it is not null.
    if (!in.Ok()) return false;
    if (behaviour < static_cast<std::int32_t>(BotBehaviours::Target) ||
        behaviour > static_cast<std::int32_t>(BotBehaviours::Tutorial)) {
        error = fmt::format("data element 2 (behaviour) {0} is no behaviour", behaviour);
        return false;
    }
    bot.behaviour = static_cast<BotBehaviours>(behaviour);
    // Ties the record to the announced id: botNetId 5 needs a record with playerId 905.
    if (bot.record->playerId != bot.botNetId + kBotIdOffset) {
        error = fmt::format("data element 1 (record) has playerId {0}, not botNetId + {1}", bot.record->playerId,
                            kBotIdOffset);
        return false;
    }
    return true;
}

bool ReadBonusSpawn(const net::Value& content, BonusSpawnEvent& bonus, std::string& error) {
    error.clear();
    const net::Hashtable* table = content.Get<net::Hashtable>();
    if (table == nullptr) {
        error = "the content is not a table";
        return false;
    }
    const net::Value* id = table->Find("bonusNetId");
    if (id == nullptr || id->Get<std::int32_t>() == nullptr) {
        error = "bonusNetId is missing or not an int";
        return false;
    }
    bonus.bonusNetId = *id->Get<std::int32_t>();
    if (bonus.bonusNetId < 1 || net::ViewIdOwner(bonus.bonusNetId) != 0) {
        error = fmt::format("bonusNetId {0} is no room view id", bonus.bonusNetId);
        return false;
    }
    const net::Value* data = table->Find("data");
    const net::ObjectArray* elements = data != nullptr ? data->Get<net::ObjectArray>() : nullptr;
    if (elements == nullptr || elements->size() != 4) {
        error = "data is not an array of 4 elements";
        return false;
    }
    // `error` is still empty here because each failed check above returns at once, so the reader
    // starts live.
    ArrayReader in(*elements, "data element ", error);
    in.Read("template", bonus.templateName);
    in.Read("position", bonus.position);
    in.Read("map bonus", bonus.mapBonus);
    in.ReadRecord("record", bonus.record);
    return in.Ok();
}

}  // namespace SpawnMessages
