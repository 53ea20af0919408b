// `BotForm<Title, Brain>`: the bot form of a title's vehicle controller that sails or drives on the
// navigation mesh, which the bot controllers of the hit-scan tank, of the Zundrak and Lokmara
// titles and of the ship derive from. It holds the brain (a real `Brain` on the master from
// `ReanimateBot`, a placeholder elsewhere after the set-up), reads
// the controls from it, lets only consumables' effects act, keeps the full turn under zoom and
// takes the bot's spawn event back when the bot goes. Each title supplies its own frame, in which
// `RunBrain` stands in for the vehicle's common upkeep. Owned by its object; main thread only.
#pragma once

#include <memory>

#include "platform/engine/ref.h"
#include "src/battle_state/battle_state.h"
#include "src/bot_vehicles/bot_vehicle.h"
#include "src/bots/brains/dummy_tank_bot_ai.h"
#include "src/bots/brains/tank_bot_ai.h"
#include "src/vehicles/base/vehicle_controller.h"

template <class Title, class Brain = TankBotAI>
class BotForm : public Title {
public:
    float TurretRotationSpeedQualifier() const override { return this->turretRotationSpeedQualifier; }
    BotAI* GetBotAI() const override { return tankBotAI.get(); }
    // The brain's controls; neutral without a brain.
    bool FireButtonPressed() override { return tankBotAI != nullptr && tankBotAI->FireButtonPressed(); }
    float TurretAxisControl() override { return tankBotAI != nullptr ? tankBotAI->TurretAxisControl() : 0.0f; }
    float XAxisControl() override { return tankBotAI != nullptr ? tankBotAI->XAxisControl() : 0.0f; }
    float YAxisControl() override { return tankBotAI != nullptr ? tankBotAI->YAxisControl() : 0.0f; }
    float ZoomRotationSpeed() override { return this->RotationSpeed(); }

    // The title's set-up, then a placeholder brain on every client but the master.
    engine::Task<> OnNetInstantiate(net::MessageInfo info) override {
        const engine::Ref<BotForm> self(this);
        co_await Title::OnNetInstantiate(info);
        if (!self || BattleState::IsMasterClient()) co_return;
        tankBotAI = std::make_unique<DummyTankBotAI>(*this);
        tankBotAI->Init(BotVehicle::BehaviourOf(this->instantiationData));
    }

    void ReanimateBot() override {
        tankBotAI = std::make_unique<Brain>(*this);
        tankBotAI->Init(BotVehicle::BehaviourOf(this->instantiationData));
        VehicleController::ReanimateBot();
    }

    // Brings a bot template up to date from the player's in the editor; nothing at run time.
    void UpdateBotPrefabs() override {}

    void EffectItself(const std::shared_ptr<VehicleEffect>& effect, bool inverted) override {
        if (effect != nullptr && BotVehicle::ActsOnBot(*effect)) VehicleController::EffectItself(effect, inverted);
    }

    void TurretRotation() override {
        if (tankBotAI != nullptr) BotVehicle::TurnTurretToTarget(*this, *tankBotAI, false);
    }

    std::unique_ptr<TankBotAI> tankBotAI;

protected:
    // The brain's update on the master, the copy's motion from the stream elsewhere; nothing
    // without a view or a brain.
    void RunBrain() {
        if (this->NetView().ViewId == 0 || tankBotAI == nullptr) return;
        if (this->IsMine()) {
            tankBotAI->MyBotUpdate();
        } else {
            tankBotAI->OthersBotUpdate();
        }
    }

    // Withdraws the spawn event and lets the brain unsubscribe before the vehicle goes.
    void OnDestroy() override {
        BotVehicle::WithdrawSpawnEvent(*this);
        if (tankBotAI != nullptr) tankBotAI->OnBotDestroy();
        Title::OnDestroy();
    }
};
