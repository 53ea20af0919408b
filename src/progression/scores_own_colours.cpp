/*
 * Tests the running title against a fixed set of titles.
 */
#include "src/progression/scores_own_colours.h"

#include "src/data/game_data.h"

bool ScoresOwnRowsTakeOwnColours() {
    return GameData::IsGame(Game::Lokmara | Game::Ugrastan | Game::Vyndral | Game::Corvell | Game::Yorvath);
}
