// A battle for the Ugrastan tank: the vehicles' room with peer a, the title's shell bundle, the
// tank template of the content, the keyboard bound to the title's driving and fire actions, a flat
// ground, the effect pool and the dispatcher's network events. `SpawnTank` makes a tank from the
// template for an actor and sets it up as the battle would. One per test, on the test's thread.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/input/input_manager.h"
#include "platform/net/value.h"
#include "src/core/event_id.h"
#include "src/vehicles/tanks/tank_controller_ug.h"
#include "tests/vehicles/support/vehicle_fixture.h"
#include "tests/vehicles/support/vehicle_links_fake.h"

class EventInfo;

namespace kr_test {

class TankUGBattle : public VehicleTest {
protected:
    static constexpr const char* kTemplate = "Ugrastan/Vehicles/TankUG_battle";

    TankUGBattle();
    ~TankUGBattle() override;

    // A tank of `actor` (0: this client) from the template at `at`, set up and in play when mine.
    TankControllerUG* SpawnTank(std::int32_t actor, engine::Vector3 at);
    // Gives `vehicle` the view of `owner` and runs its set-up as the battle would.
    void SetUpAsBattle(VehicleController& vehicle, std::int32_t owner);
    // Room time and engine frames together, `dt` a step.
    void Step(double seconds, float dt = 0.02f);
    // A dispatcher event as the network carries it.
    static net::Value NetEvent(EventId id, std::shared_ptr<EventInfo> info);
    // The shells flying now.
    static int ActiveShells();

    VehicleLinksFake links;
    input::InputManager inputs;
    std::int32_t me = 0;
};

}  // namespace kr_test
