/*
 * Fills the invitation page's list in one pass and empties it again when the player leaves through
 * OK. `s_instance` is set in `Awake` and released in `OnDestroy`.
 */
#include "src/social/friend_invite_list_controller.h"

#include "platform/engine/component_registry.h"
#include "src/gui/pages/gui_pager.h"

KR_COMPONENT(FriendInviteListController, KR_FIELD(FriendsToInvite), KR_FIELD(okButton));

void FriendInviteListController::Awake() {
    if (s_instance == nullptr) s_instance = this;
}

void FriendInviteListController::Start() {
    if (okButton) okButton->OnClick.Add({this, &FriendInviteListController::OnOkClick});
}

void FriendInviteListController::OnDestroy() {
    if (okButton) okButton->OnClick.Remove({this, &FriendInviteListController::OnOkClick});
    // A second controller never took the slot, so its destruction must leave the first one
    // registered.
    if (s_instance == this) s_instance = nullptr;
}

void FriendInviteListController::Fill(const std::vector<Vkontakte::VkUser>& users) {
    if (!FriendsToInvite) return;
    FriendsToInvite->Clear();
    for (const Vkontakte::VkUser& user : users) FriendsToInvite->Add(user);
    // Runs once after the last `Add`, because row positions need the measured height.
    FriendsToInvite->Layout();
}

void FriendInviteListController::OnOkClick() {
    if (FriendsToInvite) FriendsToInvite->Clear();
    GUIPager::Back();
}
