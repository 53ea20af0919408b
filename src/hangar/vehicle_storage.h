// `VehicleStorage`: the hangar's store of its vehicle models by vehicle id, and its side of the
// profile's `HangarVehicles` (`VehicleStorageLink`, stateless, installed by `LinksInstaller`). Once
// the server data is there it makes one inactive placeholder per catalogue vehicle under itself
// and, on `VehicleSelected`, activates only the selected one and puts it in view. One per hangar
// scene, ending with it; main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "src/core/event_id.h"
#include "src/data/hangar_vehicles.h"
#include "src/hangar/hangar_vehicle.h"

class EventInfo;

class VehicleStorage : public engine::Behaviour {
public:
    // The live storage, or null.
    static VehicleStorage* Instance();

    // None until the storage has made its placeholders.
    std::optional<std::map<std::int32_t, engine::Ref<HangarVehicle>>> hangarVehicles;

    void Awake() override;
    void OnDestroy() override;

private:
    void OnVehicleSelected(EventId id, EventInfo* info);

    bool m_subscribed = false;
};

class VehicleStorageLink : public HangarVehicles {
public:
    HangarVehicle* Find(std::int32_t vehicleId) const override;
};
