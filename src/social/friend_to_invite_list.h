// The VK friend invitation list: `FriendToInviteList` lays out one `FriendToInvite` row per friend
// who can be invited, made from the row template, and sets the scroll area's content length;
// a row shows the friend's avatar and name and sends the application invitation, claiming the
// invite fuel reward when it succeeds. Components of the page "VkFriendInvitation"; main thread.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/object_template.h"
#include "platform/engine/ref.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/scrollable_area.h"
#include "platform/ui/text_mesh.h"
#include "platform/ui/ui_item.h"
#include "platform/ui/ui_layout.h"
#include "src/social/avatar.h"
#include "src/social/vk/vk_user.h"

class FriendToInvite : public engine::Behaviour {
public:
    engine::Ref<ui::TextMesh> Name;
    engine::Ref<Avatar> avatar;
    engine::Ref<ui::UILayout> layout;
    engine::Ref<ui::BaseSprite> bgRenderer;
    // The row's invite button.
    engine::Ref<ui::UIItem> inviteButton;

    const Vkontakte::VkUser& Friend() const { return m_friend; }
    float ItemHeight() const;
    void Init(const Vkontakte::VkUser& user);
    // Sends the application invitation to the row's friend.
    void Invite();

    void Start() override;
    void OnDestroy() override;

private:
    static void OnInvited();
    static void OnInviteError(std::int32_t code);

    Vkontakte::VkUser m_friend;
};

class FriendToInviteList : public engine::Behaviour {
public:
    std::shared_ptr<engine::ObjectTemplate> FriendTemplate;
    engine::Ref<ui::ScrollableArea> ScrollableArea;
    float startOffset = 0.0f;
    float gap = 8.0f;

    const std::vector<engine::Ref<FriendToInvite>>& Rows() const { return list; }
    // Destroys every row.
    void Clear();
    void Add(const Vkontakte::VkUser& user);
    void Layout();

private:
    std::vector<engine::Ref<FriendToInvite>> list;
    float m_itemHeight = 0.0f;
};
