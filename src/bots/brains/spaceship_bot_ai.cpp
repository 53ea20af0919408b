/*
 * Re-decides the fire button every frame from the target's availability and the angle between the
 * nose and dirToTargetNormalized; in the battle tutorial the routine ends at once and leaves the
 * button untouched.
 */
#include "src/bots/brains/spaceship_bot_ai.h"

#include "platform/engine/transform.h"
#include "src/data/profile_info.h"
#include "src/vehicles/base/vehicle_controller.h"

engine::Routine SpaceshipBotAI::Shooting() {
    if (ProfileInfo::IsBattleTutorial()) co_return;
    while (true) {
        const VehicleController* aimed = Target();
        botFireButtonPressed = TargetIsInFront() && aimed != nullptr && aimed->IsAvailable() &&
                               engine::Vector3::Angle(Vehicle().transform()->forward(), dirToTargetNormalized) < SHOOT_ANGLE;
        co_yield engine::NextFrame{};
    }
}
