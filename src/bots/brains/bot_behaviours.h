// The four behaviours a brain chooses from: `TargetBehaviour` takes targets only from the brain's
// searches and answers hits with revenge by chance; `FighterBehaviour` goes for the weakest enemy;
// `AgressorBehaviour` for the closest one; `TutorialBehaviour` always targets the local player and
// never fires. Owned by their brain; main thread only.
#pragma once

#include "src/bots/brains/bot_behaviour.h"

class TargetBehaviour : public BotBehaviour {
public:
    using BotBehaviour::BotBehaviour;
    float FindingTargetDelay() const override;
    float FindingPosDelay() const override;
    float FireDelay() const override;
    void OnDamage(std::int32_t attackerId) override;
    void FindTarget() override {}

protected:
    // One revenge draw against `targetBotRevengeChance`.
    void RevengeByChance(std::int32_t attackerId);
};

class FighterBehaviour final : public BotBehaviour {
public:
    using BotBehaviour::BotBehaviour;
    float FindingTargetDelay() const override;
    float FindingPosDelay() const override;
    float FireDelay() const override;
    void FindTarget() override;
};

class AgressorBehaviour final : public BotBehaviour {
public:
    using BotBehaviour::BotBehaviour;
    float FindingTargetDelay() const override;
    float FindingPosDelay() const override;
    float FireDelay() const override;
    void FindTarget() override;
};

class TutorialBehaviour final : public TargetBehaviour {
public:
    using TargetBehaviour::TargetBehaviour;
    float FindingPosDelay() const override;
    void OnDamage(std::int32_t attackerId) override;
    engine::Routine Shoot() override;
    void FindTarget() override;
};
