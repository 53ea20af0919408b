/*
 * Asks every wheel for its own contact first and tests the lines between wheels only when none
 * reports one.
 */
#include "src/vehicles/parts/wheel_extensions.h"

#include "src/vehicles/parts/wheel.h"

bool WheelExtensions::CheckHits(std::span<const engine::Ref<Wheel>> wheels, bool checkBetweenWheels) {
    for (const auto& wheel : wheels) {
        if (wheel && wheel->IsHitGround()) return true;
    }
    if (!checkBetweenWheels) return false;
    for (const auto& first : wheels) {
        for (const auto& second : wheels) {
            // Both orders of a pair are tested, so three wheels cost up to six tests.
            if (!first || !second || first == second) continue;
            if (first->CheckHitBetweenOtherWheel(*second)) return true;
        }
    }
    return false;
}
