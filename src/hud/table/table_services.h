// What the battle windows ask of the subsystems above the battle interface, one small interface
// per owner, each installed through `UpwardLink` by its owner; the defaults mean "no such service":
// nobody can be befriended, nothing is posted. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "src/core/enum_names.h"
#include "src/data/price.h"

namespace engine {
class Texture2D;
}

// What the stat table's rows use of `FriendsManager`.
class TableFriends {
public:
    virtual ~TableFriends() = default;
    // True for another player who is neither a listed friend nor a social-network friend.
    virtual bool CanShowAddToFriendsButton(std::int32_t /*profileId*/) const { return false; }
    // Sends the request and shows its confirmation.
    virtual void AddToFriends(std::int32_t /*profileId*/, const std::string& /*nickName*/) {}
    // Seconds between two updates of the friend list.
    virtual float FriendsUpdateInterval() const { return 0.0f; }
};

// `SocialSettings.GetSocialService().Post`: the current social service's wall post.
class TableSocialPost {
public:
    virtual ~TableSocialPost() = default;
    virtual void Post(const std::string& /*text*/, std::shared_ptr<engine::Texture2D> /*picture*/) {}
};
