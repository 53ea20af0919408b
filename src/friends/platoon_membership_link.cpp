/*
 * Asks the controller afresh on each call; while there is none, the battle gets an empty list.
 */
#include "src/friends/platoon_membership_link.h"

#include "src/friends/platoons_controller.h"

std::vector<std::int32_t> PlatoonMembershipLink::MyPlatoonIds() const {
    const PlatoonsController* controller = PlatoonsController::Instance();
    return controller != nullptr ? controller->MyPlatoonIds() : std::vector<std::int32_t>{};
}
