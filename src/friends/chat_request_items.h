// The chat items that carry an answer: a clan join request the commander approves or rejects, a
// friend request the user accepts or declines, and the invitation to find a clan on the site.
// Each request item sends one request at a time: a second press while one is on its way does
// nothing. A settled request destroys its item, and the page forgets the request so that a later
// answer may list it again. Components of the item templates; main thread only.
#pragma once

#include "src/friends/chat_item.h"

class ChatItemRequestToJoinClan : public ChatItem {
public:
    // Set in the template.
    engine::Ref<ui::UIItem> applicantUiItem;
    engine::Ref<ui::UIItem> btnOkUiItem;
    engine::Ref<ui::UIItem> btnCancelUiItem;

    void Init(const KR::Models::RequestToJoinClan& shown);
    const KR::Models::RequestToJoinClan* Request() const { return request ? &*request : nullptr; }
    bool NetworkTransferInProgress() const { return networkTransferInProgress; }

    void OnApprove();
    void OnReject();
    void Awake() override;
    void OnDestroy() override;

private:
    void Answer(const char* path, const char* done, const char* failure);
    void OnApplicantClicked(ui::UIItem* item);

    std::optional<KR::Models::RequestToJoinClan> request;
    bool networkTransferInProgress = false;
};

class ChatItemRequestToAddAsFriend : public ChatItem {
public:
    // Set in the template.
    engine::Ref<ui::UIItem> senderUiItem;
    engine::Ref<ui::UIItem> btnOkUiItem;
    engine::Ref<ui::UIItem> btnCancelUiItem;

    void Init(const KR::Models::Player& sender);
    bool NetworkTransferInProgress() const { return networkTransferInProgress; }

    void OnAccept();
    void OnDecline();
    void Awake() override;
    void OnDestroy() override;

private:
    void Settled(const char* done);
    void OnSenderClicked(ui::UIItem* item);

    bool hasRequest = false;
    bool networkTransferInProgress = false;
};

class ChatItemJoinClanMessage : public ChatItem {
public:
    // Set in the template.
    engine::Ref<ui::UIItem> btnClansUiItem;

    void Awake() override;
    void OnDestroy() override;

private:
    static void OnClansClicked();
};
