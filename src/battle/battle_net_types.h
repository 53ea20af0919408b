// `BattleNetTypes`: every custom network type above the game data: the vehicle record 'T', the bonus
// record 'B', the held seat 'D' and the team country record 'R', each registered by its own library
// when the game data registers 'A'; installed by `LinksInstaller`. Stateless; main thread, at start-up.
#pragma once

#include "src/data/custom_net_types.h"

class BattleNetTypes : public CustomNetTypes {
public:
    void Register() override;
};
