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

    // A page set up while its box is off never wakes, and the engine calls no OnDestroy for it:
    // its nickname subscription ends here as well.
    ~ScoresPagePlayers() override;
    void OnDestroy() override;

private:
    void Unsubscribe();
    void ChangePlayersNickName(EventId id, EventInfo* info);

    bool m_isSubscribed = false;
};
