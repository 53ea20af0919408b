// `AudioGameLink`: the installers' answer to the effects' `AudioGame`: the open scene's map id, the
// battle controller's player and vehicle, the battle's owner rule for vehicles and the battle
// camera. The battle settings window does not exist in this build, so there is no battle music
// volume; the own vehicle has no weapons to be ready. Stateless; installed by
// `LinksInstaller`; main thread only.
#pragma once

#include "src/fx/audio/audio_game.h"

class AudioGameLink : public AudioGame {
public:
    std::int32_t CurrentMap() const override;
    bool HasBattle() const override;
    std::int32_t MyPlayerId() const override;
    bool IsMyVehicleCrashing() const override;
    bool MaySpeakFor(std::int32_t sender, std::int32_t playerId) const override;
    engine::Transform* BattleCamera() const override;
};
