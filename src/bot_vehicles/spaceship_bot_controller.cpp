#include "src/bot_vehicles/spaceship_bot_controller.h"

#include <cmath>

#include "platform/engine/component_registry.h"

KR_DERIVED_COMPONENT(SpaceshipBotController, SpaceshipController);

namespace {

constexpr float kEpsilon = 1e-6f;

}  // namespace

void SpaceshipBotController::Update() {
    // A copy learns from the stream that its bot is back in play, so its motion runs while it is down.
    if (!isAvailable && this->IsMine()) return;
    if (!RunBrain() || !isAvailable) return;
    if (std::fabs(accelerationDirection) > kEpsilon) DrawEngineJets();
}

engine::Routine SpaceshipBotController::CheckOutOfMap() {
    while (true) {
        co_yield engine::WaitSeconds{checkOutOfMapDelay};
        if (LeavesThePlayableBox() && brain != nullptr) brain->SetPositionToMove(Map::MapCenterPos());
    }
}
