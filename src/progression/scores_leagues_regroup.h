// With leagues on, the score answer nests its leaderboards under the league first; the box and
// the climb detection read them under the time span and the area, with the league's rows inside
// the leaf: time span → area → {"name", "leaderBoard": league → rows}. Pure; any thread.
#pragma once

#include "platform/engine/json.h"

// Values that are not objects are skipped at every level, and leaves whose "leaderBoard" is no
// list; the first league met gives an area its "name". Nothing that qualifies gives an empty object.
// The rows are moved out of `stats`, not copied.
Json RegroupScoresByLeague(Json stats);
