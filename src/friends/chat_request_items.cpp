/*
 * Lets the user answer clan and friend requests inside the chat, and links to the clans page.
 * Either button sends one request to the server, and a flag on the item blocks further clicks
 * until the answer comes. Success shows a message box and destroys the item, whose teardown
 * removes the request from the page's list; failure clears the flag so that the user can try
 * again. The answer may arrive after the item is gone, so callbacks hold a reference that they
 * test before use. Click handlers are attached in `Awake` and removed in `OnDestroy`.
 */
#include "src/friends/chat_request_items.h"

#include <array>
#include <string>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/ui/ui_item.h"
#include "src/core/shown_name.h"
#include "src/core/upward_link.h"
#include "src/data/profile_server.h"
#include "src/friends/chat_page.h"
#include "src/friends/clans_manager.h"
#include "src/friends/friends_manager.h"
#include "src/gui/pages/message_box.h"
#include "src/startup/localizer.h"

KR_DERIVED_COMPONENT(ChatItemRequestToJoinClan, ChatItem, KR_FIELD(applicantUiItem), KR_FIELD(btnOkUiItem),
                     KR_FIELD(btnCancelUiItem));
KR_DERIVED_COMPONENT(ChatItemRequestToAddAsFriend, ChatItem, KR_FIELD(senderUiItem), KR_FIELD(btnOkUiItem),
                     KR_FIELD(btnCancelUiItem));
KR_DERIVED_COMPONENT(ChatItemJoinClanMessage, ChatItem, KR_FIELD(btnClansUiItem));

namespace {

using Clicked = engine::Delegate<void()>;

// The key's text takes the nick, passed through `ShownName`, as its single parameter.
void InfoWithNick(const char* key, const std::string& nick) {
    const std::array parameters{ShownName(nick)};
    MessageBox::Show(MessageBox::Type::Info, Localizer::GetText(key, parameters));
}

}  // namespace

void ChatItemRequestToJoinClan::Init(const KR::Models::RequestToJoinClan& shown) {
    // The copy is needed beyond this call: `Answer` sends its id, and `OnDestroy` uses it to find
    // the entry in the page's list.
    request = shown;
    ChatItem::Init(shown.Applicant());
}

void ChatItemRequestToJoinClan::OnApprove() {
    Answer("/player/approveClanRequest", "ChatApprovedRequestToJoinClan", "Can't approve request to join clan. Error: ");
}

void ChatItemRequestToJoinClan::OnReject() {
    Answer("/player/rejectClanRequest", "ChatRejectedRequestToJoinClan", "Can't reject request to join clan. Error: ");
}

// Shared by approval and rejection, which differ only in path and texts. `done` and `failure` are
// captured as bare pointers and used when the answer arrives, so they must outlive this call; both
// callers pass string literals.
void ChatItemRequestToJoinClan::Answer(const char* path, const char* done, const char* failure) {
    if (networkTransferInProgress || !request) return;
    networkTransferInProgress = true;
    engine::Ref<ChatItemRequestToJoinClan> self(this);
    const bool sent = UpwardLink<ProfileServer>::Get().Post(
        path, {{"requestId", std::to_string(request->Id())}},
        [self, done, failure, nick = request->Applicant().NickName()](const ProfileServer::Answer& answer, bool ok) {
            if (!ok) {
                // Only the redacted error goes to the log. The failure is logged whether or not
                // the item still exists.
                engine::Debug::LogError(failure + answer.redactedError);
                if (self) self->networkTransferInProgress = false;
                return;
            }
            InfoWithNick(done, nick);
            // The flag stays set on success, so the buttons remain blocked until the object is
            // gone.
            if (self) engine::Object::Destroy(self->gameObject());
        });
    // When `Post` reports that nothing was sent, the flag is released here, or the buttons would
    // stay dead.
    if (!sent) networkTransferInProgress = false;
}

void ChatItemRequestToJoinClan::OnApplicantClicked(ui::UIItem* item) { ShowContextMenu(item); }

void ChatItemRequestToJoinClan::Awake() {
    if (applicantUiItem) applicantUiItem->OnClickUIItem += engine::Delegate<void(ui::UIItem*)>(this, &ChatItemRequestToJoinClan::OnApplicantClicked);
    if (btnOkUiItem) btnOkUiItem->OnClick += Clicked(this, &ChatItemRequestToJoinClan::OnApprove);
    if (btnCancelUiItem) btnCancelUiItem->OnClick += Clicked(this, &ChatItemRequestToJoinClan::OnReject);
}

void ChatItemRequestToJoinClan::OnDestroy() {
    if (applicantUiItem) applicantUiItem->OnClickUIItem -= engine::Delegate<void(ui::UIItem*)>(this, &ChatItemRequestToJoinClan::OnApplicantClicked);
    if (btnOkUiItem) btnOkUiItem->OnClick -= Clicked(this, &ChatItemRequestToJoinClan::OnApprove);
    if (btnCancelUiItem) btnCancelUiItem->OnClick -= Clicked(this, &ChatItemRequestToJoinClan::OnReject);
    // Requests compare equal by id alone, so the stored entry matches even if its other fields
    // differ. The page pointer is null when the page itself dropped the item, and its list is then
    // left alone.
    if (parentChatPage != nullptr && request) std::erase(parentChatPage->clanRequests, *request);
    ChatItem::OnDestroy();
}

void ChatItemRequestToAddAsFriend::Init(const KR::Models::Player& sender) {
    // Tells a filled item from a bare template, whose `player` holds no sender; the buttons and
    // the teardown check it.
    hasRequest = true;
    ChatItem::Init(sender);
}

void ChatItemRequestToAddAsFriend::OnAccept() {
    if (networkTransferInProgress || !hasRequest) return;
    networkTransferInProgress = true;
    engine::Ref<ChatItemRequestToAddAsFriend> self(this);
    // Both callbacks do nothing once the item is gone, so unlike the clan answer no message box
    // appears then.
    FriendsManager::AcceptFriendshipRequest(
        player.Id(), [self] { if (self) self->Settled("ChatAcceptedRequestToAddAsFriend"); },
        [self] { if (self) self->networkTransferInProgress = false; });
}

void ChatItemRequestToAddAsFriend::OnDecline() {
    if (networkTransferInProgress || !hasRequest) return;
    networkTransferInProgress = true;
    engine::Ref<ChatItemRequestToAddAsFriend> self(this);
    FriendsManager::DeclineFriendshipRequest(
        player.Id(), [self] { if (self) self->Settled("ChatDeclinedRequestToAddAsFriend"); },
        [self] { if (self) self->networkTransferInProgress = false; });
}

// Common end of accepting and declining, reached only while the item still exists, because it
// reads the nick from `player`.
void ChatItemRequestToAddAsFriend::Settled(const char* done) {
    InfoWithNick(done, player.NickName());
    networkTransferInProgress = false;
    engine::Object::Destroy(gameObject());
}

void ChatItemRequestToAddAsFriend::OnSenderClicked(ui::UIItem* item) { ShowContextMenu(item); }

void ChatItemRequestToAddAsFriend::Awake() {
    if (senderUiItem) senderUiItem->OnClickUIItem += engine::Delegate<void(ui::UIItem*)>(this, &ChatItemRequestToAddAsFriend::OnSenderClicked);
    if (btnOkUiItem) btnOkUiItem->OnClick += Clicked(this, &ChatItemRequestToAddAsFriend::OnAccept);
    if (btnCancelUiItem) btnCancelUiItem->OnClick += Clicked(this, &ChatItemRequestToAddAsFriend::OnDecline);
}

void ChatItemRequestToAddAsFriend::OnDestroy() {
    if (senderUiItem) senderUiItem->OnClickUIItem -= engine::Delegate<void(ui::UIItem*)>(this, &ChatItemRequestToAddAsFriend::OnSenderClicked);
    if (btnOkUiItem) btnOkUiItem->OnClick -= Clicked(this, &ChatItemRequestToAddAsFriend::OnAccept);
    if (btnCancelUiItem) btnCancelUiItem->OnClick -= Clicked(this, &ChatItemRequestToAddAsFriend::OnDecline);
    // This list holds player ids, not request ids, so the sender's id is the key to remove. As
    // with clan requests, an item already cut off from its page leaves the list untouched.
    if (parentChatPage != nullptr && hasRequest) std::erase(parentChatPage->friendRequests, player.Id());
    ChatItem::OnDestroy();
}

void ChatItemJoinClanMessage::Awake() {
    // The delegate is bound to a function without an object, since opening the page needs nothing
    // from the item. The removal in `OnDestroy` must name the same function.
    if (btnClansUiItem) btnClansUiItem->OnClick += Clicked(&ChatItemJoinClanMessage::OnClansClicked);
}

void ChatItemJoinClanMessage::OnDestroy() {
    if (btnClansUiItem) btnClansUiItem->OnClick -= Clicked(&ChatItemJoinClanMessage::OnClansClicked);
    ChatItem::OnDestroy();
}

void ChatItemJoinClanMessage::OnClansClicked() {
    // Does nothing while there is no clans manager.
    if (ClansManager* clans = ClansManager::Instance()) clans->OpenClansWebPage();
}
