// `CountdownBattleLink`: the battle's answer to the end-of-battle countdown: the seconds left and
// the own vehicle. Installed by `LinksInstaller`. Stateless; main thread.
#pragma once

#include "src/fx/audio/countdown_battle.h"

class CountdownBattleLink : public CountdownBattle {
public:
    std::int32_t TimeRemaining() const override;
    engine::Transform* MyVehicle() const override;
};
