// `VehicleEffect`: a timed modifier of one vehicle statistic (from a consumable, a map bonus, a
// special shell). The vehicle that carries it keeps it in force and reverts it later; its times are
// seconds on the room's shared clock. It travels inside event 1100 through the codec that
// `InstallCodec` gives `EventInfo_IE`; an arriving effect whose kinds are out of range or whose
// numbers are not finite is refused. A plain value held by `std::shared_ptr`; main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "src/battle/base/effect_parameter_type.h"
#include "src/core/enum_names.h"
#include "src/core/event_info_ie.h"
#include "src/data/bonus_type.h"

class VehicleController;

class VehicleEffect {
public:
    using ParameterType = EffectParameterType;
    enum class ModifierType : std::int32_t { Sum = 0, Product = 1, Fixed = 2 };
    KR_ENUM_NAMES_IN_CLASS(ModifierType, Sum, Product, Fixed)

    VehicleEffect(std::int32_t id, ParameterType type, ModifierType modType, float modValue, float duration,
                  double startTime, BonusType source, std::string icon, std::int32_t consumableId);

    // The next value of the process-wide counter, incremented first.
    static std::int32_t GetNewId();
    // Gives `EventInfo_IE` this class's wire form.
    static void InstallCodec();

    std::int32_t Id() const { return m_id; }
    ParameterType Type() const { return m_type; }
    ModifierType ModType() const { return m_modType; }
    float ModValue() const { return m_modValue; }
    float Duration() const { return m_duration; }
    double StartTime() const { return m_startTime; }
    double EndTime() const { return m_endTime; }
    void SetEndTime(double time) { m_endTime = time; }
    BonusType Source() const { return m_source; }
    const std::string& Icon() const { return m_icon; }
    const std::string& IconName() const { return m_icon; }
    std::int32_t ConsumableId() const { return m_consumableId; }
    // Effects that share it share one cell of the effects panel.
    std::int32_t UI_Id() const;
    bool MustBeReturned() const { return m_duration > 0.0f; }

    // Changes the statistic through the vehicle's setters (`inverted`: undoes it); on the owning
    // client the new value is published under the vehicle's property key.
    void ApplyToVehicle(VehicleController& vehicle, bool inverted);

    static VehicleEffectWire ToWire(const VehicleEffect& effect);
    static std::shared_ptr<VehicleEffect> FromWire(const VehicleEffectWire& wire);

private:
    std::int32_t m_id;
    ParameterType m_type;
    ModifierType m_modType;
    float m_modValue;
    float m_duration;
    double m_startTime;
    double m_endTime;
    BonusType m_source;
    std::string m_icon;
    std::int32_t m_consumableId;
    // What a `Fixed` effect replaced, put back when it is undone.
    float m_replacedValue = 0.0f;
};
