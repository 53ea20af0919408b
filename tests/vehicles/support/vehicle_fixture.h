// A battle for vehicle tests: this client and a scripted peer in the in-process test room, the
// dispatcher, a battle controller and the real links; `Spawn` makes registered vehicles of a test
// kind. One per test, on the test's thread.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/net/test_room.h"
#include "src/core/event_id.h"
#include "src/bots/bot_ai.h"
#include "src/vehicles/base/vehicle_controller.h"
#include "src/data/game_data.h"
#include "tests/testing/engine_fixture.h"

class BattleController;
class EventInfo;

namespace kr_test {

class TestVehicle : public VehicleController {
public:
    float OdometerRatioLegacy() const override { return legacyOdometerRatio; }
    float SpeedRatioLegacy() const override { return legacySpeedRatio; }
    float MaxShootAngle() const override { return 30.0f; }
    float CorrectionTime() const override { return 0.0f; }
    bool NeedCorrectAimY() const override { return false; }
    void MovePlayer() override {}
    bool PrimaryFire() override { return false; }
    void UpdateBotPrefabs() override {}
    BotAI* GetBotAI() const override { return brain.get(); }
    engine::GameObject* CritZones() const override { return critZones; }
    float GetHeating(ShellType /*shellType*/) const override { return heating; }
    float GetCooling(ShellType /*shellType*/) const override { return cooling; }

    float legacySpeedRatio = 2.0f;
    float legacyOdometerRatio = 1.0f;
    std::unique_ptr<BotAI> brain;
    engine::GameObject* critZones = nullptr;
    float heating = 0.0f;
    float cooling = 0.0f;
};

class VehicleTest : public EngineTest {
protected:
    VehicleTest();
    ~VehicleTest() override;

    // Moves the room's messages for `seconds` of room time.
    void Run(double seconds);
    // This client and peer `a` in one room; with `peerIsMaster` the peer made it.
    void Join(bool peerIsMaster);

    // A registered player vehicle of `actor` (0: this client), with 100 of 100 armour.
    TestVehicle* Spawn(std::int32_t playerId, std::int32_t teamId = 0, std::string clanName = {},
                       std::int32_t actor = 0);
    // Gives `vehicle` (of any kind) what `Spawn` gives a test vehicle, and registers it.
    void SetUpPlayerVehicle(VehicleController& vehicle, std::int32_t playerId, std::int32_t teamId = 0,
                            std::int32_t actor = 0);
    // A registered bot (a room-owned view).
    TestVehicle* SpawnBot(std::int32_t playerId, std::int32_t teamId = 0);
    // The battle's mode, whatever the hangar would allow (Unknown included).
    static void SetMode(std::int32_t mode);
    // Makes `vehicle` the local player's and sends MainTankAppeared.
    void MakeMine(TestVehicle* vehicle);
    // A dispatcher event as the peer's client raises it to the others; the room's messages then move.
    void FromPeer(EventId id, const EventInfo& info);
    // The ids of the dispatcher events a peer received.
    static std::vector<std::int32_t> EventIds(const net::ScriptedPeer& peer);

private:
    // What SetMode changes, given back when the test ends.
    GameData::GameMode m_savedMode = GameData::Mode();
    std::optional<std::vector<GameData::GameMode>> m_savedModes = GameData::gameModes;
    std::map<Tutorials, bool> m_savedTutorials = ProfileInfo::accomplishedTutorials;

protected:
    double now = 0.0;
    net::TestRoom room;
    net::ScriptedPeer* peer = nullptr;
    engine::Ref<BattleController> battle;
};

}  // namespace kr_test
