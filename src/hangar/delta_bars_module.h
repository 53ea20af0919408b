// `DeltaBarsModule`: the hangar's six parameter bars (armour, damage, rocket damage, speed, rate of
// fire, decoy rate of fire) beside the shops. On each shop page it scales every bar against the
// best value reachable in the vehicle's group and shows what the shop's selection would change:
// another vehicle, the next level of the module in view, another camouflage or decal. Recomputes on
// `VehicleSelected`, `PatternSelected`, `DecalSelected`, `ModuleSelected`,
// `VehiclesUpgradesReceived` and when enabled. One per hangar scene; main thread only.
#pragma once

#include <cstdint>
#include <map>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "src/core/event_id.h"
#include "src/data/records/shop_item_type.h"
#include "src/data/records/vehicle_info.h"
#include "src/hangar/delta_progress_bar.h"

class EventInfo;

class DeltaBarsModule : public engine::Behaviour {
public:
    using VehicleParameter = VehicleInfo::VehicleParameter;
    using GroupMaxima = std::map<std::int32_t, float>;

    // Scene data; any may be absent.
    engine::Ref<DeltaProgressBar> armorBar;
    engine::Ref<DeltaProgressBar> attackBar;
    engine::Ref<DeltaProgressBar> rocketAttackBar;
    engine::Ref<DeltaProgressBar> speedBar;
    engine::Ref<DeltaProgressBar> rofBar;
    engine::Ref<DeltaProgressBar> ircmRofBar;

    // The module of the open hangar, or null.
    static DeltaBarsModule* Instance();

    // Recomputes the scales and values for the active shop page; other pages keep the bars.
    void UpdateBars();

    // The bars that are set, by parameter.
    const std::map<VehicleParameter, engine::Ref<DeltaProgressBar>>& Bars() const { return bars; }
    // Parameter to group to the scale maximum, as last computed.
    const std::map<VehicleParameter, GroupMaxima>& MaxParams() const { return maxParams; }

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnChanged(EventId id, EventInfo* info);
    void RecalcMaxStats(ShopItemType kinds);
    void CompareVehicles();
    void CompareModule();
    void CompareBodykit(ShopItemType kind, std::int32_t selectedId);
    // Fills every bar from the two parameter sets and the scale of the two groups.
    void Fill(const VehicleInfo::Parameters& primary, const VehicleInfo::Parameters& secondary, std::int32_t primaryGroup,
              std::int32_t secondaryGroup);
    float MaxOf(VehicleParameter parameter, std::int32_t group) const;

    std::map<VehicleParameter, engine::Ref<DeltaProgressBar>> bars;
    std::map<VehicleParameter, GroupMaxima> maxParams;
};
