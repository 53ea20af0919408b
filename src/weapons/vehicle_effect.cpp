#include "src/weapons/vehicle_effect.h"

#include <cmath>

#include "platform/net/network.h"
#include "src/vehicles/base/vehicle_controller.h"

namespace {

std::int32_t g_lastId = 0;

template <class E>
bool IsMember(std::int32_t value) {
    for (const auto& member : EnumNames::Members<E>()) {
        if (EnumNames::Number(member.value) == value) return true;
    }
    return false;
}

// The vehicle's property key of a statistic, or null for one that is not published.
const std::string* KeyOf(const VehicleController& vehicle, EffectParameterType type) {
    switch (type) {
        case EffectParameterType::Armor: return &vehicle.KeyForHealth;
        case EffectParameterType::MaxArmor: return &vehicle.KeyForMaxArmor;
        case EffectParameterType::Attack: return &vehicle.KeyForAttack;
        case EffectParameterType::Speed: return &vehicle.KeyForSpeed;
        case EffectParameterType::RoF: return &vehicle.KeyForRoF;
        case EffectParameterType::Regeneration: return &vehicle.KeyForRegen;
        case EffectParameterType::TakenDamageRatio: return &vehicle.KeyForDamageRatio;
        case EffectParameterType::Shield: return &vehicle.KeyForShield;
        default: return nullptr;
    }
}

bool IsFloatStatistic(EffectParameterType type) {
    return type == EffectParameterType::Speed || type == EffectParameterType::RoF ||
           type == EffectParameterType::IRCMRoF || type == EffectParameterType::TakenDamageRatio;
}

}  // namespace

VehicleEffect::VehicleEffect(std::int32_t id, ParameterType type, ModifierType modType, float modValue,
                             float duration, double startTime, BonusType source, std::string icon,
                             std::int32_t consumableId)
    : m_id(id),
      m_type(type),
      m_modType(modType),
      m_modValue(modValue),
      m_duration(duration),
      m_startTime(startTime),
      m_endTime(startTime + duration),
      m_source(source),
      m_icon(std::move(icon)),
      m_consumableId(consumableId) {}

std::int32_t VehicleEffect::GetNewId() { return ++g_lastId; }

void VehicleEffect::InstallCodec() { EventInfo_IE::SetEffectCodec(&VehicleEffect::ToWire, &VehicleEffect::FromWire); }

std::int32_t VehicleEffect::UI_Id() const {
    return m_source == BonusType::Consumable ? m_consumableId + 1000 : static_cast<std::int32_t>(m_type);
}

void VehicleEffect::ApplyToVehicle(VehicleController& vehicle, bool inverted) {
    if (vehicle.data == nullptr) return;
    // The calculation value of armour is its maximum; an armour effect changes the armour itself.
    const auto valueOf = [&vehicle](EffectParameterType type) {
        return type == EffectParameterType::Armor ? static_cast<float>(vehicle.Armor())
                                                  : vehicle.GetParameterForCalc(type);
    };
    const float current = valueOf(m_type);
    float next = current;
    switch (m_modType) {
        case ModifierType::Sum: next = inverted ? current - m_modValue : current + m_modValue; break;
        case ModifierType::Product:
            // A zero factor cannot be divided out again; it leaves the value alone both ways.
            if (m_modValue != 0.0f) next = inverted ? current / m_modValue : current * m_modValue;
            break;
        case ModifierType::Fixed:
            if (inverted) {
                next = m_replacedValue;
            } else {
                m_replacedValue = current;
                next = m_modValue;
            }
            break;
    }
    vehicle.SetParameter(m_type, next);
    if (!vehicle.IsMine()) return;
    const std::string* key = KeyOf(vehicle, m_type);
    if (key == nullptr) return;
    const float published = valueOf(m_type);
    net::Value value = IsFloatStatistic(m_type) ? net::Value(published)
                                                : net::Value(static_cast<std::int32_t>(std::lround(published)));
    if (vehicle.IsBot()) {
        net::Network::SetRoomProperties({{*key, value}});
    } else {
        net::Network::SetPlayerProperties({{*key, value}});
    }
}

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
    if (!IsMember<ParameterType>(wire.type) || !IsMember<ModifierType>(wire.modType) ||
        !IsMember<BonusType>(wire.source)) {
        return nullptr;
    }
    if (!std::isfinite(wire.modifierValue) || !std::isfinite(wire.duration) || !std::isfinite(wire.startTime)) {
        return nullptr;
    }
    return std::make_shared<VehicleEffect>(wire.id, static_cast<ParameterType>(wire.type),
                                           static_cast<ModifierType>(wire.modType), wire.modifierValue,
                                           wire.duration, wire.startTime, static_cast<BonusType>(wire.source),
                                           std::string(), wire.consumableId);
}
