/*
 * Forwards core's calls to the static game data, turning the configured title into its plain
 * number.
 */
#include "src/data/game_data_core_link.h"

#include "src/data/game_data.h"

void GameDataCoreLink::InitGameData() { GameData::Init(); }

double GameDataCoreLink::ServerUnixTime() const { return GameData::CorrectedCurrentTimeStamp(); }

std::int32_t GameDataCoreLink::Interface() const { return static_cast<std::int32_t>(GameTitles::CurInterface()); }
