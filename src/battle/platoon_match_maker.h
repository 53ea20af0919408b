// `PlatoonMatchMaker`: the matchmaker of platoon battles, a new one for each platoon map tile;
// a battle with one also counts the platoon's players in the room. Main thread only.
#pragma once

#include "src/battle/i_match_maker.h"

class PlatoonMatchMaker : public IMatchMaker {};
