// The battle the camera tests play in: the dispatcher, a main camera object and a stand-in battle
// (`FakeCameraBattle`) holding the local player's id, its vehicle and the other vehicles by player.
// `Vehicle` makes a fake vehicle with the camera points of a tank, facing +z at `position`.
#pragma once

#include <map>
#include <vector>

#include "platform/engine/game_object.h"
#include "src/core/event_id.h"
#include "src/fx/cameras/camera_battle.h"
#include "tests/fx/fake_vehicle.h"
#include "tests/testing/engine_fixture.h"

namespace render {
class Camera;
}
class EventInfo;

namespace kr_test {

struct FakeCameraBattle : CameraBattle {
    std::int32_t MyPlayerId() const override { return myId; }
    FxVehicle* MyVehicle() const override { return mine; }
    FxVehicle* VehicleOf(std::int32_t playerId) const override {
        const auto found = vehicles.find(playerId);
        return found != vehicles.end() ? found->second : nullptr;
    }
    bool IsStatTableOnScreen() const override { return statTableShown; }
    float CamToTankScrollValue() const override { return scroll; }

    std::int32_t myId = 1;
    FakeVehicle* mine = nullptr;
    std::map<std::int32_t, FxVehicle*> vehicles;
    bool statTableShown = false;
    float scroll = 0.0f;
};

// Every `ZoomStateChanged` heard, with the field of view the camera had at that moment.
struct ZoomLog {
    ZoomLog();
    ~ZoomLog();
    void On(EventId id, EventInfo* info);

    std::vector<bool> zoomed;
    std::vector<float> fieldOfView;
};

class CameraTest : public EngineTest {
protected:
    CameraTest();
    ~CameraTest() override;

    // A vehicle of player `playerId`, registered with the battle; not the own one.
    FakeVehicle* Vehicle(std::int32_t playerId, engine::Vector3 position = {});
    // The own vehicle, announced with `MainTankAppeared`.
    FakeVehicle* MyVehicleAppears(engine::Vector3 position = {});
    void Kill(std::int32_t victim, std::int32_t killer);

    FakeCameraBattle battle;
    engine::GameObject* cameraObject = nullptr;
    render::Camera* camera = nullptr;
};

}  // namespace kr_test
