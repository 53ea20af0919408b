// `FriendsManager`: the player's friends as the battle sees them: who is listed (accepted,
// pending or declined) or a social-network friend, and the friend request, posted to the game
// server as "/player/addFriend" with its confirmation or failure message, and its end
// ("/player/removeFriend"). `FriendsTableLink` offers it to the stat table's rows and
// `FriendsScoresLink` to the leaderboard's player menu. Static; main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <set>

#include "src/hud/table/table_services.h"
#include "src/progression/scores_friends.h"

namespace KR::Models {
class Player;
}

class FriendsManager {
public:
    // Seconds between two updates of the friend list.
    inline static float friendsUpdateInterval = 60.0f;
    // Profile ids listed as accepted, pending or declined friends, and the social-network friends.
    inline static std::set<std::int32_t> listedFriends;
    inline static std::set<std::int32_t> socialFriends;

    // True for another player who is neither listed nor a social-network friend.
    static bool CanShowAddToFriendsButton(std::int32_t profileId);
    // Posts the request; on success lists the player as pending, runs `success` and confirms.
    static void AddToFriends(const KR::Models::Player& player, std::function<void()> success = {});
    // True for another player who is listed but not a social-network friend.
    static bool CanShowRemoveFromFriendsButton(std::int32_t profileId);
    // Posts the end of the friendship; on success takes the player off the list and runs `success`.
    static void RemoveFromFriends(std::int32_t profileId, std::function<void()> success = {});
};

class FriendsScoresLink : public ScoresFriends {
public:
    bool CanShowAddToFriendsButton(std::int32_t profileId) const override;
    bool CanShowRemoveFromFriendsButton(std::int32_t profileId) const override;
    void AddToFriends(const KR::Models::Player& player) override;
    void RemoveFromFriends(std::int32_t profileId) override;
};

class FriendsTableLink : public TableFriends {
public:
    bool CanShowAddToFriendsButton(std::int32_t profileId) const override;
    void AddToFriends(std::int32_t profileId, const std::string& nickName) override;
    float FriendsUpdateInterval() const override { return FriendsManager::friendsUpdateInterval; }
};
