// `DustController`: throws up the map's ground dust where the vehicle last touched something
// whenever it starts to pitch or roll quickly: one puff per rocking, at most `maxParticleSystems`
// of the contact points, none while the vehicle is out of play. On the vehicle's object; main
// thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/physics/collision.h"

class VehicleController;

class DustController : public engine::Behaviour {
public:
    std::int32_t maxParticleSystems = 1;
    // Pitch and roll rate (local, radians per second) at which dust starts.
    float angularVelocityThreshold = 0.5f;
    bool isDusting = false;
    // The contact points of the last collision that began.
    std::vector<physics::ContactPoint> groundContacts;
    engine::Ref<VehicleController> vehicleController;

protected:
    void Awake() override;
    void OnCollisionEnter(const physics::Collision& collision) override;
    void Update() override;

private:
    bool m_touched = false;
};
