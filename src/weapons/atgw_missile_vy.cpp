/*
 * Flies the missile with its owner's speed added, tests a sphere ahead of its nose and keeps an
 * alarm up for the target meanwhile. The alarm is a pair of local SACLOSLaunched events, true at
 * set-up and false at the end. HitStep and OnDestroy both lead to EndAlarm, and the
 * isSendEventSaclosLaunched flag lets the closing event out once.
 */
#include "src/weapons/atgw_missile_vy.h"

#include <cmath>
#include <span>

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/physics/collider.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/data/records/consumable_info.h"
#include "src/fx/effects/effect_pool_dispatcher.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/vehicle_controller.h"
#include "src/weapons/flare_vy.h"
#include "src/weapons/item_damage.h"

KR_DERIVED_COMPONENT(ATGWMissileVY, ATGWMissile, KR_FIELD(offsetSphereDetonation));

bool ATGWMissileVY::OnNetInstantiate(const net::MessageInfo& info) {
    if (!ATGWMissile::OnNetInstantiate(info)) return false;
    if (target && target->data != nullptr) {
        // The id is copied because the target may be gone when the alarm ends, and the closing
        // event must name the same player.
        alarmVictimId = target->data->playerId;
        EventInfo_IB alarm(alarmVictimId, true);
        Dispatcher::SendLocalEvent(EventId::SACLOSLaunched, &alarm);
        isSendEventSaclosLaunched = true;
    }
    return true;
}

engine::Transform* ATGWMissileVY::AimFrame(VehicleController& aimed) const {
    engine::Transform* shot = aimed.ShotPoint();
    return shot != nullptr ? shot : aimed.transform();
}

// With an offset of 2, a missile at z 10 facing +z tests around z 12, so its 0.75 sphere spans z
// 11.25 to 12.75.
engine::Vector3 ATGWMissileVY::SphereDetonationPosition() const {
    return transform()->position() + transform()->forward() * offsetSphereDetonation;
}

Guidance::Step ATGWMissileVY::StepAt(float progress) const {
    Guidance::Step step = ATGWMissile::StepAt(progress);
    // The absolute value makes a reversing owner add speed too: 60 with an owner at -10 gives 70.
    // Without an owner the consumable's speed stands alone.
    step.speed = consumableInfo->flightSpeed + (owner ? std::fabs(owner->CurrentSpeed()) : 0.0f);
    step.correctOvershoot = true;
    return step;
}

float ATGWMissileVY::GuidedRange() const { return kGuidedRangeFactor * consumableInfo->flightDistance; }

void ATGWMissileVY::HitStep() {
    hitObject = CheckHittingVY();
    if (hitObject == HitObject::Flight && victim) SendDamage(*victim);
    if (hitObject == HitObject::Target && target) SendDamage(*target);
    if (hitObject != HitObject::None || flightDistance > OUT_OF_MAP_DISTANCE) {
        Explode();
        EndAlarm();
    }
}

ATGWMissileVY::HitObject ATGWMissileVY::CheckHittingVY() {
    victim = nullptr;
    hit = {};
    if (!contacts.Gather(SphereDetonationPosition(), HITTING_DISTANCE, hitMask, true)) return HitObject::None;
    const std::span<physics::Collider* const> colliders = contacts.Colliders();
    const std::span<FlareVY* const> entries = contacts.Flares();
    if (entries.empty() && !ItemDamage::AnyVehicle(colliders)) return HitObject::Other;
    // When this holds, the step ends before any roll or choice of victim, even if a vehicle is in
    // the sphere.
    if (FlareVY::OnlyOwnersFlare(entries, OwnerPlayerId())) return HitObject::None;
    // Flares are settled before vehicles, so an intercepted missile damages nobody. A failed roll
    // goes on to the vehicles below.
    if (!entries.empty() && FlareVY::RollInterception(entries, consumableInfo->interceptionProbability).intercepted) {
        return HitObject::Flare;
    }
    const ItemDamage::Victim chosen =
        ItemDamage::ChooseVictim(colliders, OwnerPlayerId(), target.Get(), transform()->position());
    victim = chosen.vehicle;
    if (!victim) return HitObject::None;
    return chosen.isTarget ? HitObject::Target : HitObject::Flight;
}

void ATGWMissileVY::PlayExplosionEffects() {
    const engine::Transform& self = *transform();
    EffectPoolDispatcher::GetFromPool(defaultExplosionEffect, self.position(), self.rotation(), false, nullptr, false);
    PlayRandomClip(explosionSounds);
}

void ATGWMissileVY::EndAlarm() {
    if (!isSendEventSaclosLaunched) return;
    isSendEventSaclosLaunched = false;
    EventInfo_IB alarm(alarmVictimId, false);
    Dispatcher::SendLocalEvent(EventId::SACLOSLaunched, &alarm);
}

void ATGWMissileVY::OnDestroy() {
    // Covers a missile removed without exploding; after an explosion the flag is already down and
    // this does nothing.
    EndAlarm();
    ATGWMissile::OnDestroy();
}
