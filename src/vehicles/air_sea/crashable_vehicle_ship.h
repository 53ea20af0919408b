// `CrashableVehicleShip`: the wreck of a killed ship. On the kill the wreck is detached with its
// turret where the live one pointed and sinks `DESCENDING_DEPTH` while it slowly rolls; the ship's
// special bodykit objects hide meanwhile. The local player's own ship tells the battle its death
// animation is done 2 s after the kill, however soon it respawns. The ship's respawn, or its
// appearing again as the local player's, puts the wreck back. A component on the ship's object;
// main thread only.
#pragma once

#include "src/vehicles/tanks/crashable_vehicle_base.h"

class CrashableVehicleShip : public CrashableVehicleBase {
public:
    static constexpr float DESCENDING_DEPTH = 10.0f;
    // Degrees per second about the wreck's own forward axis.
    static constexpr float ROTATION_SPEED = 3.0f;
    static constexpr float DEATH_ANIMATION_DELAY = 2.0f;

    void Update() override { SinkingStep(ROTATION_SPEED); }

protected:
    void OnTankKilled(EventId id, EventInfo* info) override;
    void Restore() override { EndSinking(); }

private:
    void DeathAnimationDone() { SendDeathAnimationDone(); }
};
