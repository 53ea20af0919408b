// `FriendsScoresPage`: the leaderboard box's friends page, a page of player rows that the friends
// list fills. When it wakes it takes the box's player-row template and player menu. While a social
// hub is up, the rows end with an invitation row made from `inviteItemTemplate` (none without
// one). A component of the box's friends page object; main thread only.
#pragma once

#include <memory>

#include "platform/engine/object_template.h"
#include "platform/engine/ref.h"
#include "src/progression/scores_page_players.h"

class FriendsScoresPage : public ScoresPagePlayers {
public:
    // Set in the template.
    std::shared_ptr<engine::ObjectTemplate> inviteItemTemplate;

    // The base layout, then the invitation row below the rows and every row's scroll value over
    // the longer content; content that fits the view scrolls nowhere (0).
    ScoresItem* Reposition() override;
    void Clear() override;
    engine::GameObject* InviteItem() const { return inviteItem.Get(); }

    void Awake() override;
    void OnEnable() override;

private:
    engine::Ref<engine::GameObject> inviteItem;
    float inviteItemHeight = 0.0f;
};
