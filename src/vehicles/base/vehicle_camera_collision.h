// `VehicleCameraCollision`: hides the local player's own vehicle while the battle camera is inside
// it. It sits next to a trigger collider that moves with the camera; a collider that starts or
// stops touching it and whose parent is the vehicle's root or its turret switches the vehicle's
// renderers off or on. The vehicle is learned on event 12 `MainTankAppeared`; the subscription
// ends with the component. A component of the battle scene; main thread only.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "src/core/event_id.h"

class EventInfo;
class VehicleController;

class VehicleCameraCollision : public engine::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;
    void OnTriggerEnter(physics::Collider& other) override;
    void OnTriggerExit(physics::Collider& other) override;

    VehicleController* MyVehicle() const { return myVehicle.Get(); }

private:
    void OnMainTankAppeared(EventId id, EventInfo* info);
    // Whether the collider hangs right under the vehicle's root or its turret.
    bool IsVehiclePart(const physics::Collider& collider) const;

    engine::Ref<VehicleController> myVehicle;
};
