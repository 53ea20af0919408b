/*
 * Turns a player or a chat message into a visible row of a chat page. The factory makes the object
 * from a template, injects it and adds it to the page, and an Init call then fills it. Nick and
 * message text pass through `ChatDisplayText`, which makes them valid UTF-8 and limits their
 * length. The `player` stored by `ChatItem::Init` is what later clicks act on, either for the
 * context menu or to open a friend's chat. Click handlers are hooked in Awake and unhooked in
 * OnDestroy.
 */
#include "src/friends/chat_item.h"

#include <algorithm>
#include <span>

#include "platform/di/context.h"
#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/object_template.h"
#include "platform/ui/ui_item.h"
#include "platform/ui/ui_layout.h"
#include "src/core/utf8.h"
#include "src/data/game_titles.h"
#include "src/data/profile_info.h"
#include "src/friends/chat_controller.h"
#include "src/friends/chat_menu_behaviour.h"
#include "src/friends/chat_page.h"

KR_RECORD(ChatItemMessage::Decoration, KR_FIELD(NickColor), KR_FIELD(MessageColor));
KR_COMPONENT(ChatItem, KR_FIELD(nameLabel), KR_FIELD(lblUserLevel), KR_FIELD(avatar), KR_FIELD(maxNickMeshXBound), KR_FIELD(height));
KR_DERIVED_COMPONENT(ChatItemMessage, ChatItem, KR_FIELD(ownMessage), KR_FIELD(moderatorMessage),
                     KR_FIELD(objectsActivatedForMe), KR_FIELD(objectsActivatedForOther),
                     KR_FIELD(objectsActivatedForModerator), KR_FIELD(levelFrame), KR_FIELD(avatarFrame),
                     KR_FIELD(senderUiItem), KR_FIELD(messageLabel));
KR_DERIVED_COMPONENT(ChatItemMessageFriendsPage, ChatItemMessage, KR_FIELD(friendLastMessageUiItem));

namespace {

// The start of a UTF-8 sequence, not a continuation byte.
bool StartsCodePoint(char byte) { return (static_cast<unsigned char>(byte) & 0xC0u) != 0x80u; }

// Shows an outside text literally.
void ShowPlain(ui::TextMesh* label, std::string_view text) {
    if (label == nullptr) return;
    label->SetInlineStyling(false);
    label->SetText(text);
}

}  // namespace

// `limit` counts code points, not bytes. Sanitizing comes first, so the count and the cut work on
// well-formed sequences.
std::string ChatDisplayText(std::string_view text, std::size_t limit) {
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    std::string safe = Utf8::Sanitize(bytes);
    std::size_t points = 0;
    for (std::size_t i = 0; i < safe.size(); ++i) {
        if (!StartsCodePoint(safe[i])) continue;
        // Compares before it increments, so the cut falls at the start of the first code point
        // past the limit. With limit 2, "aéb" (4 bytes) reaches 'b' at i = 3 with points = 2 and
        // is cut to 3 bytes, "aé"; limit 0 gives an empty text.
        if (points++ == limit) {
            safe.resize(i);
            break;
        }
    }
    return safe;
}

// Returns null, after logging an error, when the template is missing or yields no chat item, so
// callers must check the result.
ChatItem* ChatItem::Factory::Create(ChatPage& page, const engine::ObjectTemplate* prefab, std::size_t limit) {
    if (prefab == nullptr) {
        engine::Debug::LogError("The chat item template is missing");
        return nullptr;
    }
    engine::GameObject* object = engine::Instantiate(*prefab, page.Object() != nullptr ? page.Object()->transform() : nullptr);
    ChatItem* item = object != nullptr ? object->GetComponent<ChatItem>() : nullptr;
    if (item == nullptr) {
        engine::Debug::LogError("The chat item template " + prefab->origin() + " makes no chat item");
        // The object already exists in the scene here; without this it would stay behind with no
        // item to manage it.
        if (object != nullptr) engine::Object::Destroy(object);
        return nullptr;
    }
    m_context->InjectGameObject(*object);
    page.Add(*item, limit);
    return item;
}

// An empty nick leaves the label's text as it was, while the avatar and level are still updated.
void ChatItem::Init(const KR::Models::Player& shown) {
    player = shown;
    if (ui::TextMesh* label = nameLabel.Get(); label != nullptr && !shown.NickName().empty()) {
        // Set before the loop below measures, so the width is estimated in the same mode in which
        // `ShowPlain` shows the nick.
        label->SetInlineStyling(false);
        std::string nick = ChatDisplayText(shown.NickName(), kChatMessageLength);
        while (!nick.empty() && label->GetEstimatedMeshBoundsForString(nick).size().x > static_cast<float>(maxNickMeshXBound)) {
            // One whole code point off the end.
            while (!nick.empty() && !StartsCodePoint(nick.back())) nick.pop_back();
            // The inner loop has stopped at a lead or ASCII byte, which goes here: for a final "é"
            // (C3 A9) it drops A9 and this line drops C3. The check matters because pop_back on an
            // empty string is undefined.
            if (!nick.empty()) nick.pop_back();
        }
        ShowPlain(label, nick);
    }
    if (Avatar* picture = avatar.Get()) {
        picture->Init(shown);
        picture->DownloadAvatar(2.0f, {});
    }
    if (ui::TextMesh* level = lblUserLevel.Get()) {
        // The level shown stays within 1 to 50: a computed 0 shows as 1, and 53 as 50.
        level->SetText(std::to_string(std::clamp(ProfileInfo::LevelForExperience(shown.Score()), 1, 50)));
    }
}

void ChatItem::OnDestroy() {
    if (parentChatPage != nullptr) parentChatPage->Remove(*this);
}

void ChatItem::ShowContextMenu(ui::UIItem* clicked) {
    if (ChatMenuBehaviour* menu = ChatMenuBehaviour::Instance()) menu->ShowContextMenu(clicked, GetComponent<ui::UILayout>(), player);
}

ChatItemMessage& ChatItemMessage::Init(const KR::Models::Message& message) {
    ChatItem::Init(message.Sender());
    const bool isPlayer = IsPlayer(message.Sender().Id());
    SetColorsLabels(message, isPlayer, IsPlayerMentioned(message.Content()));
    // These titles frame the picture and the level in the sender's colour.
    if (GameTitles::IsGame(Game::Yorvath | Game::Corvell | Game::Vyndral)) {
        // Must run after `SetColorsLabels`, because the third case copies the colour the name
        // label has by then. If another player mentions the user, for example, that is already
        // `ownMessage.NickColor`.
        const engine::Color frame = isPlayer               ? ownMessage.NickColor
                                    : message.IsModerator() ? moderatorMessage.NickColor
                                    : nameLabel             ? nameLabel->color()
                                                            : ownMessage.NickColor;
        for (ui::BaseSprite* sprite : {avatarFrame.Get(), levelFrame.Get()}) {
            if (sprite != nullptr) sprite->SetColor(frame);
        }
    }
    return ObjectsActivated(isPlayer, message);
}

// Colours are only set for the special cases; an ordinary message keeps the colours its labels
// already have. A mention of the user colours the message like one of the user's own.
ChatItemMessage& ChatItemMessage::SetColorsLabels(const KR::Models::Message& message, bool isPlayer, bool isPlayerMentioned) {
    if (ui::TextMesh* label = nameLabel.Get(); label != nullptr && !message.Sender().NickName().empty()) {
        if (message.IsModerator()) {
            label->SetColor(moderatorMessage.NickColor);
        } else if (isPlayer || isPlayerMentioned) {
            label->SetColor(ownMessage.NickColor);
        }
    }
    if (ui::TextMesh* label = messageLabel.Get(); label != nullptr && !message.Content().empty()) {
        ShowPlain(label, ChatDisplayText(message.Content(), kChatMessageLength));
        if (isPlayer || isPlayerMentioned) label->SetColor(ownMessage.MessageColor);
    }
    return *this;
}

ChatItemMessage& ChatItemMessage::ObjectsActivated(bool isPlayer, const KR::Models::Message& message) {
    // All groups go off before one goes on, so an object assigned to several groups still ends up
    // active when its group is chosen.
    for (engine::GameObject* group : {objectsActivatedForMe.Get(), objectsActivatedForOther.Get(), objectsActivatedForModerator.Get()}) {
        if (group != nullptr) group->SetActive(false);
    }
    engine::GameObject* shown = isPlayer ? objectsActivatedForMe.Get()
                                : message.IsModerator() ? objectsActivatedForModerator.Get()
                                                        : objectsActivatedForOther.Get();
    if (shown != nullptr) shown->SetActive(true);
    return *this;
}

bool ChatItemMessage::IsPlayer(std::int32_t playerId) { return playerId == ProfileInfo::profileId; }

bool ChatItemMessage::IsPlayerMentioned(std::string_view content) {
    const std::string& nick = ProfileInfo::PlayerName();
    // The search is case-sensitive. The empty check is needed because finding an empty string
    // succeeds at position 0, which would make every message count as a mention.
    return !nick.empty() && content.find(nick) != std::string_view::npos;
}

void ChatItemMessage::Awake() {
    if (senderUiItem) senderUiItem->OnClickUIItem += engine::Delegate<void(ui::UIItem*)>(this, &ChatItemMessage::OnSenderClicked);
}

void ChatItemMessage::OnDestroy() {
    // Mirrors Awake: the same object and method are named, so the click event keeps no delegate to
    // a destroyed item. The base call then takes the item off its page.
    if (senderUiItem) senderUiItem->OnClickUIItem -= engine::Delegate<void(ui::UIItem*)>(this, &ChatItemMessage::OnSenderClicked);
    ChatItem::OnDestroy();
}

void ChatItemMessage::OnSenderClicked(ui::UIItem* item) { ShowContextMenu(item); }

void ChatItemMessageFriendsPage::Awake() {
    // The base call keeps the sender's click working beside the click on the last message;
    // OnDestroy undoes the two in reverse order.
    ChatItemMessage::Awake();
    if (friendLastMessageUiItem) friendLastMessageUiItem->OnClick += engine::Delegate<void()>(this, &ChatItemMessageFriendsPage::OnClicked);
}

void ChatItemMessageFriendsPage::OnDestroy() {
    if (friendLastMessageUiItem) friendLastMessageUiItem->OnClick -= engine::Delegate<void()>(this, &ChatItemMessageFriendsPage::OnClicked);
    ChatItemMessage::OnDestroy();
}

void ChatItemMessageFriendsPage::OnClicked() {
    if (ChatController* chat = ChatController::Instance()) chat->OpenChatWithFriend(player);
}
