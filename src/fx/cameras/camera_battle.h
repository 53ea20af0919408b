// `CameraBattle`: what the battle cameras and the material pool read of the battle above them: the
// local player, its vehicle, the vehicle of a player, the stat table and the battle settings'
// camera distance. Installed through `UpwardLink` by the installers; without it there is no battle:
// no player, no vehicles, no table. Main thread only.
#pragma once

#include <cstdint>

class FxVehicle;

class CameraBattle {
public:
    virtual ~CameraBattle() = default;

    // `BattleController.MyPlayerId`; -1 without a battle.
    virtual std::int32_t MyPlayerId() const { return -1; }
    // `BattleController.MyVehicle`, or null.
    virtual FxVehicle* MyVehicle() const { return nullptr; }
    // The vehicle of `playerId` in the battle's table of all vehicles, or null.
    virtual FxVehicle* VehicleOf(std::int32_t playerId) const {
        (void)playerId;
        return nullptr;
    }
    // `StatTable.OnScreen`.
    virtual bool IsStatTableOnScreen() const { return false; }
    // `BattleSettings.CamToTankScrollValue`: 0 keeps the camera at the vehicle's far camera point.
    virtual float CamToTankScrollValue() const { return 0.0f; }
};
