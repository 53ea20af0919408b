// `DummyTankBotAI`: the brain a bot ground vehicle carries on a client that is not the master, so
// that code asking for a bot's brain or behaviour finds one. It never drives, aims or fires, and
// its periodic routines are not started. Replaced by a working brain when the client becomes
// master. Owned by the vehicle's controller; main thread only.
#pragma once

#include "src/bots/brains/tank_bot_ai.h"

class DummyTankBotAI final : public TankBotAI {
public:
    using TankBotAI::TankBotAI;

    void OnStateChange() override {}
    engine::Vector3 FindRandomPointNearPosition(engine::Vector3 /*position*/, std::int32_t /*radius*/) override {
        return {};
    }
    void Move(bool /*forwards*/) override {}
    void Move(float /*speed*/, float /*rotSpeed*/) override {}
    engine::Routine PathUpdating() override;
    bool RotateToWaypoint() override { return false; }
    engine::Routine Fire() override;
};
