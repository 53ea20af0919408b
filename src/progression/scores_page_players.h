// `ScoresPagePlayers`: a leaderboard page of player rows. Flags show only on the "world" page; the
// player's own rows follow his nickname changes and fresh player records reach the rows of that
// player. The friends page derives from it. A component of a page object; main thread only.
#pragma once

#include "src/core/dispatcher.h"
#include "src/progression/scores_page.h"

class ScoresPagePlayers : public ScoresPage {
public:
    void AddItem(const Json* row) override;
    using ScoresPage::AddItem;
    void UpdatePlayer(const KR::Models::Player& player) override;
    void Init() override;

    void OnDestroy() override;
    // A page set up on a hidden box may go without ever waking, and then without OnDestroy.
    ~ScoresPagePlayers() override;

private:
    void ChangePlayersNickName(EventId id, EventInfo* info);
    void Unsubscribe();

    bool m_isSubscribed = false;
};
