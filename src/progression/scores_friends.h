// `ScoresFriends`: what the leaderboard's player menu asks of the friends list above it: which
// friendship items a player's row offers, and the two friendship requests (each posts and tells
// the player its outcome itself), and the rows of the last friends answer. The defaults mean "no friends list": no items, nothing sent.
// Installed through `UpwardLink` by the friends layer; main thread only.
#pragma once

#include <cstdint>

#include "platform/engine/json.h"

namespace KR::Models {
class Player;
}

class ScoresFriends {
public:
    virtual ~ScoresFriends() = default;
    virtual bool CanShowAddToFriendsButton(std::int32_t profileId) const { return (void)profileId, false; }
    virtual bool CanShowRemoveFromFriendsButton(std::int32_t profileId) const { return (void)profileId, false; }
    virtual void AddToFriends(const KR::Models::Player& player) { (void)player; }
    virtual void RemoveFromFriends(std::int32_t profileId) { (void)profileId; }
    // The friends' leaderboard rows (a JSON list), or null.
    virtual const Json* FriendsScoresData() const { return nullptr; }
};
