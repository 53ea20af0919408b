// `RoomCountryInfoNetType`: registers the team country record as the custom network type 'R' when
// the game data registers its own, through `BattleNetTypes`. A record that does not decode, or
// a code too long to write, is refused with one log line. Stateless; main thread.
#pragma once

#include "src/data/custom_net_types.h"

class RoomCountryInfoNetType : public CustomNetTypes {
public:
    void Register() override;
};
