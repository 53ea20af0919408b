// `CrashableVehicleSpaceship`: the wreck of a killed spaceship. On the kill the wreck is detached
// where the ship was and plays its animation; the copy driven here stays with it, so the camera and
// the other clients follow. When the animation has run the wreck goes back, and for the local
// player's own ship the battle hears that its death animation is done; a respawn or any own
// vehicle appearing cuts it short, without that notice. A component on the ship's object; main
// thread only.
#pragma once

#include "platform/engine/ref.h"
#include "src/vehicles/tanks/crashable_vehicle_base.h"

namespace engine {
class Animation;
}

class CrashableVehicleSpaceship : public CrashableVehicleBase {
public:
    void Update() override;

    // The wreck's crash animation (template setting).
    engine::Ref<engine::Animation> animation;
    bool isCrashStarted = false;

protected:
    void OnTankKilled(EventId id, EventInfo* info) override;
    // Every spaceship wreck goes back when the local player's vehicle appears.
    void OnMainTankAppeared(EventId id, EventInfo* info) override;
    void Restore() override;

private:
    void Crash();
};
