/*
 * Flies a pooled decoy straight down and reports its start and end through `Shell`'s state
 * announcement. `Activate` resets the pose and speed, `Update` tests for ground and range before
 * it moves, and `Disactivate` hands the object back to the pool. The distance fallen is cleared by
 * the base class on that return.
 */
#include "src/weapons/ircm.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/layer_mask.h"
#include "platform/engine/mathf.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/physics/physics.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/vehicle_controller.h"

KR_DERIVED_COMPONENT(IRCM, Shell, KR_FIELD(accelerationRatio));

void IRCM::Activate(VehicleController& owner, std::int32_t damage, std::int32_t mask, std::int32_t victim, ShellType type) {
    ownerId = owner.data != nullptr ? owner.data->playerId : 0;
    SetDamage(damage);
    victimId = victim;
    hitMask = mask;
    shellType = type;
    isExploded = false;
    // A pooled decoy falls from rest each time, not at its last speed.
    currentSpeed = 0.0f;
    gameObject()->SetActive(true);
    // With no rotation the decoy's own up is the world's up, so the move along -up in `Update` is
    // a vertical fall.
    transform()->SetLocalRotation(engine::Quaternion::identity());
    if (IsLocal() && !BotOwns()) {
        EventInfo_I shot(static_cast<std::int32_t>(shellType));
        Dispatcher::SendLocalEvent(EventId::MyTankShots, &shot);
    }
    // Comes after `SetActive`: `OnEnable` gives the shell a new id, and the announcement carries
    // it.
    AnnounceShellState(true);
}

void IRCM::Update() {
    engine::Transform& self = *transform();
    static const std::int32_t ground = engine::LayerMask::GetMask({"Default", "Terrain", "Water"});
    if (physics::Physics::Raycast(self.position(), engine::Vector3::down(), GROUND_CHECK_RAY_LENGTH, ground) ||
        flightDistance > maxDistance) {
        Disactivate();
        return;
    }
    // From rest, with a ratio of 0.25 and a top speed of 40, the speed runs 10, 17.5, 23.125 over
    // the first three frames.
    currentSpeed = engine::Mathf::Lerp(currentSpeed, speed, accelerationRatio);
    deltaPos = currentSpeed * engine::Time::deltaTime();
    self.Translate(-self.up() * deltaPos, engine::Space::World);
    flightDistance += deltaPos;
}

void IRCM::Disactivate() {
    Shell::Disactivate();
    AnnounceShellState(false);
}
