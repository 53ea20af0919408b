// A camouflage (`PurchasedPattern`) or decal (`PurchasedDecal`) bought or rented for one vehicle:
// the item, the hours it was bought for and its end on the game clock (seconds since 1971). The
// vehicle's upgrade state owns them (shared, since the hangar's expiry timers hold them too).
// Main thread, or a pool task that only reads them.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/json_fwd.h"

class PurchasedPattern {
public:
    // Ends `lifetime` hours after the game clock's present reading.
    PurchasedPattern(std::int32_t id, double lifetime);
    virtual ~PurchasedPattern() = default;

    double Lifetime() const { return lifetime; }
    double Deathtime() const { return deathTime; }
    // The end as Unix seconds, rounded up: the scale of the game timer.
    std::int64_t CorrectedDeathTimeLong() const;
    // Negative once the item has run out.
    float RemainingTimeInSecondsFloat() const;
    bool IsDead() const { return RemainingTimeInSecondsFloat() <= 0.0f; }

    // {"id", "lifetime", "deathTime"}; the end stays on the game clock's scale.
    Json ToDictionary() const;
    // A null or partial object reads 0 for what it lacks; without "deathTime" the item has run out.
    static std::shared_ptr<PurchasedPattern> FromDictionary(const Json* dict);

    std::int32_t id = 0;
    double lifetime = 0.0;
    double deathTime = 0.0;

protected:
    template <class T>
    static std::shared_ptr<T> Read(const Json* dict);
};

// The same ownership for a decal; the upgrade state keeps decals in a map of their own.
class PurchasedDecal : public PurchasedPattern {
public:
    using PurchasedPattern::PurchasedPattern;

    static std::shared_ptr<PurchasedDecal> FromDictionary(const Json* dict);
};
