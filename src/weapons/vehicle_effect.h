// `VehicleEffect`: a timed or instant modifier of one vehicle statistic (from a consumable, a map
// bonus, a special shell). The vehicle that carries it keeps it in force and reverts it later; its
// times are seconds on the room's shared clock. It travels inside event 1100 through the codec that
// `InstallCodec` gives `EventInfo_IE`; an arriving effect whose kinds are out of range or whose
// numbers are not finite is refused, and arrives without its icon (its consumable's icon name is
// looked up again). A plain value held by `std::shared_ptr`; main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/json_fwd.h"
#include "src/battle_state/effect_parameter_type.h"
#include "src/core/enum_names.h"
#include "src/core/event_info_ie.h"
#include "src/data/bonus_type.h"
#include "src/weapons/ie_icon.h"

class VehicleController;
class ConsumableInfo;

class VehicleEffect {
public:
    using ParameterType = EffectParameterType;
    enum class ModifierType : std::int32_t { Sum = 0, Product = 1, Fixed = 2 };
    KR_ENUM_NAMES_IN_CLASS(ModifierType, Sum, Product, Fixed)
    // The power parameters of consumable records, which `ConvertToParameterType` maps.
    enum class PowerParameterType : std::int32_t {
        None = 0, Armor = 1, Count = 2, Damage = 3, RoF = 4, Speed = 5, RocketDamage = 6, IRCMRoF = 7,
        Magazine = 8, ReloadTime = 9,
    };
    KR_ENUM_NAMES_IN_CLASS(PowerParameterType, None, Armor, Count, Damage, RoF, Speed, RocketDamage, IRCMRoF,
                           Magazine, ReloadTime)

    // An id below 1 takes `GetNewId`.
    VehicleEffect(std::int32_t id, ParameterType type, ModifierType modType, float modValue, float duration,
                  double startTime, BonusType source, IEIcon icon, std::int32_t consumableId);
    // From a record's effect object: "parameter", "modifier", "value", "duration" (default 10 s);
    // a value that does not read keeps its default. Id and times stay 0.
    VehicleEffect(const Json& dict, BonusType source, std::int32_t consumableId);
    // The consumable's effects, each lasting the consumable's duration (`ConsumableInfo.LoadEffects`).
    static std::vector<VehicleEffect> LoadEffects(const ConsumableInfo& info);

    // Restarts the ids at the start of a battle.
    static void Init();
    // The next value of the process-wide counter, incremented first.
    static std::int32_t GetNewId();
    // Gives `EventInfo_IE` this class's wire form.
    static void InstallCodec();

    std::int32_t Id() const { return m_id; }
    void SetId(std::int32_t id) { m_id = id; }
    ParameterType Type() const { return m_type; }
    ModifierType ModType() const { return m_modType; }
    float ModValue() const { return m_modValue; }
    float Duration() const { return m_duration; }
    void SetDuration(float duration);
    double StartTime() const { return m_startTime; }
    void SetStartTime(double time);
    double EndTime() const { return m_endTime; }
    void SetEndTime(double time) { m_endTime = time; }
    BonusType Source() const { return m_source; }
    void SetSource(BonusType source) { m_source = source; }
    IEIcon Icon() const { return m_icon; }
    // The consumable's icon, else the name of `Icon`.
    std::string IconName() const;
    std::int32_t ConsumableId() const { return m_consumableId; }
    // Effects that share it share one cell of the effects panel.
    std::int32_t UI_Id() const;
    // Seconds left on the network clock, at least 0.
    float Remain() const;
    bool MustBeReturned() const { return m_duration > 0.0f; }
    // By end time, earlier first.
    int CompareTo(const VehicleEffect& other) const;
    std::string ToString() const;

    // The value `value` becomes (`inverted`: the value it comes back to).
    float GetAffectedValue(float value, bool inverted);
    // Changes the statistic through the vehicle's setters (`inverted`: undoes it); on the owning
    // client the new value is published under the vehicle's property key.
    void ApplyToVehicle(VehicleController& vehicle, bool inverted);

    static ParameterType ConvertToParameterType(PowerParameterType power);
    // "label: +30%", the effect's line in a consumable's description.
    std::string BonusString() const;
    void GetValueForBonusString(std::string& sign, float& number, std::string& unit) const;
    static std::string GetSignString(float value) { return value < 0.0f ? "-" : "+"; }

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
    IEIcon m_icon;
    std::int32_t m_consumableId;
    std::string m_iconName;
    // What a `Fixed` effect replaced, put back when it is undone.
    float m_replacedValue = 0.0f;
};
