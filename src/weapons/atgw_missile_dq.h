// `ATGWMissileDQ`: the naval title's anti-tank guided missile. It flies as `ATGWMissile` at speeds
// and turn rates from its ranges (or the consumable's speed), knows water, and takes its launch,
// hit and water effects and sounds from collections keyed by what its 0.5 sphere struck: the
// target or another ship (damaged), water or anything else (no damage); the owner's own ship alone
// lets it fly on. Main thread only.
#pragma once

#include <memory>

#include "src/core/range.h"
#include "src/weapons/atgw_missile.h"

class PrefabsCollectionData;
class SoundsCollectionData;
class ShipController;

class ATGWMissileDQ : public ATGWMissile {
public:
    enum class HitObject : std::int32_t { None = 0, Target = 1, Ship = 2, Water = 3, Other = 4 };

    static constexpr float HITTING_DISTANCE = 0.5f;

    bool OnNetInstantiate(const net::MessageInfo& info) override;
    HitObject CheckHittingDQ();
    HitObject LastHitObject() const { return hitObject; }

    std::shared_ptr<PrefabsCollectionData> prefabsCD;
    std::shared_ptr<SoundsCollectionData> soundsCD;
    Kroval::Range::Range speedRange{20.0f, 50.0f};
    Kroval::Range::Range speedRotationRange{0.0f, 200.0f};
    bool isUseServerData = false;

protected:
    Guidance::Step StepAt(float progress) const override;
    float GuidedRange() const override;
    void HitStep() override;
    void PlayLaunchEffects() override;
    void PlayExplosionEffects() override;

private:
    void PlayExplosionSound();
    ShipController* OwnerShip() const;
    void MakeMasks();

    HitObject hitObject = HitObject::None;
    bool masksMade = false;
    std::int32_t waterLayer = 0;
    // Every layer but "IgnoreShoot"; "Water" alone; every layer but "Water" and "Terrain".
    std::int32_t sphereMask = 0;
    std::int32_t waterMask = 0;
    std::int32_t rayMask = 0;
};
