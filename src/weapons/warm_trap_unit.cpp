/*
 * Moves the trap on physics steps and times its end with two delayed calls set in `Start`: one
 * stops the drift, the other destroys the object.
 */
#include "src/weapons/warm_trap_unit.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref_field.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/render/particle_system.h"
#include "src/vehicles/base/vehicle_controller.h"

KR_DERIVED_COMPONENT(WarmTrap_Unit, BattleItem, KR_FIELD(timeToLife), KR_FIELD(speed), KR_FIELD(direction));

void WarmTrap_Unit::Start() {
    Invoke(&WarmTrap_Unit::SkipLoop, kDriftTime);
    // Without a particle system the trap goes when its drift ends.
    Invoke(&WarmTrap_Unit::Remove, timeToLife ? timeToLife->duration() : kDriftTime);
}

void WarmTrap_Unit::FixedUpdate() {
    if (isSkip) return;
    transform()->Translate(direction * (speed * engine::Time::fixedDeltaTime()));
    // The loss is per step and not scaled by the step's time: from 55 the second step moves at
    // 54.5, so a different physics rate changes the path.
    speed -= kSpeedLossPerStep;
}

void WarmTrap_Unit::Remove() { engine::Object::Destroy(gameObject()); }
