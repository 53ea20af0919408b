/*
 * Gathers single hits into running sums in a static list and turns each sum into one network event
 * at a repeating interval. Hits are merged as they arrive, and the order numbers given to new
 * entries let the flush group them by attacker and then by victim. A flush empties the list and
 * restarts the numbering. The list and the counters are shared by the whole class, so only the
 * component registered as `instance` runs the schedule and clears them at its end.
 */
#include "src/weapons/shell_hit_dispatcher.h"

#include <algorithm>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/net/network.h"
#include "src/battle_state/battle_state.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/data/game_data.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/vehicle_controller.h"

KR_COMPONENT(ShellHitDispatcher);

namespace {

// The values of the batch payload, kept between flushes; each message borrows them.
net::ObjectArray g_hitValues(6);

}  // namespace

void ShellHitDispatcher::AccumulateDamage(std::int32_t victimId, std::int32_t attackerId, std::int32_t damage,
                                          engine::Vector3 position, ShellType shellType) {
    // Runs while the list has no storage yet, since `clear` keeps the capacity. With `maxPlayers`
    // at 10 it reserves 9 * 4 = 36 entries; the `max` keeps room for four when there are one or no
    // players.
    if (shellHits.capacity() == 0) shellHits.reserve(static_cast<std::size_t>(std::max(1, GameData::maxPlayers - 1)) * 4);
    std::int32_t attackerOrder = -1;
    std::int32_t victimOrder = -1;
    // On the way to an exact match the loop picks up order numbers already given to this attacker
    // and to this victim under it. Hits 7 on 3, 8 on 3, then 7 on 9 get the orders (0,0), (1,1)
    // and (0,2), so the flush sends both sums of attacker 7 before that of 8.
    for (Entry& entry : shellHits) {
        if (entry.attackerId != attackerId) continue;
        attackerOrder = entry.attackerOrder;
        if (entry.victimId != victimId) continue;
        victimOrder = entry.victimOrder;
        if (entry.shellType != shellType) continue;
        entry.info.Damage += damage;
        entry.info.Hits += 1;
        entry.info.LastHitPosition = position;
        return;
    }
    if (attackerOrder < 0) attackerOrder = attackersSeen++;
    if (victimOrder < 0) victimOrder = victimsSeen++;
    shellHits.push_back({attackerId, victimId, shellType, {damage, 1, position}, attackerOrder, victimOrder});
}

// The pointer leads into the list itself: a later new entry or a flush can invalidate it, so read
// it at once and don't keep it.
const ShellHitDispatcher::ShellHitInfo* ShellHitDispatcher::Find(std::int32_t attackerId, std::int32_t victimId,
                                                                 ShellType shellType) {
    for (const Entry& entry : shellHits) {
        if (entry.attackerId == attackerId && entry.victimId == victimId && entry.shellType == shellType) {
            return &entry.info;
        }
    }
    return nullptr;
}

void ShellHitDispatcher::SyncShellHits() {
    if (net::Network::MasterClient() == nullptr) return;
    // A stable insertion sort, which allocates nothing: kinds keep their order of arrival.
    const auto before = [](const Entry& a, const Entry& b) {
        return a.attackerOrder != b.attackerOrder ? a.attackerOrder < b.attackerOrder : a.victimOrder < b.victimOrder;
    };
    for (auto it = shellHits.begin(); it != shellHits.end(); ++it) {
        // `upper_bound` finds the place after all equal entries in the sorted front part, and
        // `rotate` moves the current entry there. Stopping before equals instead would reverse the
        // shot kinds of one pair.
        std::rotate(std::upper_bound(shellHits.begin(), it, *it, before), it, it + 1);
    }
    for (const Entry& entry : shellHits) {
        // The victim is looked up at flush time, not when the hit was counted. A skipped entry is
        // still removed by the `clear` below.
        const auto found = BattleState::allVehicles.find(entry.victimId);
        if (found == BattleState::allVehicles.end() || found->second == nullptr) continue;
        // The shared array is moved into the event and taken back after sending, so its storage
        // serves the next entry too. The skip above must stay ahead of this move, or the array
        // would not come back.
        EventInfo_U hit(std::move(g_hitValues));
        hit.objects.resize(6);
        hit[0] = net::Value(entry.victimId);
        hit[1] = net::Value(entry.info.Damage);
        hit[2] = net::Value(entry.attackerId);
        hit[3] = net::Value(static_cast<std::int32_t>(entry.shellType));
        hit[4] = net::Value(entry.info.Hits);
        hit[5] = net::Value(entry.info.LastHitPosition);
        if (found->second->IsBot()) {
            Dispatcher::Send(EventId::ShellHit, &hit, Dispatcher::EventTargetType::ToMaster);
        } else {
            // The victim's id doubles as the id of the player addressed.
            Dispatcher::Send(EventId::ShellHit, &hit, Dispatcher::EventTargetType::ToSpecific, entry.victimId);
        }
        g_hitValues = std::move(hit.objects);
    }
    shellHits.clear();
    attackersSeen = 0;
    victimsSeen = 0;
}

void ShellHitDispatcher::Awake() {
    // The first component stays registered; a later one asks for its own destruction and leaves
    // `instance` alone.
    if (instance != nullptr && instance != this) {
        engine::Debug::LogError("There is more than one ShellHitDispatcher on scene. Last found deleted.");
        engine::Object::Destroy(this);
        return;
    }
    instance = this;
}

void ShellHitDispatcher::Start() {
    // A rejected duplicate must not start a second schedule.
    if (instance != this) return;
    InvokeRepeating(&ShellHitDispatcher::Sync, 0.0f, GameData::shellHitSyncInterval);
}

void ShellHitDispatcher::OnDestroy() {
    // The end of a rejected duplicate must not wipe sums that the registered component has yet to
    // send.
    if (instance != this) return;
    instance = nullptr;
    // Sums not flushed by the battle's end belong to it, not to the next battle.
    shellHits.clear();
    attackersSeen = 0;
    victimsSeen = 0;
}
