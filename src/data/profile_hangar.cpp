/*
 * Forwards the default quit to `GameData`, so the header needs no include of it.
 */
#include "src/data/profile_hangar.h"

#include "src/data/game_data.h"

void ProfileHangar::QuitGame() { GameData::QuitGame(); }
