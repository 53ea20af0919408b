// The scene of the vehicle sound tests: the audio tests' scene with the event bus, the global
// routine runner and an audio dispatcher, vehicles made of a `FakeVehicle` (and a fake engine
// sound) beside the controller under test, and the vehicle events sent locally.
#pragma once

#include <cstdint>

#include "platform/engine/game_object.h"
#include "src/core/event_id.h"
#include "tests/fx/audio/audio_fixture.h"
#include "tests/fx/fake_vehicle.h"

namespace kr_test {

class VehicleSoundTest : public AudioTest {
protected:
    VehicleSoundTest();

    // A vehicle at `position` with its controller woken after the fake's fields are set.
    template <class Controller>
    Controller* MakeVehicle(std::int32_t playerId, bool isMain, engine::Vector3 position = {}) {
        engine::GameObject* object = engine::GameObject::Create("Vehicle");
        object->transform()->SetPosition(position);
        object->SetActive(false);
        auto* vehicle = object->AddComponent<FakeVehicle>();
        vehicle->playerId = playerId;
        vehicle->isMain = isMain;
        vehicle->clips = clips;
        object->AddComponent<FakeEngineSound>();
        auto* controller = object->AddComponent<Controller>();
        object->SetActive(true);
        return controller;
    }
    static FakeVehicle& VehicleOf(const engine::Component& controller) {
        return *controller.GetComponent<FakeVehicle>();
    }

    static void SendI(EventId id, std::int32_t value);
    static void SendII(EventId id, std::int32_t first, std::int32_t second);
    static void Killed(std::int32_t victim);
    // Main-pool inserts of the dispatcher now playing `clip`.
    int PlayingInDispatcher(const audio::AudioClipPtr& clip) const;

    FxVehicleClips clips;
    AudioDispatcher* audioDispatcher = nullptr;
};

}  // namespace kr_test
