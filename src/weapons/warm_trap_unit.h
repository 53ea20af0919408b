// `WarmTrap_Unit`: one decoy a flare releases, made locally on each client and never sent. It
// drifts along `direction` in its own frame for a second, losing 0.5 of speed every physics step
// (so a slow one drifts backward), rests, and is removed when its particle system's duration ends.
// Owned by its object; main thread only.
#pragma once

#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"
#include "src/weapons/battle_item.h"

namespace render {
class ParticleSystem;
}

class WarmTrap_Unit : public BattleItem {
public:
    static constexpr float kDriftTime = 1.0f;
    static constexpr float kSpeedLossPerStep = 0.5f;

    // Its drift ends after a second, the trap with its particle system.
    void Start() override;
    void FixedUpdate() override;
    void SkipLoop() { isSkip = true; }
    bool IsSkip() const { return isSkip; }

    engine::Ref<render::ParticleSystem> timeToLife;
    float speed = 55.0f;
    engine::Vector3 direction = engine::Vector3::forward();

private:
    void Remove();

    bool isSkip = false;
};
