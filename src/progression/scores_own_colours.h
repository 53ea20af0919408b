// Whether the running title draws the player's own leaderboard rows in their name colour.
#pragma once

bool ScoresOwnRowsTakeOwnColours();
