// `FriendsScoresPage`: the leaderboard box's friends page, a page of player rows that the friends
// list fills. When it wakes it takes the box's player-row template and player menu. A component
// of the box's friends page object; main thread only.
#pragma once

#include "src/progression/scores_page_players.h"

class FriendsScoresPage : public ScoresPagePlayers {
public:
    void Awake() override;
};
