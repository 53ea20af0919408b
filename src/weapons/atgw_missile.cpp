/*
 * Flies a guided missile from launch to removal. `OnNetInstantiate` detaches it from its mount and
 * fixes the start and aim points; from then on `Update` runs `Move` and then `HitStep` until
 * `Explode` sets `isExploded`. `CheckHitting` leaves its findings in `victim` and `hit`, which the
 * damage and the explosion effect both read. Each copy flies and explodes by itself, but only the
 * one where `IsMine()` holds sends damage and removes the object.
 */
#include "src/weapons/atgw_missile.h"

#include <limits>
#include <span>

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "src/core/collection_extensions.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/misc_tools.h"
#include "src/fx/audio/audio_dispatcher.h"
#include "src/fx/effects/effect_pool_dispatcher.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/vehicle_controller.h"
#include "src/weapons/item_damage.h"

KR_DERIVED_COMPONENT(ATGWMissile, SuperWeapon, KR_FIELD(defaultExplosionEffect), KR_FIELD(targetExplosionEffect),
                     KR_FIELD(shotEffect), KR_FIELD(shotSounds), KR_FIELD(explosionSounds), KR_FIELD(minSpeed),
                     KR_FIELD(maxSpeed), KR_FIELD(rotationMinSpeed), KR_FIELD(rotationMaxSpeed),
                     KR_FIELD(accelerationDistance));

bool ATGWMissile::OnNetInstantiate(const net::MessageInfo& info) {
    if (!SuperWeapon::OnNetInstantiate(info)) return false;
    Dispatcher::Subscribe(EventId::TankDamageApplied, {this, &ATGWMissile::OnTankDamageApplied}, 3);
    // Remembered because a failed base set-up returns earlier, and `OnDestroy` must then not
    // remove a handler that was never added.
    subscribed = true;
    SetPosition();
    SetTargetPosition();
    hitMask = OwnersHitMask();
    PlayLaunchEffects();
    if (owner->IsMain()) {
        EventInfo_I shot(static_cast<std::int32_t>(SHELL_TYPE));
        Dispatcher::SendLocalEvent(EventId::MyTankShots, &shot);
    }
    return true;
}

std::int32_t ATGWMissile::OwnersHitMask() const {
    return MiscTools::ExcludeLayerFromMask(owner->HitMask(), owner->OwnLayer());
}

// Must run before the launch effects, which attach to `shotPoint`. Once unparented, the missile no
// longer moves with the vehicle, and the start position is stored for the launch distance.
void ATGWMissile::SetPosition() {
    shotPoint = Mount(BattleItemKind::ATGWMissile);
    transform()->SetParent(nullptr, true);
    initialPosition = transform()->position();
}

void ATGWMissile::SetTargetPosition() {
    if (!target) {
        engine::Debug::LogError("Cannot guide missile. Target is null!");
        // Exploding also keeps `Update` from reaching `Move`, which would otherwise measure the
        // launch distance to an `initialTargetPosition` that was not set.
        Explode();
        return;
    }
    initialTargetPosition = TargetPosition();
}

engine::Transform* ATGWMissile::AimFrame(VehicleController& aimed) const { return aimed.transform(); }

engine::Vector3 ATGWMissile::TargetPosition() {
    // The aim point is local to the target, so it moves along with it. Once the target is gone,
    // the last world position is returned and the missile keeps heading there.
    if (target) lastTargetPosition = AimFrame(*target)->TransformPoint(aimPointLocalToTarget);
    return lastTargetPosition;
}

void ATGWMissile::PlayLaunchEffects() {
    const engine::Transform* self = transform();
    if (shotEffect != nullptr) {
        EffectPoolDispatcher::GetFromPool(shotEffect, self->position(), self->rotation(), true, shotPoint, false);
    }
    PlayRandomClip(shotSounds);
}

void ATGWMissile::PlayRandomClip(const std::vector<audio::AudioClipPtr>& clips) const {
    if (audio::AudioClipPtr clip = CollectionExtensions::GetRandomItemOrDefault(std::span<const audio::AudioClipPtr>(clips))) {
        AudioDispatcher::PlayClipAtPosition(clip, transform()->position(), nullptr);
    }
}

void ATGWMissile::Update() {
    // An exploded missile exists until its removal, so without this check it would fly on and
    // strike again.
    if (!IsSetUp() || isExploded) return;
    Move();
    // The frame whose guidance step ended the flight still strikes what the sphere holds.
    HitStep();
}

// The damage goes out before `Explode`. Touching something that is no vehicle explodes the missile
// without any damage.
void ATGWMissile::HitStep() {
    const bool hitSomething = CheckHitting();
    if (victim) SendDamage(*victim);
    if (hitSomething || CheckOutOfMap()) Explode();
}

// Both values are interpolated linearly. With the default fields, progress 0 gives speed 20 and no
// turning, and progress 0.5 gives speed 35 and a turn rate of 100.
Guidance::Step ATGWMissile::StepAt(float progress) const {
    Guidance::Step step;
    step.turnRate = rotationMinSpeed + (rotationMaxSpeed - rotationMinSpeed) * progress;
    step.speed = minSpeed + (maxSpeed - minSpeed) * progress;
    return step;
}

// No flight distance exceeds infinity, so the range test in `Move` does not end this missile; a
// variant sets a limit by overriding this.
float ATGWMissile::GuidedRange() const { return std::numeric_limits<float>::infinity(); }

void ATGWMissile::Move() {
    engine::Transform& self = *transform();
    const engine::Vector3 aim = TargetPosition();
    flightProgress = Guidance::Progress(flightDistance, engine::Vector3::Distance(self.position(), aim));
    Guidance::Step step = StepAt(flightProgress);
    step.aim = aim;
    // Taken between the two points stored at launch, so it stays the same while the target moves.
    step.launchDistance = engine::Vector3::Distance(initialPosition, initialTargetPosition);
    step.targetAvailable = target && target->IsAvailable();
    step.accelerationDistance = accelerationDistance;
    // The step receives the distance flown before this frame, and its result is added afterwards.
    // The range test therefore already includes this frame's travel.
    flightDistance += Guidance::Move(self, step, flightDistance, engine::Time::deltaTime());
    if (flightDistance > GuidedRange()) Explode();
}

bool ATGWMissile::CheckHitting() {
    // Both are cleared first so that an earlier frame's victim or ray hit cannot reach
    // `SendDamage` or the explosion effect.
    victim = nullptr;
    hit = {};
    const engine::Transform& self = *transform();
    const engine::Vector3 position = self.position();
    if (!contacts.Gather(position, HITTING_DISTANCE, hitMask, false)) return false;
    victim = ItemDamage::ChooseVictim(contacts.Colliders(), OwnerPlayerId(), target.Get(), position).vehicle;
    // Something was touched but no vehicle was chosen: this still counts as a hit, and the ray is
    // not needed.
    if (!victim) return true;
    const bool struck = physics::Physics::Raycast(position, self.forward(), hit, HIT_CHECK_RAY_LENGTH, hitMask);
    const engine::Transform* struckTransform = struck ? hit.collider->transform() : nullptr;
    // The sphere has already settled the victim, and the ray supplies the point and normal for the
    // effect. A ray that misses or meets another object only logs a warning; the damage is still
    // sent.
    if (struckTransform == nullptr || !struckTransform->IsChildOf(*victim->transform())) {
        engine::Debug::LogWarning(fmt::format("Victim ({0}) and hit transform ({1}) are not matching!",
                                              victim->gameObject()->name(),
                                              struckTransform != nullptr ? struckTransform->gameObject()->name() : ""));
    }
    return true;
}

void ATGWMissile::SendDamage(VehicleController& struck) {
    // Each client's copy finds its own victim, so without this check one hit would be sent several
    // times.
    if (!IsMine()) return;
    struckVictim.Send(struck, CalcPower(&struck), OwnerPlayerId(), SHELL_TYPE);
}

bool ATGWMissile::CheckOutOfMap() {
    return engine::Vector3::Distance(transform()->position(), TargetPosition()) > OUT_OF_MAP_DISTANCE;
}

void ATGWMissile::Explode() {
    // A missile explodes once.
    if (isExploded) return;
    // Set before anything else, so that a second call, such as `HitStep` after `Move` ran out of
    // range, does nothing.
    isExploded = true;
    HideChildren();
    PlayExplosionEffects();
    // The hidden object remains for `DESTROY_DURATION`, during which a damage confirmation can
    // still remove it earlier. Copies elsewhere set no timer and leave the removal to the owning
    // client.
    if (IsMine()) Invoke(&ATGWMissile::DelayedNetworkDestroying, DESTROY_DURATION);
}

void ATGWMissile::PlayExplosionEffects() {
    const engine::Transform* self = transform();
    // The target effect needs a victim and a ray hit: it faces along the surface normal and is
    // attached to the struck collider, so it follows a moving vehicle. In other cases the default
    // effect plays at the missile's own position.
    if (victim && hit.collider != nullptr) {
        EffectPoolDispatcher::GetFromPool(targetExplosionEffect, hit.point, engine::Quaternion::LookRotation(hit.normal),
                                          true, hit.collider->transform(), false);
    } else {
        EffectPoolDispatcher::GetFromPool(defaultExplosionEffect, self->position(), self->rotation(), false, nullptr,
                                          false);
    }
    PlayRandomClip(explosionSounds);
}

void ATGWMissile::OnTankDamageApplied(EventId /*id*/, EventInfo* info) {
    // Only the copy that exploded on that victim goes early; the owner's other missiles fly on.
    if (!IsMine() || !isExploded || !struckVictim.ConfirmedBy(info, SHELL_TYPE, OwnerPlayerId())) return;
    // The pending timer is cancelled first; otherwise the removal would be due a second time.
    CancelInvoke(&ATGWMissile::DelayedNetworkDestroying);
    DelayedNetworkDestroying();
}

void ATGWMissile::DelayedNetworkDestroying() { RemoveFromRoom(); }

void ATGWMissile::OnDestroy() {
    if (subscribed) Dispatcher::Unsubscribe(EventId::TankDamageApplied, {this, &ATGWMissile::OnTankDamageApplied});
    SuperWeapon::OnDestroy();
}
