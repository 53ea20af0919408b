/*
 * Builds, places and destroys the rows of invitable friends. A caller runs `Clear`, then `Add` per
 * friend, then `Layout`: `Add` only creates a row at the origin, and `Layout` spreads the rows and
 * sizes the scroll area. A click on a row sends the request for its stored friend, and the answer
 * goes to static handlers.
 */
#include "src/social/friend_to_invite_list.h"

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/instantiate.h"
#include "src/core/shown_name.h"
#include "src/gui/pages/message_box.h"
#include "src/social/invite_reward.h"
#include "src/social/vk/vk_sdk.h"
#include "src/startup/localizer.h"

KR_COMPONENT(FriendToInvite, KR_FIELD(Name), KR_FIELD(avatar), KR_FIELD(layout), KR_FIELD(bgRenderer),
             KR_FIELD(inviteButton));
KR_COMPONENT(FriendToInviteList, KR_FIELD(FriendTemplate), KR_FIELD(ScrollableArea), KR_FIELD(startOffset), KR_FIELD(gap));

namespace {

// VK's codes for an invitation the user does not allow and for too many invitations.
constexpr std::int32_t kInviteDisallowed = 15;
constexpr std::int32_t kFloodControl = 9;

}  // namespace

// Prefers the layout's bounds, then the background's; 0 means there was nothing to measure.
float FriendToInvite::ItemHeight() const {
    if (layout) return layout->GetMaxBounds().y - layout->GetMinBounds().y;
    if (bgRenderer) return bgRenderer->GetBounds().size().y;
    return 0.0f;
}

void FriendToInvite::Start() {
    if (inviteButton) inviteButton->OnClick.Add({this, &FriendToInvite::Invite});
}

void FriendToInvite::OnDestroy() {
    if (inviteButton) inviteButton->OnClick.Remove({this, &FriendToInvite::Invite});
}

void FriendToInvite::Init(const Vkontakte::VkUser& user) {
    // Kept as a copy, since `Invite` needs the id long after the caller's list may be gone.
    m_friend = user;
    if (avatar) {
        avatar->Init(KR::Models::Player(SocialPlatform::Vkontakte, user.Id));
        avatar->DownloadAvatar(0.0f, {});
    }
    if (Name) Name->SetText(ShownName(fmt::format("{0} {1}", user.FirstName, user.LastName)));
}

// Both callbacks are static, so an answer that comes after `Clear` has destroyed the row touches
// no dead object.
void FriendToInvite::Invite() { Vkontakte::VKSdk::SendRequest(m_friend.Id, &FriendToInvite::OnInvited, &FriendToInvite::OnInviteError); }

void FriendToInvite::OnInvited() { InviteReward::Claim(AnalyticsEnums::Action::GotViaVKAndroidInvitation); }

// Codes other than 15 and 9 show no message.
void FriendToInvite::OnInviteError(std::int32_t code) {
    if (code == kInviteDisallowed) MessageBox::Show(MessageBox::Type::Info, Localizer::GetText("vkInviteDisallowed"));
    if (code == kFloodControl) MessageBox::Show(MessageBox::Type::Info, Localizer::GetText("vkFloodControl"));
}

void FriendToInviteList::Clear() {
    for (const auto& row : list) {
        if (row) engine::Object::DestroyImmediate(row->gameObject());
    }
    list.clear();
}

void FriendToInviteList::Add(const Vkontakte::VkUser& user) {
    if (FriendTemplate == nullptr) return;
    engine::GameObject* made = engine::Instantiate(*FriendTemplate, transform());
    made->transform()->SetLocalPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
    made->transform()->SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
    FriendToInvite* row = made->GetComponent<FriendToInvite>();
    if (row == nullptr) return;
    list.emplace_back(row);
    row->Init(user);
    // Zero means not measured yet. The first row with a height sets it for all rows, and `Clear`
    // keeps it.
    if (m_itemHeight == 0.0f) m_itemHeight = row->ItemHeight();
}

void FriendToInviteList::Layout() {
    const float step = m_itemHeight + gap;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // With startOffset 10, height 92 and gap 8 the step is 100: three rows sit at -10, -110
        // and -210, and the content length is 310, including the gap after the last row.
        if (list[i]) list[i]->transform()->SetLocalPosition(engine::Vector3(0.0f, -startOffset - step * static_cast<float>(i), 0.0f));
    }
    if (ScrollableArea) ScrollableArea->SetContentLength(startOffset + step * static_cast<float>(list.size()));
}
