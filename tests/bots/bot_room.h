// A master's battle for the bot dispatcher's tests: the vehicle fixture's room and battle, a
// catalogue of three vehicle groups, a dispatcher, and a stand-in reader of event 2 that makes a
// registered test bot (with a brain, on the master) for each announcement and keeps the contents.
// Respawns are recorded at the vehicles' spawn-point query. One per test, on the test's thread.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/net/net_callbacks.h"
#include "platform/net/value.h"
#include "src/bots/bot_dispatcher.h"
#include "src/vehicles/base/vehicle_battle_services.h"
#include "tests/testing/value_scope.h"
#include "tests/vehicles/support/vehicle_fixture.h"

namespace kr_test {

class RespawnRecorder : public VehicleBattleServices {
public:
    std::optional<SpawnPose> GetRandomPoint(VehicleController& vehicle, std::int32_t teamId) override;
    std::vector<std::int32_t> respawned;
};

class BotRoomTest : public VehicleTest, public net::NetCallbacks {
protected:
    BotRoomTest();
    ~BotRoomTest() override;

    // This client made the room ("rp" 0, "bcn" 0, "lv" 1), its own vehicle is in the battle, and
    // the dispatcher exists.
    void StartAsMaster();
    // Localization is in: the dispatcher starts filling the room.
    static void StartFilling();
    // Room time and frames together, `dt` a frame.
    void Step(float seconds, float dt = 0.1f);
    // The bots present, as the dispatcher keeps them.
    std::int32_t Bots() const { return static_cast<std::int32_t>(dispatcher->AllBots().size()); }
    std::int32_t RoomInt(const char* key) const;
    void Kill(std::int32_t playerId);

    void OnEvent(std::uint8_t code, const net::Value& content, net::ActorNumber sender) override;

    // The bots' weights the last matchmaking draw left for the run's next battle.
    ValueScope<std::map<BotBehaviours, std::int32_t>> drawnWeights{BotDispatcher::botTypePriorities};
    engine::Ref<BotDispatcher> dispatcher;
    engine::Ref<TestVehicle> mine;
    RespawnRecorder respawns;
    std::vector<net::Hashtable> spawnEvents;
    std::vector<net::ActorNumber> spawnSenders;
};

}  // namespace kr_test
