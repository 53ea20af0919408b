// The tank's hit-scan gun: the shot on the shooter's client, the remote call "Shoot" that tells
// every client of it, and its receiver, which shows the shot and hands a hit on to the victim's
// owner as `TankTakesDamage`.
#include <fmt/format.h>

#include "platform/engine/animation.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/net/network.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "src/battle_state/battle_state.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/layer.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/fx/audio/audio_dispatcher.h"
#include "src/fx/effects/effect_pool_dispatcher.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/vehicle_hud_services.h"
#include "src/vehicles/base/vehicle_sender_check.h"
#include "src/vehicles/base/vehicle_weapon_services.h"
#include "src/vehicles/tanks/tank_controller.h"

namespace {

constexpr std::string_view kShootWhat = "the remote call \"Shoot\"";

// The layer number is a bit position in the mask: an object on layer 3 gives 1 << 3 = 8 and passes
// when the mask has that bit set.
bool InMask(const engine::GameObject& object, std::int32_t mask) { return ((1 << object.layer()) & mask) != 0; }

}  // namespace

// All the tests come before the first side effect of the shot, so a refused one registers nothing,
// plays nothing and sends nothing. MarkActivity runs before them, so trying to fire counts as
// activity even while the gun is not ready.
bool TankController::PrimaryFire() {
    MarkActivity("fire");
    // The shot travels as a remote call: once the room is left (the battle has ended) there is none.
    if (!net::Network::InRoom()) return false;
    VehicleWeaponServices& weaponServices = UpwardLink<VehicleWeaponServices>::Get();
    Weapon* weapon = GetWeapon(DefaultShellType());
    if (weapon == nullptr || !weaponServices.IsReady(*weapon)) return false;
    weaponServices.RegisterShot(*weapon);
    UpwardLink<VehicleHudServices>::Get().SimulateReloading(DefaultShellType());
    if (engine::Animation* animation = shootAnimation.Get()) animation->Play();
    // These zeros are what a miss sends: FindShotTarget leaves them alone when it finds no
    // vehicle, and Shoot reads victim id 0 as a miss.
    std::int32_t victimId = 0;
    engine::Vector3 point;
    std::int32_t damage = 0;
    FindShotTarget(victimId, point, damage);
    // The call reaches this client too, so the shooter's own muzzle effect, sound and damage event
    // also come from Shoot. Producing them here as well would double them.
    net::Network::Rpc(NetView(), kShootCall, net::RpcTarget::All, {victimId, point, damage});
    if (IsMain()) {
        EventInfo_I shots(static_cast<std::int32_t>(DefaultShellType()));
        Dispatcher::Send(EventId::MyTankShots, &shots, Dispatcher::EventTargetType::Local);
    }
    return true;
}

// Tries two sources in turn. A vehicle already picked through the aiming controller is taken
// without a ray; otherwise a ray from the shot point decides. The outputs are written only once a
// vehicle with data is known, so every early return leaves the caller's values as they were.
void TankController::FindShotTarget(std::int32_t& victimId, engine::Vector3& point, std::int32_t& damage) {
    if (GetAimingController() != nullptr) {
        if (VehicleController* aimed = Target(); aimed != nullptr && aimed->data != nullptr) {
            victimId = aimed->data->playerId;
            damage = aimed->CalcDamage(Attack(), CritZoneAimed());
            // The point is sent in the victim's own space, so each client can put it on its own
            // copy of the victim even if that copy stands or faces a little differently. Shoot
            // turns it back with TransformPoint.
            point = aimed->transform()->InverseTransformPoint(TargetPosition());
            return;
        }
    }
    engine::Transform* shot = ShotPoint();
    engine::Transform* cannon = CannonEnd();
    // The cannon end serves only for the direction of an unaimed shot. With TargetAimed the ray
    // runs from the shot point to TargetPosition, so a missing cannon end does not stop it.
    if (shot == nullptr || (cannon == nullptr && !TargetAimed())) return;
    const engine::Vector3 from = shot->position();
    const engine::Vector3 direction = TargetAimed() ? (TargetPosition() - from).normalized() : cannon->forward();
    physics::RaycastHit hit;
    if (!physics::Physics::Raycast(from, direction, hit, MaxAimDistance(), hitMask) || hit.collider == nullptr) return;
    engine::GameObject* object = hit.collider->gameObject();
    VehicleController* vehicle = nullptr;
    bool critical = false;
    // The tag alone decides whether the hit is critical. In both branches the controller is looked
    // up among the parents, because the collider that was hit may sit below the vehicle's root;
    // scenery has no such parent and ends as a miss.
    if (object->CompareTag(Kroval::Constants::Layer::CRIT_ZONE)) {
        vehicle = object->GetComponentInParent<VehicleController>();
        critical = true;
    } else if (InMask(*object, hitMask)) {
        vehicle = object->GetComponentInParent<VehicleController>();
    }
    if (vehicle == nullptr || vehicle->data == nullptr) return;
    // The shot counts only when the way back from the hit meets something.
    if (!physics::Physics::Raycast(hit.point - direction * 0.1f, -direction, hit.distance, BattleState::HitMask())) return;
    victimId = vehicle->data->playerId;
    point = vehicle->transform()->InverseTransformPoint(hit.point);
    damage = vehicle->CalcDamage(Attack(), critical);
}

void TankController::RegisterShootCall() {
    NetView().RegisterRpc(kShootCall, [this](const net::ObjectArray& args, const net::MessageInfo& info) {
        if (!VehicleSenderCheck::FromController(*this, info.Sender, kShootWhat)) return;
        // The pointers stay null unless exactly three arguments came, so args is not indexed past
        // its end and the null test below covers a wrong count too.
        const auto* victimId = args.size() == 3 ? args[0].Get<std::int32_t>() : nullptr;
        const auto* point = args.size() == 3 ? args[1].Get<engine::Vector3>() : nullptr;
        const auto* damage = args.size() == 3 ? args[2].Get<std::int32_t>() : nullptr;
        // Damage of 0 has to pass, because a miss is sent with victim id 0 and damage 0.
        if (victimId == nullptr || point == nullptr || damage == nullptr || !VehicleSenderCheck::Finite(*point) ||
            *damage < 0) {
            Log(fmt::format("{0} from player {1} was dropped: it needs a victim id, a finite point and damage of at least 0",
                            kShootWhat, info.Sender));
            return;
        }
        Shoot(*victimId, *point, *damage);
    });
}

void TankController::Shoot(std::int32_t victimId, engine::Vector3 point, std::int32_t damage) {
    if (!isAvailable || data == nullptr) return;
    if (IsVisible()) DrawShoot();
    engine::Transform* cannon = CannonEnd();
    const engine::Vector3 muzzle = cannon != nullptr ? cannon->position() : transform()->position();
    if (shotSound != nullptr) AudioDispatcher::PlayClipAtPosition(shotSound, muzzle, nullptr);

    VehicleController* victim = nullptr;
    if (victimId != 0) {
        // An id that is not in allVehicles leaves victim null, so from here on it is handled like
        // a miss.
        if (const auto found = BattleState::allVehicles.find(victimId); found != BattleState::allVehicles.end()) {
            victim = found->second;
        }
    }
    engine::Vector3 hitPoint;
    if (victim != nullptr) {
        hitPoint = victim->transform()->TransformPoint(point);
    } else {
        EventInfo_II missed(data->playerId, 0);
        Dispatcher::Send(EventId::TankShotMissed, &missed, Dispatcher::EventTargetType::Local);
        engine::Transform* shot = ShotPoint();
        physics::RaycastHit hit;
        // The call carries no usable point for a miss, so each client casts its own ray along its
        // own copy of the cannon. If that meets nothing, the shot ends here: the muzzle effect and
        // shot sound have played, but there is no impact effect and no MissedShootSoundPlay.
        if (shot == nullptr || cannon == nullptr ||
            !physics::Physics::Raycast(shot->position(), cannon->forward(), hit, MaxAimDistance(), hitMask)) {
            return;
        }
        hitPoint = hit.point;
    }
    // On the owner's client the impact is drawn back towards the muzzle by shotCorrection.
    // MoveTowards stops at its goal: with a correction of 0.5 a hit 10 away moves to 9.5, and one
    // 0.3 away ends at the muzzle, not behind it. The damage event below carries this shifted
    // point.
    if (IsMine()) hitPoint = engine::Vector3::MoveTowards(hitPoint, muzzle, shotCorrection);
    // The tank's own two hit effects are used only as a pair. If either is missing, hitPrefab
    // serves for hits and misses alike.
    const bool ownHitPrefabs = tankHitPrefab != nullptr && terrainHitPrefab != nullptr;
    const auto& effect = ownHitPrefabs ? (victim != nullptr ? tankHitPrefab : terrainHitPrefab) : hitPrefab;
    if (effect != nullptr) {
        EffectPoolDispatcher::GetFromPool(effect, hitPoint, engine::Quaternion::identity(), false, nullptr, false);
    }
    if (victim == nullptr) {
        MissedShootSoundPlay(hitPoint);
        return;
    }
    if (blowSound != nullptr) {
        AudioDispatcher::PlayClipAtPosition(blowSound, victim->transform()->TransformPoint(point), nullptr);
    }
    // A hit on a friend has already been shown and heard by now; only the damage event is held
    // back.
    if (!victim->IsAvailable() || AreFriends(this, victim)) return;
    EventInfo_U taken({victimId, damage, data->playerId, static_cast<std::int32_t>(DefaultShellType()), 1, hitPoint});
    Dispatcher::Send(EventId::TankTakesDamage, &taken, Dispatcher::EventTargetType::Local);
    // Only the client that owns the victim publishes its health, and it does so after the damage
    // event has been sent.
    if (victim->IsMine()) victim->PublishHealth();
}

// Points in shootEffectPoints take precedence: each one that is not null gets its own effect and
// the cannon end gets none. The cannon end is used only when that list is empty, and there
// Polvane's effect is placed without a transform to go with, while the other titles pass the
// cannon.
void TankController::DrawShoot() {
    if (shotPrefab == nullptr) return;
    const bool keepRotation = GameData::IsGame(Game::Zundrak);
    if (!shootEffectPoints.empty()) {
        for (engine::Transform* point : shootEffectPoints) {
            if (point != nullptr) {
                EffectPoolDispatcher::GetFromPool(shotPrefab, point->position(), point->rotation(), true, point,
                                                  keepRotation);
            }
        }
        return;
    }
    engine::Transform* cannon = CannonEnd();
    if (cannon == nullptr) return;
    if (GameData::IsGame(Game::Polvane)) {
        EffectPoolDispatcher::GetFromPool(shotPrefab, cannon->position(), cannon->rotation(), false, nullptr, false);
    } else {
        EffectPoolDispatcher::GetFromPool(shotPrefab, cannon->position(), cannon->rotation(), true, cannon, keepRotation);
    }
}
