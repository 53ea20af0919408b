// `MatchMaker`: the ordinary matchmaker, a new one for each map tile that asks. Its rules and room
// search come with the battle flow. Main thread only.
#pragma once

#include "src/battle/i_match_maker.h"

class MatchMaker : public IMatchMaker {};
