/*
 * Runs the life of a pooled shell: launch, a swept flight, one hit or miss, and the return to the
 * pool. Clients may fly their own copies, but `IsLocal` picks the one whose copy resolves damage:
 * the shooter's, or the master's for a bot. `ResolveHit` queues that damage with
 * `ShellHitDispatcher` and may lower the victim's armour ahead of the answer. Enabling gives the
 * shell a new id and, if tracking is on, lists it among the active shells until it is disabled or
 * destroyed.
 */
#include "src/weapons/shell.h"

#include <cstddef>

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "src/battle_state/battle_state.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/fx/audio/sounds_collection_data.h"
#include "src/fx/scenery/crash_trigger_base.h"
#include "src/fx/scenery/prefabs_collection_data.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/vehicle_controller.h"
#include "src/weapons/shell_hit_dispatcher.h"
#include "src/weapons/shell_pool_manager.h"
#include "src/weapons/shell_services.h"

KR_COMPONENT(Shell, KR_FIELD(shellName), KR_FIELD(trackingOwnersEnabled), KR_FIELD(speed), KR_FIELD(maxDistance),
             KR_FIELD(shotSound), KR_FIELD(shotSounds), KR_FIELD(blowSound), KR_FIELD(blowSounds), KR_FIELD(hitPrefab),
             KR_FIELD(terrainHitPrefab), KR_FIELD(prefabsCD), KR_FIELD(soundsCD));

namespace {

// Bots have player ids above 899.
constexpr std::int32_t kLastPlayerId = 899;
// A newbie's shells carry twice their damage, as newbie victims take half.
constexpr float kNewbieDamageRatio = 2.0f;
constexpr const char* kCloneMarker = "(Clone)";
constexpr const char* kCritZoneTag = "CritZone";
// Room for every vehicle's shells in flight at once; the list grows past it if it must.
constexpr std::size_t kTrackedShellsAtOnce = 64;

// Null when no vehicle is registered under the id, so callers have to check.
VehicleController* RegisteredVehicle(std::int32_t playerId) {
    const auto found = BattleState::allVehicles.find(playerId);
    return found != BattleState::allVehicles.end() ? found->second : nullptr;
}

// The values of the local damage event, kept between hits; each event is a fresh payload that
// borrows them while it is delivered.
net::ObjectArray g_damageValues(6);

}  // namespace

bool Shell::IsMain() const { return ownerId == BattleState::MyPlayerId(); }

// Id 899 is still a player's, 900 is a bot's.
bool Shell::BotOwns() const { return ownerId > kLastPlayerId; }

bool Shell::IsLocal() const { return IsMain() || (BotOwns() && BattleState::IsMasterClient()); }

void Shell::Activate(VehicleController& owner, std::int32_t damage, std::int32_t mask, std::int32_t victim,
                     ShellType type) {
    m_damage = damage;
    ownerId = owner.data != nullptr ? owner.data->playerId : 0;
    if (owner.data != nullptr && owner.data->newbie) {
        // A newbie's shell launched with 150 carries 300.
        m_damage = static_cast<std::int32_t>(kNewbieDamageRatio * static_cast<float>(damage));
    }
    victimId = victim;
    hitMask = mask;
    shellType = type;
    isExploded = false;
    gameObject()->SetActive(true);
    // On the master a bot's shell is local as well, but it is not a shot of the player's own tank.
    if (IsLocal() && !BotOwns()) {
        EventInfo_I shot(static_cast<std::int32_t>(shellType));
        Dispatcher::SendLocalEvent(EventId::MyTankShots, &shot);
    }
}

void Shell::Disactivate() {
    // `Activate` does not reset the distance, so without this a reused shell would start with its
    // last flight's range spent.
    flightDistance = 0.0f;
    gameObject()->SetActive(false);
    ShellPoolManager::ReturnToPool(*this);
}

void Shell::Update() {
    // Tested before the move, so a shell can pass its range by one step: with a limit of 500, one
    // at 498 with a step of 4 reaches 502 and goes in the next frame. Running out of range sends
    // no miss event.
    if (flightDistance > maxDistance) {
        Disactivate();
        return;
    }
    VehicleController* aimed = victimId == -1 ? nullptr : RegisteredVehicle(victimId);
    engine::Transform& self = *transform();
    deltaPos = (speed + m_ownerSpeed) * engine::Time::deltaTime();
    hit = {};
    // The sweep is as long as this frame's step, so a fast shell cannot jump over a thin collider
    // between two frames.
    const bool met = physics::Physics::SphereCast(self.position(), SHELL_RADIUS, self.forward(), hit, deltaPos, hitMask);
    // A contact that `CheckHit` turns down is ignored and the shell flies on.
    if (met && UpwardLink<ShellServices>::Get().CheckHit(hitMask, hit)) {
        engine::GameObject& hitObject = *hit.collider->gameObject();
        if (CrashScenery(hitObject)) {
            // Breakable scenery does not stop the shell; it is set past the contact point and
            // casts again from there in the next frame.
            self.SetPosition(hit.point + self.forward() * CRASH_STEP);
            return;
        }
        // Other clients leave the victim null, so their copies take the miss branch and explode
        // without touching armour.
        VehicleController* victim = IsLocal() ? ResolveHit(hit) : nullptr;
        if (victim == nullptr) {
            EventInfo_II missed(ownerId, static_cast<std::int32_t>(shellType));
            Dispatcher::SendLocalEvent(EventId::TankShotMissed, &missed);
        }
        Explosion(victim != nullptr, victim);
        return;
    }
    // A copy is turned towards its victim before the step, because the step follows the shell's
    // own forward.
    if (!IsLocal() && aimed != nullptr) self.LookAt(aimed->TargetPoint());
    self.Translate(engine::Vector3::forward() * deltaPos);
    flightDistance += deltaPos;
}

VehicleController* Shell::ResolveHit(const physics::RaycastHit& contact) {
    VehicleController* victim = nullptr;
    if (!VehicleController::TryGetHitTarget(contact, victim)) return nullptr;
    VehicleController* shooter = RegisteredVehicle(ownerId);
    // The vehicle is returned without damage, so striking a friend still counts as a hit and sends
    // no miss event.
    if (shooter == nullptr || VehicleController::AreFriends(shooter, victim)) return victim;
    const bool critHit = contact.collider->gameObject()->CompareTag(kCritZoneTag);
    const std::int32_t damage = victim->CalcDamage(m_damage, critHit);
    if (critHit && victim->IsBot()) UpwardLink<ShellServices>::Get().OnCritHit(*victim, *shooter);
    const std::int32_t victimPlayerId = victim->data->playerId;
    // The point is stored in the victim's own space, so it stays on the same spot of the hull if
    // the vehicle moves on.
    ShellHitDispatcher::AccumulateDamage(victimPlayerId, ownerId, damage,
                                         victim->transform()->InverseTransformPoint(contact.point), shellType);
    // The client that owns the victim applies the batch itself; predicting here as well would
    // lower its armour twice (a bot's on the master, by a player's shell).
    if (victim->IsMine()) return victim;
    // From here the shooter's client predicts the result. The event goes out before the armour is
    // lowered, so its handlers still see the old value; a victim already at zero gets none.
    if (victim->Armor() > 0) {
        EventInfo_U taken(std::move(g_damageValues));
        // If a handler causes another hit during delivery, the shared array has been moved out, so
        // the size must be restored before the slots are written.
        taken.objects.resize(6);
        taken[0] = net::Value(victimPlayerId);
        taken[1] = net::Value(damage);
        taken[2] = net::Value(ownerId);
        taken[3] = net::Value(static_cast<std::int32_t>(shellType));
        taken[4] = net::Value(std::int32_t{1});
        taken[5] = net::Value(contact.point);
        Dispatcher::SendLocalEvent(EventId::TankTakesDamage, &taken);
        // Gives the storage back for the next hit.
        g_damageValues = std::move(taken.objects);
    }
    // The product is cut to a whole number: a ratio of 0.5 on 75 damage takes 37, so 200 becomes
    // 163.
    victim->SetArmor(victim->Armor() - static_cast<std::int32_t>(victim->TakenDamageRatio() * static_cast<float>(damage)));
    EventInfo_II health(victimPlayerId, victim->Armor());
    Dispatcher::SendLocalEvent(EventId::TankHealthChanged, &health);
    return victim;
}

bool Shell::CrashScenery(engine::GameObject& hitObject) {
    engine::Transform* parent = hitObject.transform()->parent();
    if (parent == nullptr) return false;
    // The trigger need not be on the struck object; it is sought through the parent, which also
    // covers the object's siblings.
    CrashTriggerBase* trigger = parent->gameObject()->GetComponentInChildren<CrashTriggerBase>();
    if (trigger == nullptr) return false;
    trigger->CallCrash(nullptr);
    return true;
}

void Shell::SetPositionAndRotation(engine::Vector3 position, engine::Quaternion rotation) {
    transform()->SetPosition(position);
    transform()->SetRotation(rotation);
}

std::string Shell::ToString() const {
    return fmt::format("Shell {{ shellName = {0}, shellType = {1}, ownerId = {2} }}", shellName,
                       EnumNames::Name(shellType), ownerId);
}

void Shell::Awake() {
    // A pool's copy wakes at its first activation, after the pool has named it.
    if (!shellName.empty()) return;
    const std::string& name = gameObject()->name();
    // "Shell_MachineGun(Clone)" becomes "Shell_MachineGun". Without the marker `find` returns
    // `npos`, and the whole name is kept.
    shellName = name.substr(0, name.find(kCloneMarker));
}

void Shell::OnEnable() {
    // A pooled object is used again and again; a new id per activation tells its flights apart.
    id = currentId++;
    if (!trackingOwnersEnabled) return;
    if (allActiveShells.capacity() == 0) allActiveShells.reserve(kTrackedShellsAtOnce);
    allActiveShells.push_back(this);
}

void Shell::OnDisable() { Untrack(); }

void Shell::OnDestroy() { Untrack(); }

void Shell::Untrack() {
    // Disabling and destroying both lead here; erasing a pointer that is no longer listed does
    // nothing, so the second call is harmless.
    if (trackingOwnersEnabled) std::erase(allActiveShells, this);
}

void Shell::AnnounceShellState(bool active) {
    // Repeats are dropped, so an end goes out only after a start, and once.
    if (!GameData::IsGame(Game::Gorvint) || shellStateAnnounced == active) return;
    // Stored before the event is sent, so a handler that leads back here with the same state stops
    // at the check above.
    shellStateAnnounced = active;
    EventInfo_BIIII state(active, victimId, ownerId, static_cast<std::int32_t>(shellType), id);
    Dispatcher::SendLocalEvent(EventId::ShellStateChanged, &state);
}
