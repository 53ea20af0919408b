// `ShellHitDispatcher`: sums the shell hits this client resolves, per attacker, victim and shot
// kind, and flushes them every `GameData.shellHitSyncInterval` seconds as one `ShellHit` (1509) per
// sum, addressed to the victim's owner: its player, or the master for a bot. The accumulator is
// static and keeps its storage between flushes; the component, one per battle scene, runs the
// schedule. Main thread only.
//
// `ShellHit` payload, `EventInfo_U` of six values:
//   [0] victim's player id (int32)  [1] summed damage (int32)  [2] attacker's player id (int32)
//   [3] shot kind (int32)  [4] hits summed (int32)  [5] last hit point, victim-local (Vector3)
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/vector3.h"
#include "src/battle_state/shell_type.h"

class ShellHitDispatcher : public engine::Behaviour {
public:
    struct ShellHitInfo {
        std::int32_t Damage = 0;
        std::int32_t Hits = 0;
        engine::Vector3 LastHitPosition;
    };

    // One hit; `position` is in the victim's local coordinates.
    static void AccumulateDamage(std::int32_t victimId, std::int32_t attackerId, std::int32_t damage,
                                 engine::Vector3 position, ShellType shellType);
    // Sends the sums, attackers and victims in the order they first appeared, and empties the
    // accumulator; out of a room it keeps them. A victim gone from the registry loses its hits.
    static void SyncShellHits();
    // The sum of that attacker, victim and kind since the last flush, or null.
    static const ShellHitInfo* Find(std::int32_t attackerId, std::int32_t victimId, ShellType shellType);

    static ShellHitDispatcher* Instance() { return instance; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    struct Entry {
        std::int32_t attackerId;
        std::int32_t victimId;
        ShellType shellType;
        ShellHitInfo info;
        // Order of first appearance of the attacker, and of the victim under it.
        std::int32_t attackerOrder;
        std::int32_t victimOrder;
    };

    void Sync() { SyncShellHits(); }

    inline static std::vector<Entry> shellHits;
    inline static std::int32_t attackersSeen = 0;
    inline static std::int32_t victimsSeen = 0;
    inline static ShellHitDispatcher* instance = nullptr;
};
