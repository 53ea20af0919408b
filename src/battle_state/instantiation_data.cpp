/*
 * Turns each payload into an ordered array of values and back. GetObjectArray writes the fields by
 * position, and Parse reads the same positions through Elements into locals, copying them to the
 * members only when every read succeeded. The two methods of a class therefore have to change
 * together, and so do all clients that exchange the arrays. The array does not say which payload
 * class it came from, so the reader has to pick the class. Records travel as custom values marked
 * with a type code, which is checked before they are cast back to their class.
 */
#include "src/battle_state/instantiation_data.h"

#include <fmt/format.h>

#include "platform/net/custom_types.h"
#include "src/battle_state/net_type_codes.h"

namespace {

// Reads the elements of one array by position; the first failure sticks and names its element.
class Elements {
public:
    // Keeps a reference to the array and the bare error pointer, so both must outlive the reader;
    // here it is a local of Parse.
    Elements(const net::ObjectArray& array, std::string* error) : m_array(array), m_error(error) {}

    void Int(std::size_t index, std::int32_t& out) { Take(index, out, "an int"); }
    void Double(std::size_t index, double& out) { Take(index, out, "a double"); }
    void Vector(std::size_t index, engine::Vector3& out) { Take(index, out, "a vector"); }
    // Null, or the decoded object of the custom type `code`.
    void Record(std::size_t index, std::uint8_t code, std::shared_ptr<const void>& out) {
        const net::Value* value = At(index);
        if (value == nullptr) return;
        if (value->IsNull()) {
            // A null record is a valid element, not a failure: the payload then simply has none.
            out = nullptr;
            return;
        }
        const net::CustomValue* custom = value->Get<net::CustomValue>();
        // The code is the only evidence of the object's class, and RecordAs relies on this check.
        // A custom value with the right code but no object is refused as well; absence has to be
        // sent as a null value.
        if (custom == nullptr || custom->code != code || !custom->object) {
            Fail(index, fmt::format("not a record '{0}'", static_cast<char>(code)));
            return;
        }
        // Shares the decoded object with the array instead of copying it, hence the const pointer.
        out = custom->object;
    }
    bool Ok() const { return m_ok; }

private:
    const net::Value* At(std::size_t index) {
        // After a failure the later reads do nothing, so a Parse can list its reads without
        // testing each one, and the message of the first failure is not overwritten.
        if (!m_ok) return nullptr;
        if (index >= m_array.size()) {
            Fail(index, fmt::format("missing (the array has {0})", m_array.size()));
            return nullptr;
        }
        return &m_array[index];
    }
    template <class T>
    void Take(std::size_t index, T& out, const char* what) {
        const net::Value* value = At(index);
        if (value == nullptr) return;
        // The element must hold exactly T, with no conversion between number types; on a mismatch
        // `out` keeps its value.
        if (const T* held = value->Get<T>()) out = *held;
        else Fail(index, fmt::format("not {0}", what));
    }
    void Fail(std::size_t index, const std::string& why) {
        m_ok = false;
        // A player's array with only two elements gives "element 2: missing (the array has 2)".
        if (m_error != nullptr) *m_error = fmt::format("element {0}: {1}", index, why);
    }

    const net::ObjectArray& m_array;
    std::string* m_error;
    bool m_ok = true;
};

net::Value RecordValue(std::uint8_t code, std::shared_ptr<const void> object) {
    // An empty pointer becomes a null value, which Record reads back as an empty pointer, so a
    // missing record survives the round trip.
    if (!object) return net::Value();
    net::CustomValue custom;
    custom.code = code;
    // The type comes from the table of registered custom types; without an entry for the code only
    // the code and the object are filled in.
    if (const net::CustomTypes::Entry* entry = net::CustomTypes::FindCode(code)) custom.type = entry->type;
    custom.object = std::move(object);
    return net::Value(std::move(custom));
}

// An unchecked cast, valid only for an object that Record accepted under the code belonging to T.
// An empty pointer stays empty.
template <class T>
std::shared_ptr<const T> RecordAs(std::shared_ptr<const void> object) {
    return std::static_pointer_cast<const T>(std::move(object));
}

}  // namespace

// The payload shares the record with the caller; nothing is copied.
std::shared_ptr<InstantiationDataBonus> InstantiationDataBonus::Create(std::shared_ptr<const ::BonusInfo> bonusInfo) {
    auto payload = std::make_shared<InstantiationDataBonus>();
    payload->m_bonusInfo = std::move(bonusInfo);
    return payload;
}

net::ObjectArray InstantiationDataBonus::GetObjectArray() const {
    return {RecordValue(NetTypeCodes::BonusInfo, m_bonusInfo)};
}

bool InstantiationDataBonus::Parse(const net::ObjectArray& array, std::string* error) {
    Elements in(array, error);
    std::shared_ptr<const void> bonusInfo;
    in.Record(0, NetTypeCodes::BonusInfo, bonusInfo);
    if (!in.Ok()) return false;
    m_bonusInfo = RecordAs<::BonusInfo>(std::move(bonusInfo));
    return true;
}

std::shared_ptr<InstantiationDataPlayer> InstantiationDataPlayer::Create(std::shared_ptr<const TankData> vehicleData,
                                                                         std::int32_t superWeaponId,
                                                                         std::int32_t vehicleId) {
    auto payload = std::make_shared<InstantiationDataPlayer>();
    payload->m_vehicleData = std::move(vehicleData);
    payload->m_superWeaponId = superWeaponId;
    payload->m_vehicleId = vehicleId;
    return payload;
}

net::ObjectArray InstantiationDataPlayer::GetObjectArray() const {
    // Position 0 is the record, 1 the super weapon, 2 the vehicle, which differs from the order in
    // which the members are declared.
    return {RecordValue(NetTypeCodes::TankData, m_vehicleData), m_superWeaponId, m_vehicleId};
}

bool InstantiationDataPlayer::Parse(const net::ObjectArray& array, std::string* error) {
    Elements in(array, error);
    std::shared_ptr<const void> vehicleData;
    std::int32_t superWeaponId = 0;
    std::int32_t vehicleId = 0;
    in.Record(0, NetTypeCodes::TankData, vehicleData);
    in.Int(1, superWeaponId);
    in.Int(2, vehicleId);
    // Nothing has been stored up to this point, so a bad array leaves the payload's earlier values
    // whole.
    if (!in.Ok()) return false;
    m_vehicleData = RecordAs<TankData>(std::move(vehicleData));
    m_superWeaponId = superWeaponId;
    m_vehicleId = vehicleId;
    return true;
}

const InstantiationDataBot* InstantiationDataPlayer::AsBot(const InstantiationDataPlayer* payload) {
    // Goes by the class the payload was created as, not by its contents.
    return dynamic_cast<const InstantiationDataBot*>(payload);
}

std::shared_ptr<InstantiationDataBot> InstantiationDataBot::Create(std::shared_ptr<const TankData> vehicleData,
                                                                   ::BotBehaviours botBehaviour, double kickBotAt,
                                                                   std::int32_t superWeaponId,
                                                                   std::int32_t vehicleId) {
    auto payload = std::make_shared<InstantiationDataBot>();
    payload->m_vehicleData = std::move(vehicleData);
    payload->m_botBehaviour = botBehaviour;
    payload->m_kickBotAt = kickBotAt;
    payload->m_superWeaponId = superWeaponId;
    payload->m_vehicleId = vehicleId;
    return payload;
}

net::ObjectArray InstantiationDataBot::GetObjectArray() const {
    // The behaviour is sent as a plain int32, since Parse reads that position with Int. Position 2
    // holds a double, where a player's array holds the int vehicle id.
    return {RecordValue(NetTypeCodes::TankData, m_vehicleData), static_cast<std::int32_t>(m_botBehaviour),
            m_kickBotAt, m_superWeaponId, m_vehicleId};
}

bool InstantiationDataBot::Parse(const net::ObjectArray& array, std::string* error) {
    Elements in(array, error);
    std::shared_ptr<const void> vehicleData;
    std::int32_t behaviour = 0;
    double kickBotAt = 0.0;
    std::int32_t superWeaponId = 0;
    std::int32_t vehicleId = 0;
    // The layout is not the player's with additions: the super weapon moves from position 1 to 3
    // and the vehicle from 2 to 4. Reading a player's array here fails with "element 2: not a
    // double", and a bot's array read as a player's fails at the same element with "not an int".
    in.Record(0, NetTypeCodes::TankData, vehicleData);
    in.Int(1, behaviour);
    in.Double(2, kickBotAt);
    in.Int(3, superWeaponId);
    in.Int(4, vehicleId);
    if (!in.Ok()) return false;
    m_vehicleData = RecordAs<TankData>(std::move(vehicleData));
    m_botBehaviour = static_cast<::BotBehaviours>(behaviour);
    m_kickBotAt = kickBotAt;
    m_superWeaponId = superWeaponId;
    m_vehicleId = vehicleId;
    return true;
}

std::shared_ptr<InstantiationDataConsumable> InstantiationDataConsumable::Create(std::int32_t ownerId,
                                                                                 std::int32_t consumableId) {
    auto payload = std::make_shared<InstantiationDataConsumable>();
    payload->m_ownerId = ownerId;
    payload->m_consumableId = consumableId;
    return payload;
}

net::ObjectArray InstantiationDataConsumable::GetObjectArray() const { return {m_ownerId, m_consumableId}; }

// Reads two positions and ignores the rest, so an aimed payload's array of four also parses here,
// losing its target and aim point. Success therefore does not prove that the sender used this
// class.
bool InstantiationDataConsumable::Parse(const net::ObjectArray& array, std::string* error) {
    Elements in(array, error);
    std::int32_t ownerId = 0;
    std::int32_t consumableId = 0;
    in.Int(0, ownerId);
    in.Int(1, consumableId);
    if (!in.Ok()) return false;
    m_ownerId = ownerId;
    m_consumableId = consumableId;
    return true;
}

const InstantiationDataSuperWeapon* InstantiationDataConsumable::AsSuperWeapon(
    const InstantiationDataConsumable* payload) {
    // Both aimed classes carry the same fields, so only the class of the object tells them apart;
    // a plain consumable gives null.
    return dynamic_cast<const InstantiationDataSuperWeapon*>(payload);
}

const InstantiationDataConsumableWeapon* InstantiationDataConsumable::AsConsumableWeapon(
    const InstantiationDataConsumable* payload) {
    return dynamic_cast<const InstantiationDataConsumableWeapon*>(payload);
}

net::ObjectArray InstantiationDataAimed::GetObjectArray() const {
    // The first two positions match the plain consumable's layout, and the target and aim point
    // follow them.
    return {m_ownerId, m_consumableId, m_targetId, m_aimPointLocalToTarget};
}

bool InstantiationDataAimed::Parse(const net::ObjectArray& array, std::string* error) {
    Elements in(array, error);
    std::int32_t ownerId = 0;
    std::int32_t consumableId = 0;
    std::int32_t targetId = 0;
    engine::Vector3 aimPoint;
    in.Int(0, ownerId);
    in.Int(1, consumableId);
    in.Int(2, targetId);
    in.Vector(3, aimPoint);
    if (!in.Ok()) return false;
    // Stores all four fields in one step after the check. Both aimed classes inherit this method,
    // as they add no fields of their own.
    SetAimed(ownerId, consumableId, targetId, aimPoint);
    return true;
}

void InstantiationDataAimed::SetAimed(std::int32_t ownerId, std::int32_t consumableId, std::int32_t targetId,
                                      engine::Vector3 aimPoint) {
    m_ownerId = ownerId;
    m_consumableId = consumableId;
    m_targetId = targetId;
    m_aimPointLocalToTarget = aimPoint;
}

std::shared_ptr<InstantiationDataConsumableWeapon> InstantiationDataConsumableWeapon::Create(
    std::int32_t ownerId, std::int32_t consumableId, std::int32_t targetId, engine::Vector3 aimPointLocalToTarget) {
    auto payload = std::make_shared<InstantiationDataConsumableWeapon>();
    // Create differs between the two aimed classes only in the type it makes. That type is lost in
    // the array, so the receiver must name the class again when it parses.
    payload->SetAimed(ownerId, consumableId, targetId, aimPointLocalToTarget);
    return payload;
}

std::shared_ptr<InstantiationDataSuperWeapon> InstantiationDataSuperWeapon::Create(
    std::int32_t ownerId, std::int32_t consumableId, std::int32_t targetId, engine::Vector3 aimPointLocalToTarget) {
    auto payload = std::make_shared<InstantiationDataSuperWeapon>();
    payload->SetAimed(ownerId, consumableId, targetId, aimPointLocalToTarget);
    return payload;
}
