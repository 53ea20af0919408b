/*
 * Applies a change of one statistic to a vehicle, takes it back again, and gives the effect as
 * interface text or as a plain record for the network. Applying reads the current value, works out
 * the new one and stores it; the client that owns the vehicle then publishes the result. The end
 * time is derived from start and duration and is recalculated whenever either is set. Taking back
 * a fixed value needs the same object that applied it, since the replaced value is kept there.
 */
#include "src/weapons/vehicle_effect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "platform/engine/debug.h"
#include "platform/engine/json.h"
#include "platform/net/network.h"
#include "src/core/collection_extensions.h"
#include "src/data/records/consumable_info.h"
#include "src/startup/localizer.h"
#include "src/vehicles/base/vehicle_controller.h"

namespace {

std::int32_t g_lastId = 0;

// Numbers from the network are compared with the listed members because a cast would accept any
// integer and produce a value that no switch handles.
template <class E>
bool IsMember(std::int32_t value) {
    for (const auto& member : EnumNames::Members<E>()) {
        if (EnumNames::Number(member.value) == value) return true;
    }
    return false;
}

// An unknown consumable gives an empty name, for which `IconName` later puts in the name of the
// enum icon.
std::string IconOfConsumable(std::int32_t consumableId) {
    const std::shared_ptr<ConsumableInfo> info = ConsumableInfo::GetInfo(consumableId);
    return info != nullptr ? info->icon : std::string();
}

// The property a statistic is published under: a player's key, or a bot's; empty when the
// statistic is not published for that kind of vehicle.
std::string KeyOf(const VehicleController& vehicle, EffectParameterType type) {
    const bool bot = vehicle.IsBot();
    switch (type) {
        case EffectParameterType::Armor: return vehicle.KeyForHealth;
        case EffectParameterType::MaxArmor: return vehicle.KeyForMaxArmor;
        case EffectParameterType::Attack: return vehicle.KeyForAttack;
        case EffectParameterType::Speed: return vehicle.KeyForSpeed;
        case EffectParameterType::RoF: return vehicle.KeyForRoF;
        case EffectParameterType::TakenDamageRatio: return vehicle.KeyForDamageRatio;
        // Bots carry no regeneration, shield or counter-measure rate of their own in the room.
        case EffectParameterType::Regeneration: return bot ? std::string() : std::string("rg");
        case EffectParameterType::IRCMRoF: return bot ? std::string() : std::string("ir");
        case EffectParameterType::Shield: return bot ? std::string() : std::string("sh");
        // An empty key tells `ApplyToVehicle` to change the statistic locally and publish nothing.
        default: return {};
    }
}

bool IsFloatStatistic(EffectParameterType type) {
    return type == EffectParameterType::Speed || type == EffectParameterType::RoF ||
           type == EffectParameterType::IRCMRoF || type == EffectParameterType::TakenDamageRatio;
}

// Effects of these two types have no value on the vehicle to change, so applying them does
// nothing.
bool HasVehicleField(EffectParameterType type) {
    return type != EffectParameterType::None && type != EffectParameterType::RocketAttack;
}

float CurrentValue(const VehicleController& vehicle, EffectParameterType type) {
    // The calculation value of armour is its maximum; an armour effect changes the armour itself.
    return type == EffectParameterType::Armor ? static_cast<float>(vehicle.Armor()) : vehicle.GetParameterForCalc(type);
}

// Integer statistics keep the whole part, toward zero, within the int range.
float Whole(float value) {
    // A NaN would pass through the truncation and the clamp unchanged, so it is turned into 0
    // first.
    if (std::isnan(value)) return 0.0f;
    // The fraction is dropped on both sides of zero: 12.9 becomes 12 and -12.9 becomes -12.
    const double clamped = std::clamp<double>(std::trunc(value), std::numeric_limits<std::int32_t>::min(),
                                              std::numeric_limits<std::int32_t>::max());
    return static_cast<float>(clamped);
}

// The whole percentage a factor gives; float noise just above a whole number does not round it up.
float Percent(float fraction) { return static_cast<float>(std::ceil(std::fabs(fraction) * 100.0 - 0.001)); }

}  // namespace

// An id below 1 asks for a new one from the counter, while a received effect keeps the id it was
// sent with. A start of 100 and a duration of 10 give an end time of 110.
VehicleEffect::VehicleEffect(std::int32_t id, ParameterType type, ModifierType modType, float modValue,
                             float duration, double startTime, BonusType source, IEIcon icon,
                             std::int32_t consumableId)
    : m_id(id < 1 ? GetNewId() : id),
      m_type(type),
      m_modType(modType),
      m_modValue(modValue),
      m_duration(duration),
      m_startTime(startTime),
      m_endTime(startTime + duration),
      m_source(source),
      m_icon(icon),
      m_consumableId(consumableId),
      m_iconName(IconOfConsumable(consumableId)) {}

// Describes an effect that is not running yet: the id is 0, and the end time stays 0 until a
// setter calculates it. Missing keys give no parameter, a sum of 0 and 10 s.
VehicleEffect::VehicleEffect(const Json& dict, BonusType source, std::int32_t consumableId)
    : m_id(0),
      m_type(CollectionExtensions::ExtractOrDefault(dict, "parameter", ParameterType::None)),
      m_modType(CollectionExtensions::ExtractOrDefault(dict, "modifier", ModifierType::Sum)),
      m_modValue(CollectionExtensions::ExtractOrDefault(dict, "value", 0.0f)),
      m_duration(CollectionExtensions::ExtractOrDefault(dict, "duration", 10.0f)),
      m_startTime(0.0),
      m_endTime(0.0),
      m_source(source),
      m_icon(IEIcon::None),
      m_consumableId(consumableId),
      m_iconName(IconOfConsumable(consumableId)) {}

std::vector<VehicleEffect> VehicleEffect::LoadEffects(const ConsumableInfo& info) {
    std::vector<VehicleEffect> effects;
    effects.reserve(info.effects.size());
    for (const Json& dict : info.effects) {
        VehicleEffect& effect = effects.emplace_back(dict, BonusType::Consumable, info.id);
        // The consumable's own duration overrides whatever the effect's dictionary says, so all
        // effects of one consumable last equally long.
        effect.SetDuration(info.duration);
    }
    return effects;
}

void VehicleEffect::Init() { g_lastId = 0; }

// Counts up before returning, so the first id after `Init` is 1 and values below 1 stay free to
// mean "not assigned". After `Init` the numbers repeat, and ids from before it are no longer
// unique.
std::int32_t VehicleEffect::GetNewId() { return ++g_lastId; }

void VehicleEffect::InstallCodec() { EventInfo_IE::SetEffectCodec(&VehicleEffect::ToWire, &VehicleEffect::FromWire); }

// Both setters recalculate the end, so their order does not matter: a start of 100 and a duration
// of 15 give 115 either way.
void VehicleEffect::SetDuration(float duration) {
    m_duration = duration;
    m_endTime = m_startTime + duration;
}

void VehicleEffect::SetStartTime(double time) {
    m_startTime = time;
    m_endTime = time + m_duration;
}

std::string VehicleEffect::IconName() const { return m_iconName.empty() ? EnumNames::Name(m_icon) : m_iconName; }

// The offset keeps consumables apart from the type numbers as long as those stay below 1000.
// Consumable 7 gives 1007 for each of its effects, so they share one id.
std::int32_t VehicleEffect::UI_Id() const {
    return m_source == BonusType::Consumable ? m_consumableId + 1000 : static_cast<std::int32_t>(m_type);
}

// Measured against the network clock, so `m_startTime` must be on that clock too. An effect that
// is over gives 0, not a negative time.
float VehicleEffect::Remain() const {
    return static_cast<float>(std::max(0.0, m_endTime - net::Network::Time()));
}

// Orders by end time, the effect that runs out first in front; equal end times compare as 0 even
// for different effects.
int VehicleEffect::CompareTo(const VehicleEffect& other) const {
    if (m_endTime < other.m_endTime) return -1;
    return m_endTime > other.m_endTime ? 1 : 0;
}

std::string VehicleEffect::ToString() const {
    return fmt::format("Effect: type:{0}, modT={1}, modVal={2}, dur={3}, endTime={4}, Source={5}, ConsumableId={6}",
                       EnumNames::Name(m_type), EnumNames::Name(m_modType), m_modValue, m_duration, m_endTime,
                       EnumNames::Name(m_source), m_consumableId);
}

// Works out the value with the effect, or without it when inverted. A sum of 20 turns 100 into 120
// and back; a factor of 1.5 turns 100 into 150 and back.
float VehicleEffect::GetAffectedValue(float value, bool inverted) {
    switch (m_modType) {
        case ModifierType::Sum: return inverted ? value - m_modValue : value + m_modValue;
        case ModifierType::Product:
            // A zero factor cannot be divided out again; it leaves the value alone both ways.
            if (m_modValue == 0.0f) return value;
            return inverted ? value / m_modValue : value * m_modValue;
        case ModifierType::Fixed:
            // Hands back what the last forward pass replaced, so each inverted pass must follow a
            // forward one on the same object. A second forward pass overwrites the remembered
            // value.
            if (inverted) return m_replacedValue;
            m_replacedValue = value;
            return m_modValue;
    }
    return m_modValue;
}

void VehicleEffect::ApplyToVehicle(VehicleController& vehicle, bool inverted) {
    if (vehicle.data == nullptr || !HasVehicleField(m_type)) return;
    // Always starts from the value the vehicle has now, so several effects on one statistic build
    // on each other.
    const float current = CurrentValue(vehicle, m_type);
    float next = current;
    if (m_type == EffectParameterType::Armor && m_modType == ModifierType::Product) {
        // A repair by a share of the maximum; taking it back would take back healing, so it stays.
        if (!inverted) next = current + static_cast<float>(vehicle.MaxArmor()) * m_modValue;
    } else {
        next = GetAffectedValue(current, inverted);
    }
    // Fractions survive only for the float statistics: a speed of 12.5 is stored as it is, an
    // attack of 12.5 as 12.
    vehicle.SetParameter(m_type, IsFloatStatistic(m_type) ? next : Whole(next));
    // Other clients change only their own copy; publishing from each of them would write the same
    // property several times.
    if (!vehicle.IsMine()) return;
    const std::string key = KeyOf(vehicle, m_type);
    if (key.empty()) return;
    // Read back from the vehicle after the change, so that what is published is the value it holds
    // now, not the one calculated above.
    const float published = CurrentValue(vehicle, m_type);
    net::Value value = IsFloatStatistic(m_type) ? net::Value(published)
                                                : net::Value(static_cast<std::int32_t>(Whole(published)));
    // A bot's values go into the room's properties under the bot's own key, since the player
    // properties describe the local player.
    if (vehicle.IsBot()) {
        net::Network::SetRoomProperties({{key, value}});
    } else {
        net::Network::SetPlayerProperties({{key, value}});
    }
}

VehicleEffect::ParameterType VehicleEffect::ConvertToParameterType(PowerParameterType power) {
    switch (power) {
        case PowerParameterType::None: return ParameterType::None;
        case PowerParameterType::Armor: return ParameterType::Armor;
        case PowerParameterType::Damage: return ParameterType::Attack;
        case PowerParameterType::RoF: return ParameterType::RoF;
        case PowerParameterType::Speed: return ParameterType::Speed;
        case PowerParameterType::RocketDamage: return ParameterType::RocketAttack;
        case PowerParameterType::IRCMRoF: return ParameterType::IRCMRoF;
        default: break;
    }
    // An unknown kind is logged and becomes `None`, which `ApplyToVehicle` then ignores.
    engine::Debug::LogError(
        fmt::format("Cannot convert {0} to any VehicleEffect.ParameterType", EnumNames::Name(power)));
    return ParameterType::None;
}

void VehicleEffect::GetValueForBonusString(std::string& sign, float& number, std::string& unit) const {
    // The outputs are reset first, so a type not handled below gives no sign, 0 and "%", whatever
    // the caller passed in.
    sign.clear();
    number = 0.0f;
    unit = "%";
    switch (m_type) {
        case ParameterType::Armor:
            sign = GetSignString(m_modValue);
            // For armour the value is itself the share: 0.25 gives 25.
            number = Percent(m_modValue);
            break;
        case ParameterType::Attack:
        case ParameterType::Speed:
        case ParameterType::RoF:
        case ParameterType::TakenDamageRatio: {
            // These values are factors around 1, so the change is what lies beyond it: 1.15 gives
            // 15, and 0.85 also gives 15, with the direction left to the sign.
            const float change = m_modValue - 1.0f;
            sign = GetSignString(change);
            number = Percent(change);
            break;
        }
        default: break;
    }
}

std::string VehicleEffect::BonusString() const {
    std::string key;
    switch (m_type) {
        case ParameterType::Armor: key = "BaseArmor"; break;
        case ParameterType::Attack: key = "BaseAttack"; break;
        case ParameterType::Speed: key = "BaseSpeed"; break;
        case ParameterType::RoF: key = "BaseROF"; break;
        default: key = EnumNames::Name(m_type); break;
    }
    // Two fallbacks: a special key without a text gives way to the type's name, and if that has no
    // text either, the bare name is shown.
    if (!Localizer::ContainsKey(key)) key = EnumNames::Name(m_type);
    const std::string label = Localizer::ContainsKey(key) ? Localizer::GetText(key) : key;
    std::string sign;
    float number = 0.0f;
    std::string unit;
    GetValueForBonusString(sign, number, unit);
    return fmt::format("{0}: {1}{2:.0f}{3}", label, sign, number, unit);
}

// The end time is not sent, as the receiver derives it from start and duration. The icon and the
// replaced value are not sent either, so a received copy cannot take back a fixed value applied by
// the sender's object.
VehicleEffectWire VehicleEffect::ToWire(const VehicleEffect& effect) {
    return {effect.m_id,
            static_cast<std::int32_t>(effect.m_type),
            static_cast<std::int32_t>(effect.m_modType),
            effect.m_modValue,
            effect.m_duration,
            effect.m_startTime,
            static_cast<std::int32_t>(effect.m_source),
            effect.m_consumableId};
}

std::shared_ptr<VehicleEffect> VehicleEffect::FromWire(const VehicleEffectWire& wire) {
    // Tested before the casts below; one unknown number rejects the whole effect, and the caller
    // gets null.
    if (!IsMember<ParameterType>(wire.type) || !IsMember<ModifierType>(wire.modType) ||
        !IsMember<BonusType>(wire.source)) {
        return nullptr;
    }
    // A NaN or infinite number would spread into the vehicle's statistics and the end time, where
    // later comparisons and sums could not remove it.
    if (!std::isfinite(wire.modifierValue) || !std::isfinite(wire.duration) || !std::isfinite(wire.startTime)) {
        return nullptr;
    }
    // An id below 1 on the wire is replaced by a new local one in the constructor, which also
    // looks up the icon name from the consumable.
    return std::make_shared<VehicleEffect>(wire.id, static_cast<ParameterType>(wire.type),
                                           static_cast<ModifierType>(wire.modType), wire.modifierValue,
                                           wire.duration, wire.startTime, static_cast<BonusType>(wire.source),
                                           IEIcon::None, wire.consumableId);
}
