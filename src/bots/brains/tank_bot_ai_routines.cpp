// The ground brain's routines: the destination and path updates, the stuck check, the states'
// per-frame drives (backing out, revenge, standing to shoot) and the single shot.
#include <cmath>

#include "platform/engine/quaternion.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/engine/wait_instructions.h"
#include "platform/nav/nav_mesh_obstacle.h"
#include "platform/physics/physics.h"
#include "src/bots/bot_settings.h"
#include "src/bots/brains/bot_behaviour.h"
#include "src/bots/brains/bot_state.h"
#include "src/bots/brains/brain_settings.h"
#include "src/bots/brains/tank_bot_ai.h"
#include "src/core/misc_tools.h"
#include "src/vehicles/base/vehicle_controller.h"

namespace {

// A vehicle without an obstacle of its own is simply passed over.
void SetObstacle(VehicleController& vehicle, bool enabled) {
    if (nav::NavMeshObstacle* obstacle = vehicle.SelfObstacle()) obstacle->SetEnabled(enabled);
}

}  // namespace

engine::Routine TankBotAI::MovingForwards() {
    while (true) {
        Move(true);
        Vehicle().TurretRotation();
        co_yield engine::NextFrame{};
    }
}

engine::Routine TankBotAI::NormalStateUpdating() { return MovingForwards(); }
engine::Routine TankBotAI::OneShotStateUpdating() { return MovingForwards(); }
engine::Routine TankBotAI::TakingBonusStateUpdating() { return MovingForwards(); }

engine::Routine TankBotAI::PathUpdating() {
    // Drawn once when the routine starts, so one bot keeps the same period for all its rounds.
    const float period = BrainSettings().pathUpdateDelays.RandWithinRange();
    VehicleController& vehicle = Vehicle();
    while (true) {
        // A route is recalculated only with another vehicle inside crowdRadius or with no corners
        // left; otherwise the round just waits. The destination stays as it is, unless FindPath
        // has to replace one that is not a number.
        if (physics::Physics::CheckSphere(vehicle.transform()->position(), values.crowdRadius, vehicle.OthersLayerMask()) ||
            m_path.corners().empty()) {
            // The path begins at the vehicle's own position, which its own obstacle covers. The
            // obstacle is therefore off during FindPath, with two frames before and after for the
            // mesh to follow the change.
            SetObstacle(vehicle, false);
            co_yield engine::NextFrame{};
            co_yield engine::NextFrame{};
            FindPath();
            co_yield engine::NextFrame{};
            co_yield engine::NextFrame{};
            SetObstacle(vehicle, true);
        }
        co_yield engine::WaitSeconds{period};
    }
}

engine::Routine TankBotAI::CheckingIfStuck() {
    VehicleController& vehicle = Vehicle();
    co_yield engine::NextFrame{};
    while (true) {
        const engine::Vector3 position = vehicle.transform()->position();
        const engine::Quaternion rotation = vehicle.transform()->rotation();
        // Counted a frame at a time, so the time its controller holds it paused (a bot standing to
        // shoot) is not part of the stay it judges; at least one frame, as a wait of no time is.
        float watched = 0.0f;
        do {
            co_yield engine::NextFrame{};
            watched += engine::Time::deltaTime();
        } while (watched < stuckTime);
        const BotSettings& settings = BrainSettings();
        const float moved = (vehicle.transform()->position() - position).sqrMagnitude();
        const float turned = engine::Quaternion::Angle(rotation, vehicle.transform()->rotation());
        // Both limits must be undercut, so a bot turning on the spot is not stuck. The distance is
        // squared and taken between the start and end of the watch, so driving a loop back to the
        // start counts as little movement.
        if (moved < settings.stuckVelocitySqrMagnitude && turned < settings.stuckAngle) {
            SetState(StuckState(), CurrentState() != StuckState());
        }
    }
}

// Drives against the last throttle direction for a drawn time, then turns until the waypoint is in
// line and returns to the normal state. The direction, speed and rudder are settled once at the
// start, so the throttle axis must be read before the first Move overwrites it.
engine::Routine TankBotAI::StuckStateUpdating() {
    const BotSettings& settings = BrainSettings();
    const float backingTime = settings.timesToMoveBack.RandWithinRange();
    VehicleController& vehicle = Vehicle();
    // Stuck at rest with its tail on something, the bot backs out forwards, not into it.
    const bool tailBlocked = botYAxisControl == 0.0f && ObstacleAlong(-vehicle.transform()->forward());
    const bool forwards = botYAxisControl < 0.0f || tailBlocked;
    // The sign is turned round again by Move(-speed, ...): a drawn 0.8 becomes -0.8 and a throttle
    // of +0.8 when `forwards` holds, otherwise a throttle of -0.8.
    const float speed = (forwards ? -1.0f : 1.0f) * settings.moveBackSpeeds.RandWithinRange();
    // Local x is negative for a waypoint on the left, which gives full left rudder for the whole
    // manoeuvre.
    const float side = vehicle.transform()->InverseTransformPoint(CurrentWaypointPos()).x;
    const float rotSpeed = side < 0.0f ? -1.0f : 1.0f;
    // The yield sits in the loop's step, so each pass drives first and then waits a frame; a
    // backing time of zero skips the driving altogether.
    for (float elapsed = 0.0f; elapsed < backingTime; co_yield engine::NextFrame{}) {
        elapsed += engine::Time::deltaTime();
        Move(-speed, rotSpeed);
        vehicle.TurretRotation();
    }
    while (!RotateToWaypoint()) co_yield engine::NextFrame{};
    SetState(NormalState(), false);
}

engine::Routine TankBotAI::RevengeStateUpdating() { return RevengeMoving(true); }

engine::Routine TankBotAI::StopStateUpdating() {
    // The draw excludes its upper bound, so this is 0.5 to 0.9 seconds in steps of a tenth.
    const float stay = static_cast<float>(MiscTools::random.Next(5, 10)) * 0.1f;
    VehicleController& vehicle = Vehicle();
    float elapsed = 0.0f;
    while (true) {
        elapsed += engine::Time::deltaTime();
        vehicle.TurretRotation();
        if (elapsed < stay) co_yield engine::NextFrame{};
        if (!vehicle.TargetAimed()) {
            SetState(NormalState(), false);
            co_return;
        }
        co_yield engine::NextFrame{};
    }
}

engine::Routine TankBotAI::Fire() {
    // Without a behaviour the delay is zero.
    co_yield engine::WaitSeconds{CurrentBehaviour() != nullptr ? CurrentBehaviour()->FireDelay() : 0.0f};
    // The button stays down over two frame waits, then is released, which makes one press per run
    // of the routine.
    botFireButtonPressed = true;
    co_yield engine::NextFrame{};
    co_yield engine::NextFrame{};
    botFireButtonPressed = false;
}
