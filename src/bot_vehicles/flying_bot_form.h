// `FlyingBotForm<Title, Brain, Placeholder>`: the bot form of a flying title's controller, which the
// bot aircraft and the bot spaceship derive from. It holds the brain (a real `Brain` on the master
// from `ReanimateBot`, a `Placeholder` elsewhere after the set-up), reads the axes and the throttle
// from it, lets only consumables' effects act, hands the bot's own damage to the brain, restarts the
// title's out-of-map watch with each brain and takes the spawn event back when the bot goes. Owned
// by its object; main thread only.
#pragma once

#include <memory>
#include <optional>

#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/transform.h"
#include "platform/physics/collider.h"
#include "src/battle_state/battle_state.h"
#include "src/bot_vehicles/bot_vehicle.h"
#include "src/fx/scenery/map.h"
#include "src/vehicles/base/vehicle_controller.h"

template <class Title, class Brain, class Placeholder>
class FlyingBotForm : public Title {
public:
    BotAI* GetBotAI() const override { return brain.get(); }
    // The brain's controls; neutral without a brain.
    float XAxisControl() override { return brain != nullptr ? brain->XAxisControl() : 0.0f; }
    float YAxisControl() override { return brain != nullptr ? brain->YAxisControl() : 0.0f; }
    float ThrottleLevelInputAxis() const override { return brain != nullptr ? brain->ThrottleLevelInputLevelInputAxis() : 0.0f; }

    // The title's set-up, then a placeholder brain on every client but the master.
    engine::Task<> OnNetInstantiate(net::MessageInfo info) override {
        const engine::Ref<FlyingBotForm> self(this);
        co_await Title::OnNetInstantiate(info);
        if (!self || BattleState::IsMasterClient()) co_return;
        brain = std::make_unique<Placeholder>(*this);
        brain->Init(BotVehicle::BehaviourOf(this->instantiationData));
    }

    // A working brain, its own out-of-map watch, then the base's bot set-up.
    void ReanimateBot() override {
        brain = std::make_unique<Brain>(*this);
        brain->Init(BotVehicle::BehaviourOf(this->instantiationData));
        if (outOfMapRoutine) this->StopRoutine(*outOfMapRoutine);
        outOfMapRoutine = this->StartRoutine(this->CheckOutOfMap());
        VehicleController::ReanimateBot();
    }

    void OnVehicleTakesDamage(EventId id, EventInfo* info) override {
        Title::OnVehicleTakesDamage(id, info);
        if (brain != nullptr) BotVehicle::PassOwnDamageToBrain(*this, *brain, id, info);
    }

    void EffectItself(const std::shared_ptr<VehicleEffect>& effect, bool inverted) override {
        if (effect != nullptr && BotVehicle::ActsOnBot(*effect)) VehicleController::EffectItself(effect, inverted);
    }

    std::unique_ptr<Brain> brain;

protected:
    // The brain's update and the speed it asks for on the master, the copy's motion and speed from
    // the stream elsewhere; false (nothing done) without a view or a brain.
    bool RunBrain() {
        if (this->NetView().ViewId == 0 || brain == nullptr) return false;
        if (this->IsMine()) {
            brain->MyBotUpdate();
            this->SetOwnSpeed(brain->ThrottleLevelInputLevelInputAxis());
        } else {
            brain->OthersBotUpdate();
            this->SetCopySpeed();
        }
        return true;
    }

    // Outside the playable box and flying away from the map's centre (kept as the centre direction).
    bool LeavesThePlayableBox() {
        const engine::Vector3 position = this->transform()->position();
        this->worldMapCenterDirection = Map::MapCenterPos() - position;
        const physics::Collider* playable = Map::OutOfMapCol();
        const bool away = engine::Vector3::Dot(this->transform()->forward(), this->worldMapCenterDirection) < 0.0f;
        return playable != nullptr && !playable->bounds().Contains(position) && away;
    }

    // Withdraws the spawn event and lets the brain unsubscribe before the vehicle goes.
    void OnDestroy() override {
        BotVehicle::WithdrawSpawnEvent(*this);
        if (brain != nullptr) brain->OnBotDestroy();
        Title::OnDestroy();
    }

private:
    std::optional<engine::RoutineHandle> outOfMapRoutine;
};
