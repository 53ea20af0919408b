/*
 * Forwards the static calls to the link that UpwardLink returns; the default time is a constant
 * and never advances.
 */
#include "src/core/game_data_link.h"

#include "src/core/clock.h"
#include "src/core/upward_link.h"

double GameDataLink::ServerUnixTime() const { return static_cast<double>(Clock::YEAR_SECONDS); }

void GameDataLink::Init() { UpwardLink<GameDataLink>::Get().InitGameData(); }

double GameDataLink::CorrectedCurrentTimeStamp() { return UpwardLink<GameDataLink>::Get().ServerUnixTime(); }
