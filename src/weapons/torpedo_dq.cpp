/*
 * Flies a torpedo from launch to removal. The setup places it at the ship's mount, detaches it and
 * records the start and target points; each update then moves it, tests its sphere, sends damage
 * and explodes it if something was touched. The explosion flag ends the updates, but the object
 * stays in the room until the owning client's timer runs out or the damage is confirmed.
 */
#include "src/weapons/torpedo_dq.h"

#include <span>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/physics/collider.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/misc_tools.h"
#include "src/data/records/consumable_info.h"
#include "src/fx/audio/sounds_collection_data.h"
#include "src/fx/effects/effect_pool_dispatcher.h"
#include "src/fx/scenery/prefabs_collection_data.h"
#include "src/vehicles/air_sea/ship_controller.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/vehicle_controller.h"
#include "src/weapons/collection_sound.h"
#include "src/weapons/guidance.h"
#include "src/weapons/item_damage.h"

KR_DERIVED_COMPONENT(TorpedoDQ, ConsumableWeapon, KR_FIELD(prefabsCD), KR_FIELD(soundsCD),
                     KR_FIELD(offsetSphereDetonation), KR_FIELD(offsetYPos), KR_FIELD(speedRange),
                     KR_FIELD(speedRotationRange), KR_FIELD(accelerationDistance), KR_FIELD(isUseServerData));

namespace {

const engine::Vector3 kLaunchOffset{2.0f, 0.0f, 0.0f};
constexpr float kLaunchYawRight = 30.0f;
constexpr float kLaunchYawLeft = 330.0f;

}  // namespace

bool TorpedoDQ::OnNetInstantiate(const net::MessageInfo& info) {
    if (!ConsumableWeapon::OnNetInstantiate(info)) return false;
    ownerShip = dynamic_cast<ShipController*>(owner.Get());
    // The inverted mask lets the sphere touch every layer but these two; a torpedo running in the
    // water would otherwise hit the water itself.
    hitMask = ~MiscTools::GetLayerMask({"Water", "IgnoreShoot"});
    Dispatcher::Subscribe(EventId::TankDamageApplied, {this, &TorpedoDQ::OnTankDamageApplied}, 3);
    // Remembered because the setup can fail before this point, and `OnDestroy` must then have
    // nothing to unsubscribe.
    subscribed = true;
    // The position has to come first: without a target the next call explodes the torpedo, and its
    // effects appear where it stands.
    SetPosition();
    SetTargetPosition();
    const engine::Transform* effectPoint = ownerShip != nullptr ? ownerShip->GetShotEffectPoint(BattleItemKind::Torpedo)
                                                                : owner->transform();
    PlayCollectionSound(soundsCD, SoundsCollectionEnum::Shot, effectPoint->position());
    if (owner->IsMain()) {
        EventInfo_I shot(static_cast<std::int32_t>(SHELL_TYPE));
        Dispatcher::SendLocalEvent(EventId::MyTankShots, &shot);
    }
    return true;
}

void TorpedoDQ::SetPosition() {
    const engine::Transform* turret = owner->Turret();
    const float turretYaw = turret != nullptr ? turret->localEulerAngles().y : 0.0f;
    // The side follows the turret: a yaw of 90 launches at 30 degrees, a yaw of 270 at 330, which
    // is 30 degrees to the other side. Without a turret the yaw counts as 0 and gives 30.
    shotPoint = Mount(BattleItemKind::Torpedo, kLaunchOffset,
                      engine::Quaternion::Euler(0.0f, turretYaw < 180.0f ? kLaunchYawRight : kLaunchYawLeft, 0.0f));
    engine::Transform* self = transform();
    // Detached with its world pose kept, so that the ship's later movement does not carry the
    // torpedo along.
    self->SetParent(nullptr, true);
    engine::Vector3 position = self->position();
    position.y = offsetYPos;
    self->SetPosition(position);
    initialPosition = position;
}

void TorpedoDQ::SetTargetPosition() {
    if (!target) {
        engine::Debug::LogError("Cannot guide missile. Target is null!");
        Explode();
        return;
    }
    initialTargetPosition = TargetPosition();
}

engine::Vector3 TorpedoDQ::TargetPosition() {
    if (target) {
        // The aim point is stored in the target's own space, so it moves and turns with the ship.
        // Its height is replaced to keep the run level.
        engine::Vector3 point = target->transform()->TransformPoint(aimPointLocalToTarget);
        point.y = offsetYPos;
        lastTargetPosition = point;
    }
    return lastTargetPosition;
}

void TorpedoDQ::Update() {
    if (!IsSetUp() || isExploded) return;
    Move();
    VehicleController* victim = nullptr;
    hitObject = CheckHitting(victim);
    if (hitObject == HitObject::Ship && victim != nullptr) SendDamage(*victim);
    if (hitObject == HitObject::Target && target) SendDamage(*target);
    // `Move` may already have exploded the torpedo at the end of its run; the flag keeps the
    // effects and the removal timer from starting twice.
    if ((hitObject != HitObject::None || flightDistance > OUT_OF_MAP_DISTANCE) && !isExploded) Explode();
}

void TorpedoDQ::Move() {
    engine::Transform& self = *transform();
    Guidance::Step step;
    step.aim = TargetPosition();
    flightProgress = Guidance::Progress(flightDistance, engine::Vector3::Distance(self.position(), step.aim));
    // Progress picks a value within the range: halfway, the default 0 to 200 gives a turn rate of
    // 100, and the default speeds of 20 to 50 give 35.
    step.turnRate = speedRotationRange.Lerp(flightProgress);
    step.speed = isUseServerData ? consumableInfo->flightSpeed : speedRange.Lerp(flightProgress);
    // Both points were fixed at launch, so this distance stays the same while the target moves.
    step.launchDistance = engine::Vector3::Distance(initialPosition, initialTargetPosition);
    step.targetAvailable = target && target->IsAvailable();
    step.accelerationDistance = accelerationDistance;
    step.level = true;
    flightDistance += Guidance::Move(self, step, flightDistance, engine::Time::deltaTime());
    // The server flag replaces the speed and the length of the run together; the turn rate comes
    // from the local range in both cases.
    const float maxRun = isUseServerData ? consumableInfo->flightDistance : OUT_OF_MAP_DISTANCE;
    if (flightDistance > maxRun) Explode();
}

TorpedoDQ::HitObject TorpedoDQ::CheckHitting(VehicleController*& victim) {
    victim = nullptr;
    const engine::Vector3 position = transform()->position();
    if (!contacts.Gather(position, HITTING_DISTANCE, hitMask, false)) return HitObject::None;
    const std::span<physics::Collider* const> colliders = contacts.Colliders();
    // A contact without any vehicle among the colliders is terrain or some other object, and ends
    // the run without damage.
    if (!ItemDamage::AnyVehicle(colliders)) return HitObject::Other;
    const ItemDamage::Victim chosen = ItemDamage::ChooseVictim(colliders, OwnerPlayerId(), target.Get(), position);
    victim = chosen.vehicle;
    // Vehicles are in the sphere but none may be struck, as with the torpedo's own ship at launch;
    // the run goes on.
    if (victim == nullptr) return HitObject::None;
    return chosen.isTarget ? HitObject::Target : HitObject::Ship;
}

void TorpedoDQ::SendDamage(VehicleController& victim) {
    // Each client's copy finds the hit for itself, so only the owning one may send it, or the
    // damage would be counted several times.
    if (!IsMine()) return;
    struckVictim.Send(victim, CalcPower(&victim), OwnerPlayerId(), SHELL_TYPE);
}

void TorpedoDQ::Explode() {
    isExploded = true;
    // Only the children are hidden: the object itself must live on for the removal timer and the
    // damage confirmation.
    HideChildren();
    PlayExplosionEffects();
    PlayExplosionSound();
    if (IsMine()) Invoke(&TorpedoDQ::DelayedNetworkDestroying, DESTROY_DURATION);
}

void TorpedoDQ::PlayExplosionEffects() {
    if (prefabsCD == nullptr) return;
    engine::Vector3 at = transform()->position();
    // The effect is raised to height 0, while the torpedo runs at `offsetYPos`, by default 1 unit
    // lower.
    at.y = 0.0f;
    at.z -= offsetSphereDetonation;
    EffectPoolDispatcher::GetFromPool((*prefabsCD)[PrefabsCollectionEnum::Hit], at, transform()->rotation(), false,
                                      nullptr, false);
}

void TorpedoDQ::PlayExplosionSound() {
    const engine::Vector3 at = transform()->position();
    switch (hitObject) {
        case HitObject::Target:
        case HitObject::Ship: PlayCollectionSound(soundsCD, SoundsCollectionEnum::HitVehicle, at); break;
        case HitObject::Other: PlayCollectionSound(soundsCD, SoundsCollectionEnum::HitTerrain, at); break;
        // Nothing was touched: the run ended by its length or there was no target, so there is no
        // hit sound.
        case HitObject::None: break;
    }
}

void TorpedoDQ::OnTankDamageApplied(EventId /*id*/, EventInfo* info) {
    // Only the copy that exploded on that victim goes early; the owner's other torpedoes fly on.
    if (!IsMine() || !isExploded || !struckVictim.ConfirmedBy(info, SHELL_TYPE, OwnerPlayerId())) return;
    // The confirmation takes the place of the timer, which would otherwise ask for the removal
    // again.
    CancelInvoke(&TorpedoDQ::DelayedNetworkDestroying);
    DelayedNetworkDestroying();
}

void TorpedoDQ::DelayedNetworkDestroying() { RemoveFromRoom(); }

void TorpedoDQ::OnDestroy() {
    if (subscribed) Dispatcher::Unsubscribe(EventId::TankDamageApplied, {this, &TorpedoDQ::OnTankDamageApplied});
    ConsumableWeapon::OnDestroy();
}
