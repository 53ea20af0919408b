// `FlareVY`: the aircraft title's countermeasure. Spawned on every client by the flare consumable,
// it rides on its owner for the consumable's `duration` and releases warm traps meanwhile; while it
// exists, a guided missile whose sphere meets one of its colliders rolls for interception by the
// rule below. Every client removes its own copy by its own schedule. Main thread only.
//
// The consumable record's fields mean: `duration` the flare's life, `flightDistance` the number of
// traps (every whole number below it), `flightSpeed` traps per minute, `interceptionProbability`
// the flare's factor in the rule.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/engine/routine.h"
#include "src/weapons/battle_item.h"

namespace engine {
class ObjectTemplate;
}
namespace physics {
class Collider;
}

class FlareVY : public BattleItem {
public:
    bool OnNetInstantiate(const net::MessageInfo& info) override;

    VehicleController* ownerVY() const { return Owner(); }
    audio::AudioClipPtr WarmTrapSound() const;
    // The record's factor; 1 for a flare without a record.
    float InterceptionProbability() const;
    engine::Routine StartInvokeWarmTraps();
    std::int32_t ReleasedTraps() const { return releasedTraps; }

    // The interception rule of a guided missile, in its steps.
    // One entry per collider whose own object carries a flare; as many as `entries` holds.
    static std::size_t Collect(std::span<physics::Collider* const> colliders, std::span<FlareVY*> entries);
    // Exactly one entry, and its flare is the missile owner's: the missile ignores it.
    static bool OnlyOwnersFlare(std::span<FlareVY* const> entries, std::int32_t ownerId);
    // The largest probability of the entries; -1 when none is larger.
    static float LargestProbability(std::span<FlareVY* const> entries);
    // Whether a draw `r` of 0..99 intercepts the missile of factor `q` at the flare's `p`.
    static bool Intercepts(float p, float q, std::int32_t r);
    struct Roll {
        float p = -1.0f;
        // -1 when there was no roll.
        std::int32_t r = -1;
        bool intercepted = false;
    };
    // The roll of a missile of factor `q` against the entries, drawn from the engine's random source.
    static Roll RollInterception(std::span<FlareVY* const> entries, float q);

    std::shared_ptr<engine::ObjectTemplate> WarmTrap;
    audio::AudioClipPtr warmTrapSound;
    std::vector<audio::AudioClipPtr> warmTrapSounds;

private:
    void Remove();

    std::int32_t releasedTraps = 0;
};
