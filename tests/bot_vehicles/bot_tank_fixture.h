// Bot tanks for the bot controllers' tests: the vehicle test room with bot vehicles of a chosen
// controller, built with a body, a turret, a gun and a loaded weapon, on a room-owned view. Brains
// are made by the controllers but never started, so a test scripts their controls. One per test,
// on the test's thread.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/engine/vector3.h"
#include "platform/net/room_messages.h"
#include "src/vehicles/base/vehicle_bot_services.h"
#include "tests/vehicles/support/vehicle_fixture.h"
#include "tests/vehicles/support/vehicle_links_fake.h"

class VehicleController;

namespace kr_test {

// The bot services with brains that stay where the test puts them.
class UnstartedBrains : public VehicleBotServices {
public:
    void StartBrain(VehicleController&, BotAI&) override { ++started; }
    int started = 0;
};

class BotTankTest : public VehicleTest {
protected:
    BotTankTest();
    ~BotTankTest() override;

    // A box on `layer` of `size` at `at`.
    static engine::GameObject* Box(const std::string& name, engine::Vector3 at, engine::Vector3 size,
                                   const char* layer);
    // Builds the tank's object and gives the controller T what a set-up vehicle has, on the room's
    // view `playerId` (a bot's id, from 900 up); its gun looks along +z from inside its body.
    template <class T>
    T* MakeBot(std::int32_t playerId, engine::Vector3 at, std::int32_t teamId = 0) {
        engine::GameObject* object = BotObject(playerId, at);
        T* bot = object->AddComponent<T>();
        SetUpBot(*bot, playerId, teamId);
        return bot;
    }

    // Sends a local damage event of 30 by `attackerId` on each of `victims` in turn; the player ids
    // of the health notices that followed, in order.
    static std::vector<std::int32_t> HealthNoticesAfterHits(std::initializer_list<std::int32_t> victims,
                                                            std::int32_t attackerId);
    // The arguments of every remote call `method` the peer has seen, oldest first.
    std::vector<net::ObjectArray> CallsSeen(const std::string& method) const;

    UnstartedBrains brains;
    VehicleLinksFake links;

private:
    engine::GameObject* BotObject(std::int32_t playerId, engine::Vector3 at);
    void SetUpBot(VehicleController& bot, std::int32_t playerId, std::int32_t teamId);
};

}  // namespace kr_test
