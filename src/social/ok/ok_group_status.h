// OK's answer on a player's place in a group: these statuses make him a member; none reads as
// "UNKNOWN", not a member. Pure.
#pragma once

#include <string_view>

namespace OkGroupStatus {

inline bool IsMember(std::string_view status) {
    return status == "ACTIVE" || status == "BLOCKED" || status == "MODERATOR" || status == "ADMIN";
}

}  // namespace OkGroupStatus
