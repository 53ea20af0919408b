/*
 * Holds the steps that bot controllers share, working on the vehicle and brain passed in and
 * keeping no state of its own. Turret aiming is the longest path: the target's direction is
 * written to the brain as an axis control, read back, and scaled by turn speed and frame time into
 * a rotation. Centring takes over only when that control is zero.
 */
#include "src/bot_vehicles/bot_vehicle.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/mathf.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "src/battle_state/battle_state.h"
#include "src/battle_state/instantiation_data.h"
#include "src/bots/bot_ai.h"
#include "src/bots/bot_spawn_announcement.h"
#include "src/core/event_payloads.h"
#include "src/core/help_tools.h"
#include "src/core/upward_link.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/vehicle_controller.h"
#include "src/vehicles/base/vehicle_hud_services.h"
#include "src/weapons/vehicle_effect.h"
#include "src/weapons/weapon.h"

namespace BotVehicle {

namespace {

constexpr float kTolerance = 1e-6f;

bool IsZero(float value) { return HelpTools::Approximately(value, 0.0f, kTolerance); }

}  // namespace

BotBehaviours BehaviourOf(const net::ObjectArray& instantiationData) {
    const auto payload = InstantiationDataBase::Parse<InstantiationDataBot>(instantiationData);
    return payload != nullptr ? payload->BotBehaviour() : BotBehaviours::Target;
}

bool RegisterShotIfReady(VehicleController& vehicle) {
    vehicle.MarkActivity("fire");
    Weapon* weapon = vehicle.GetWeapon(vehicle.DefaultShellType());
    if (weapon == nullptr || !weapon->IsReady()) return false;
    weapon->RegisterShot();
    return true;
}

bool ActsOnBot(const VehicleEffect& effect) { return effect.Source() == BonusType::Consumable; }

void TurnTurretToTarget(VehicleController& vehicle, BotAI& brain, bool storesLastYaw) {
    const VehicleController* target = brain.Target();
    engine::Transform* turret = vehicle.Turret();
    // Without a target or a turret the brain keeps its previous axis value.
    if (target == nullptr || turret == nullptr) return;
    const float yaw = turret->localEulerAngles().y;
    if (storesLastYaw) vehicle.lastTurretLocalRotationY = yaw;
    const engine::Vector3 toTarget = (target->transform()->position() - turret->position()).normalized();
    // The dot product with the turret's right side gives the turn's sign and strength: 0 for a
    // target straight ahead, 0.5 at 30 degrees to the right, -1 directly to the left.
    brain.SetTurretAxisControl(engine::Mathf::Clamp(engine::Vector3::Dot(toTarget, turret->right()), -1.0f, 1.0f));

    // This is the shortest signed way back to straight ahead: a yaw of 350 gives 10, not -350.
    const float towardsStraight = engine::Mathf::DeltaAngle(yaw, 0.0f);
    float control = brain.TurretAxisControl();
    if (!IsZero(control)) {
        vehicle.SetTurretCentering(false);
    } else if (vehicle.TurretCentering()) {
        if (IsZero(yaw)) {
            vehicle.SetTurretCentering(false);
            return;
        }
        // Within one degree of straight the control shrinks with the angle, which slows the end of
        // the centring.
        control = engine::Mathf::Clamp(towardsStraight, -1.0f, 1.0f);
    }
    if (IsZero(control)) return;

    const float step = vehicle.TurretRotationSpeed() * engine::Time::deltaTime();
    if (const auto sensitivity = UpwardLink<VehicleHudServices>::Get().TurretRotationSensitivity()) {
        control = HelpTools::ApplySensitivity(control, *sensitivity);
    }
    // The limit comes after the sensitivity, which therefore cannot exceed the turret's speed: 60
    // degrees a second over 0.02 seconds allows 1.2 degrees either way.
    const float rotation = engine::Mathf::Clamp(step * control, -step, step);
    // A centring step that would overshoot snaps to straight instead. With yaw 0.5, step 1.2 and
    // no sensitivity, the rotation is -0.6, more than the 0.5 left, so the turret would otherwise
    // swing past zero.
    if (vehicle.TurretCentering() && std::fabs(rotation) > std::fabs(towardsStraight)) {
        turret->SetLocalRotation(engine::Quaternion::identity());
        return;
    }
    turret->Rotate(engine::Vector3::up(), rotation, engine::Space::Self);
}

void PassOwnDamageToBrain(const VehicleController& vehicle, BotAI& brain, EventId id, EventInfo* info) {
    const auto* taken = dynamic_cast<const EventInfo_U*>(info);
    // The victim's id is the first object of the payload; another event type, an empty payload or
    // a first object of another kind is ignored.
    const std::int32_t* victimId = taken != nullptr && !taken->objects.empty() ? taken->objects[0].Get<std::int32_t>() : nullptr;
    if (vehicle.data != nullptr && victimId != nullptr && *victimId == vehicle.data->playerId) brain.OnBotTakesDamage(id, info);
}

void WithdrawSpawnEvent(const VehicleController& vehicle) {
    if (!BattleState::IsMasterClient() || BattleState::IsBattleFinished()) return;
    BotSpawnAnnouncement::Withdraw(vehicle.NetView().ViewId);
}

}  // namespace BotVehicle
