/*
 * Drives a WiggleCycle from the engine's clock. Each frame applies the position the cycle gives;
 * when it gives none, that frame only picks a new target and the object stays where it is.
 */
#include "src/fx/effects/pv_splash_logo_wiggle.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"

KR_COMPONENT(PV_Splash_Logo_Wiggle, KR_FIELD(curve), KR_FIELD(distance), KR_FIELD(speed));

void PV_Splash_Logo_Wiggle::Start() {
    cycle.start = transform()->localPosition();
    cycle.NewTarget(engine::Time::time(), RandomOffset(distance));
}

void PV_Splash_Logo_Wiggle::Update() {
    const float now = engine::Time::time();
    if (const auto value = cycle.ValueAt(now, speed, curve)) {
        transform()->SetLocalPosition(*value);
    } else {
        cycle.NewTarget(now, RandomOffset(distance));
    }
}
