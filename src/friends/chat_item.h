// `ChatItem` and `ChatItemMessage`: an entry of a chat page and the message kind of it. The base
// shows a player's nickname, cut to fit, his picture and his level; the message kind adds the text
// and the colours, frames and groups that tell the user's own, a moderator's and another player's
// message apart.
// Other players' nicknames and texts are shown as plain text: their labels keep colour codes
// literal, invalid UTF-8 becomes U+FFFD and a text stops at the input's own bound. Components of
// the item templates, made by `ChatItem::Factory` under a page; main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/text_mesh.h"
#include "src/friends/chat_models.h"
#include "src/social/avatar.h"

namespace di {
class Context;
}
namespace engine {
class ObjectTemplate;
}
namespace ui {
class UIItem;
}
class ChatPage;

// The most characters a message may have, the input's own bound.
inline constexpr std::size_t kChatMessageLength = 150;

// `text` made safe to show: valid UTF-8, at most `limit` code points.
std::string ChatDisplayText(std::string_view text, std::size_t limit);

class ChatItem : public engine::Behaviour {
public:
    class Factory {
    public:
        explicit Factory(di::Context& context) : m_context(&context) {}
        // A new item of the template at the newest end of `page`, which keeps at most `limit`
        // items; null, with an error line, for a missing template or one that makes no item.
        ChatItem* Create(ChatPage& page, const engine::ObjectTemplate* prefab, std::size_t limit);

    private:
        di::Context* m_context;
    };

    // Set in the template.
    engine::Ref<ui::TextMesh> nameLabel;
    engine::Ref<ui::TextMesh> lblUserLevel;
    engine::Ref<Avatar> avatar;
    std::int32_t maxNickMeshXBound = 313;
    float height = 60.0f;

    KR::Models::Player player;
    ChatPage* parentChatPage = nullptr;

    // Shows the player's nickname, cut until it fits, his picture and his level (1 to 50).
    void Init(const KR::Models::Player& shown);
    // The item's page forgets it.
    void OnDestroy() override;

protected:
    // Opens the chat's player menu for this item's player.
    void ShowContextMenu(ui::UIItem* clicked);
};

class ChatItemMessage : public ChatItem {
public:
    struct Decoration {
        engine::Color NickColor{255.0f / 255.0f, 212.0f / 255.0f, 163.0f / 255.0f, 1.0f};
        engine::Color MessageColor{255.0f / 255.0f, 212.0f / 255.0f, 163.0f / 255.0f, 1.0f};
    };

    // Set in the template.
    Decoration ownMessage;
    Decoration moderatorMessage;
    engine::Ref<engine::GameObject> objectsActivatedForMe;
    engine::Ref<engine::GameObject> objectsActivatedForOther;
    engine::Ref<engine::GameObject> objectsActivatedForModerator;
    engine::Ref<ui::BaseSprite> levelFrame;
    engine::Ref<ui::BaseSprite> avatarFrame;
    engine::Ref<ui::UIItem> senderUiItem;
    engine::Ref<ui::TextMesh> messageLabel;

    ChatItemMessage& Init(const KR::Models::Message& message);
    ChatItemMessage& SetColorsLabels(const KR::Models::Message& message, bool isPlayer, bool isPlayerMentioned);
    ChatItemMessage& ObjectsActivated(bool isPlayer, const KR::Models::Message& message);
    static bool IsPlayer(std::int32_t playerId);
    static bool IsPlayerMentioned(std::string_view content);

    void Awake() override;
    void OnDestroy() override;

private:
    void OnSenderClicked(ui::UIItem* item);
};

// An entry of the friends overview: a click opens the conversation with its sender.
class ChatItemMessageFriendsPage : public ChatItemMessage {
public:
    engine::Ref<ui::UIItem> friendLastMessageUiItem;

    void Awake() override;
    void OnDestroy() override;

private:
    void OnClicked();
};
