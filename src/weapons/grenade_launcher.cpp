/*
 * Turns one spawned launcher into a timed salvo and keeps track of its grenades until none is
 * left. The grenades are made up front and wait inactive in a queue; a throw moves one from there
 * to the list of thrown grenades, and an explosion reports back and strikes it off. Both
 * containers must be empty before a finished salvo removes the launcher, so an early explosion
 * does not end one still being thrown.
 */
#include "src/weapons/grenade_launcher.h"

#include <algorithm>
#include <span>

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/object_template.h"
#include "platform/engine/transform.h"
#include "src/core/collection_extensions.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/data/records/consumable_info.h"
#include "src/fx/audio/audio_dispatcher.h"
#include "src/fx/effects/effect_pool_dispatcher.h"
#include "src/vehicles/base/vehicle_controller.h"
#include "src/weapons/grenade.h"

KR_DERIVED_COMPONENT(GrenadeLauncher, SuperWeapon, KR_FIELD(grenadePrefab), KR_FIELD(shotSounds), KR_FIELD(shotEffect),
                     KR_FIELD(grenadesAmount), KR_FIELD(throwDelay));

// The order matters: the throw needs the mount for its effect and copies the aim point into each
// grenade, and the first grenade leaves inside ThrowGrenades.
bool GrenadeLauncher::OnNetInstantiate(const net::MessageInfo& info) {
    if (!SuperWeapon::OnNetInstantiate(info)) return false;
    SetPosition();
    SetTargetPosition();
    ThrowGrenades();
    FollowOwnersLife();
    return true;
}

void GrenadeLauncher::SetPosition() {
    shotPoint = Mount(BattleItemKind::GrenadeLauncher);
}

void GrenadeLauncher::SetTargetPosition() {
    if (target) {
        // Worked out once in world space, so a target that moves afterwards is not followed.
        aimPosition = target->transform()->TransformPoint(aimPointLocalToTarget);
        return;
    }
    engine::Debug::LogError("Cannot guide grenade launcher. Target is null!");
    aimPosition = transform()->position() + transform()->forward() * kNoTargetDistance;
}

void GrenadeLauncher::ThrowGrenades() {
    if (grenadePrefab == nullptr) {
        engine::Debug::LogError(fmt::format("[GrenadeLauncher] {0} has no grenade template", gameObject()->name()));
        return;
    }
    for (std::int32_t i = 0; i < grenadesAmount; ++i) {
        engine::GameObject* made = engine::Instantiate(*grenadePrefab);
        Grenade* grenade = made != nullptr ? made->GetComponent<Grenade>() : nullptr;
        if (grenade == nullptr) {
            if (made != nullptr) engine::Object::Destroy(made);
            continue;
        }
        grenade->Init(*this, *consumableInfo, aimPosition);
        initialGrenades.emplace_back(grenade);
    }
    Throwing();
    // With 3 grenades and a delay of 0.33 the throws come at 0, 0.33 and 0.66 seconds; the tick at
    // 0.99 finds the queue empty and cancels the repetition.
    InvokeRepeating(&GrenadeLauncher::Throwing, throwDelay, throwDelay);
}

void GrenadeLauncher::Throwing() {
    if (initialGrenades.empty()) {
        CancelInvoke(&GrenadeLauncher::Throwing);
        return;
    }
    const engine::Ref<Grenade> next = initialGrenades.front();
    initialGrenades.pop_front();
    if (!next) return;
    throwedGrenades.push_back(next);
    const engine::Transform* self = transform();
    next->Throw(self->position(), self->rotation(), consumableInfo->activationTime);
    if (shotEffect != nullptr) {
        EffectPoolDispatcher::GetFromPool(shotEffect, self->position(), self->rotation(), true, shotPoint, false);
    }
    if (audio::AudioClipPtr clip =
            CollectionExtensions::GetRandomItemOrDefault(std::span<const audio::AudioClipPtr>(shotSounds))) {
        AudioDispatcher::PlayClipAtPosition(clip, self->position(), nullptr);
    }
    if (owner && owner->IsMain()) {
        EventInfo_I shot(static_cast<std::int32_t>(ShellType::Grenade_AGS));
        Dispatcher::SendLocalEvent(EventId::MyTankShots, &shot);
    }
}

// Runs on each client to keep the list of thrown grenades right, while damage goes out only from
// the owning one. The damage centres on the grenade, not on the collider it touched.
void GrenadeLauncher::SendDamage(physics::Collider& /*collider*/, Grenade& grenade) {
    if (IsMine()) DamageVehiclesAround(grenade.transform()->position(), consumableInfo->radius, ShellType::Grenade_AGS);
    DestroyIfDamageSent(grenade);
}

void GrenadeLauncher::DestroyIfDamageSent(Grenade& grenade) {
    // The reporting grenade still exists here, so it is matched by address; references to grenades
    // already gone are dropped along with it.
    std::erase_if(throwedGrenades, [&](const engine::Ref<Grenade>& held) { return !held || held.Get() == &grenade; });
    if (IsMine() && throwedGrenades.empty() && initialGrenades.empty()) RemoveFromRoom();
}

void GrenadeLauncher::OnOwnerKilled() {
    if (IsMine()) RemoveFromRoom();
}

// Grenades in flight are left alone; with their launcher gone they still show their explosion but
// send no damage.
void GrenadeLauncher::OnDestroy() {
    // Grenades not yet thrown never will be.
    for (const engine::Ref<Grenade>& grenade : initialGrenades) {
        if (grenade) engine::Object::Destroy(grenade->gameObject());
    }
    initialGrenades.clear();
    SuperWeapon::OnDestroy();
}
