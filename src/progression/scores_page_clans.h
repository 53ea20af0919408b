// `ScoresPageClans`: a leaderboard page of clan rows; for a player without a clan who may found
// one, a create-clan row below the last row. A component of a page object; main thread only.
#pragma once

#include "src/progression/scores_page.h"

class ScoresPageClans : public ScoresPage {
public:
    void AddItem(const Json* row) override;
    using ScoresPage::AddItem;
    ScoresItem* Reposition() override;
};
