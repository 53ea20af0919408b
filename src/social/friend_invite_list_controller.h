// `FriendInviteListController`: the page "VkFriendInvitation"; the VK service fills its list before
// opening it, so its object is placed in every hangar scene. Its OK button clears the list and
// goes back. The first one made is the instance; main thread only.
#pragma once

#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/ui/ui_item.h"
#include "src/social/friend_to_invite_list.h"

class FriendInviteListController : public engine::Behaviour {
public:
    engine::Ref<FriendToInviteList> FriendsToInvite;
    engine::Ref<ui::UIItem> okButton;

    static FriendInviteListController* Instance() { return s_instance; }
    void Fill(const std::vector<Vkontakte::VkUser>& users);
    void OnOkClick();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    inline static FriendInviteListController* s_instance = nullptr;
};
