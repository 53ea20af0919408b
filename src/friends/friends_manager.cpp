#include "src/friends/friends_manager.h"

#include <array>
#include <string>
#include <utility>

#include "src/core/clock.h"
#include "src/core/upward_link.h"
#include "src/data/profile_info.h"
#include "src/data/profile_server.h"
#include "src/gui/pages/message_box.h"
#include "src/social/player.h"
#include "src/startup/localizer.h"

bool FriendsManager::CanShowAddToFriendsButton(std::int32_t profileId) {
    return profileId != ProfileInfo::profileId && !listedFriends.contains(profileId) &&
           !socialFriends.contains(profileId);
}

void FriendsManager::AddToFriends(const KR::Models::Player& player, std::function<void()> success) {
    const std::int32_t id = player.Id();
    const std::string nick = player.NickName();
    const auto answered = [id, nick, success = std::move(success)](const ProfileServer::Answer& /*answer*/, bool ok) {
        if (!ok) {
            MessageBox::Show(MessageBox::Type::Info, "Failed to add friend");
            return;
        }
        listedFriends.insert(id);
        if (success) success();
        const std::array parameters{nick, Clock::GetTimerString(static_cast<std::int64_t>(friendsUpdateInterval), true)};
        MessageBox::Show(MessageBox::Type::Info, Localizer::GetText("ChatSentRequestToAddAsFriend", parameters));
    };
    UpwardLink<ProfileServer>::Get().Post("/player/addFriend", {{"playerId", std::to_string(id)}}, answered);
}

bool FriendsManager::CanShowRemoveFromFriendsButton(std::int32_t profileId) {
    return profileId != ProfileInfo::profileId && listedFriends.contains(profileId) && !socialFriends.contains(profileId);
}

void FriendsManager::RemoveFromFriends(std::int32_t profileId, std::function<void()> success) {
    const auto answered = [profileId, success = std::move(success)](const ProfileServer::Answer& /*answer*/, bool ok) {
        if (!ok) {
            MessageBox::Show(MessageBox::Type::Info, "Failed to remove friend");
            return;
        }
        listedFriends.erase(profileId);
        if (success) success();
    };
    UpwardLink<ProfileServer>::Get().Post("/player/removeFriend", {{"playerId", std::to_string(profileId)}}, answered);
}

bool FriendsScoresLink::CanShowAddToFriendsButton(std::int32_t profileId) const {
    return FriendsManager::CanShowAddToFriendsButton(profileId);
}

bool FriendsScoresLink::CanShowRemoveFromFriendsButton(std::int32_t profileId) const {
    return FriendsManager::CanShowRemoveFromFriendsButton(profileId);
}

void FriendsScoresLink::AddToFriends(const KR::Models::Player& player) { FriendsManager::AddToFriends(player); }

void FriendsScoresLink::RemoveFromFriends(std::int32_t profileId) { FriendsManager::RemoveFromFriends(profileId); }

bool FriendsTableLink::CanShowAddToFriendsButton(std::int32_t profileId) const {
    return FriendsManager::CanShowAddToFriendsButton(profileId);
}

void FriendsTableLink::AddToFriends(std::int32_t profileId, const std::string& nickName) {
    KR::Models::Player player;
    player.SetId(profileId);
    player.SetNickName(nickName);
    FriendsManager::AddToFriends(player);
}
