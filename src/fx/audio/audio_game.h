// `AudioGame`: what the music and the announcer read of the layers above the effects: the open
// scene's map id, the battle settings window's music volume, the local player and vehicle, who may
// speak for a vehicle, and the battle camera. Installed through `UpwardLink` by the installers;
// without it no scene has a map id, there is no battle, and only this client speaks for vehicles.
// Main thread only.
#pragma once

#include <cstdint>
#include <optional>

namespace engine {
class Transform;
}

class AudioGame {
public:
    virtual ~AudioGame() = default;

    // `GameManager.CurrentMap`: the `MapId` of the active scene, or -1.
    virtual std::int32_t CurrentMap() const { return -1; }
    // `BattleSettings.MusicVolume` while the battle settings window exists.
    virtual std::optional<float> BattleMusicVolume() const { return std::nullopt; }

    // A battle controller exists.
    virtual bool HasBattle() const { return false; }
    // `BattleController.MyPlayerId`; -1 without a battle.
    virtual std::int32_t MyPlayerId() const { return -1; }
    virtual bool IsMyVehicleCrashing() const { return false; }
    // The own vehicle's `Usual` weapon is reloaded and, asked only then, not overheated.
    virtual bool IsMyUsualWeaponReady() const { return false; }
    // Whether the client `sender` (0: this one) may speak for the vehicle of `playerId`.
    virtual bool MaySpeakFor(std::int32_t sender, std::int32_t playerId) const {
        (void)playerId;
        return sender == 0;
    }
    // `BattleCamera.Instance`'s transform, or null.
    virtual engine::Transform* BattleCamera() const { return nullptr; }
};
