/*
 * Runs the menu that opens on a player in the chat: it picks the entries that apply, places the
 * menu inside the scroll area and carries out the chosen action. `Awake` ties entries to handlers
 * by object name, and `ShowContextMenu` stores the player those handlers later act on. Ban,
 * complaint and blacklist share one course: `Ask` shows a question, a Yes posts the request
 * through `PostAbout`, and a success shows an info box. Both the answer to the box and the
 * server's reply come later, so the callbacks hold values or a checked reference to the menu.
 */
#include "src/friends/chat_menu_behaviour.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/ui/scrollable_area.h"
#include "platform/ui/sliced_sprite.h"
#include "platform/ui/text_mesh.h"
#include "platform/ui/ui_item.h"
#include "platform/ui/ui_layout.h"
#include "src/core/clock.h"
#include "src/core/dispatcher.h"
#include "src/core/shown_name.h"
#include "src/core/upward_link.h"
#include "src/data/game_settings.h"
#include "src/data/game_titles.h"
#include "src/data/profile_info.h"
#include "src/data/profile_server.h"
#include "src/friends/chat_controller.h"
#include "src/friends/friends_manager.h"
#include "src/gui/pages/message_box.h"
#include "src/gui/widgets/context_menu_entry.h"
#include "src/hangar/pages/player_info.h"
#include "src/startup/localizer.h"

KR_DERIVED_COMPONENT(ChatMenuBehaviour, MenuBehaviour, KR_FIELD(chatScrollArea));

namespace {

constexpr int kChatMenuBehaviourEventPriority = 3;

using Privileges = ProfileInfo::PlayerPrivileges;

// Read anew at each call, so the menu entry and the message after a ban each show the setting of
// that moment.
std::string BanTime() { return Clock::GetTimerString(GameSettings::chatModeratorAvailableBanTime, true); }

void Info(const char* key, std::span<const std::string> parameters) {
    MessageBox::Show(MessageBox::Type::Info, Localizer::GetText(key, parameters));
}

// Posts a moderation request about `playerId`; only a success goes on.
void PostAbout(const char* path, std::int32_t playerId, std::function<void()> success) {
    UpwardLink<ProfileServer>::Get().Post(path, {{"playerId", std::to_string(playerId)}},
                                          [success = std::move(success)](const ProfileServer::Answer&, bool ok) {
                                              if (ok) success();
                                          });
}

// Downwards the background hangs from its upper left corner; upwards its height scale turns
// negative and it hangs from its lower left one. The width scale stays.
void FlipBackground(ui::SlicedSprite& background, bool upwards) {
    const engine::Vector3 scale = background.scale();
    // Taking the absolute height makes the call repeatable: a scale of 1.5 becomes -1.5 upwards,
    // stays -1.5 if flipped upwards again and returns to 1.5 downwards.
    const float height = std::abs(scale.y);
    background.anchor = upwards ? ui::Anchor::LowerLeft : ui::Anchor::UpperLeft;
    background.SetScale(engine::Vector3(scale.x, upwards ? -height : height, scale.z));
}

// The background's lowest and highest world y.
std::pair<float, float> WorldEdges(const ui::SlicedSprite& background) {
    const engine::Bounds local = background.GetBounds();
    const float first = background.transform()->TransformPoint(local.min()).y;
    const float second = background.transform()->TransformPoint(local.max()).y;
    return {std::min(first, second), std::max(first, second)};
}

}  // namespace

void ChatMenuBehaviour::Awake() {
    MenuBehaviour::Awake();
    s_instance = this;
    if (contextMenu) {
        // The keys are the names of the entries' game objects and must match the menu's template.
        // An entry with another name gets no handler here, without any error.
        const std::pair<const char*, void (ChatMenuBehaviour::*)()> handlers[] = {
            {"AddToFriends", &ChatMenuBehaviour::OnAddToFriends},   {"RemoveFromFriends", &ChatMenuBehaviour::OnRemoveFromFriends},
            {"ChatComplaint", &ChatMenuBehaviour::ChatComplainQuestion}, {"ChatBan", &ChatMenuBehaviour::ChatBanQuestion},
            {"Blacklist", &ChatMenuBehaviour::OnChatBlacklist},      {"PlayerInfo", &ChatMenuBehaviour::ShowPlayerInfo},
            {"WriteTo", &ChatMenuBehaviour::SendChatMessage}};
        for (const engine::Ref<ContextMenuEntry>& entry : contextMenu->menuItems) {
            if (!entry || entry->UiItem() == nullptr) continue;
            const auto handler = std::ranges::find(handlers, entry->gameObject()->name(),
                                                   [](const auto& pair) { return std::string_view(pair.first); });
            if (handler != std::end(handlers)) entry->UiItem()->OnClick += engine::Delegate<void()>(this, handler->second);
        }
    }
    SetBanLabel();
    if (ui::ScrollableArea* area = chatScrollArea.Get()) {
        // May stay empty if the area has no layout; `SetContextMenuPosition` then places the menu
        // without fitting it into the area.
        chatScrollAreaUILayout = area->GetComponent<ui::UILayout>();
        area->OnScroll.Add({this, &ChatMenuBehaviour::OnChatScroll});
    }
    // The ban label contains a translated text with the ban time filled in, so it is built again
    // when the language changes.
    Dispatcher::Subscribe(EventId::OnLanguageChange, {this, &ChatMenuBehaviour::SetBanLabel}, kChatMenuBehaviourEventPriority);
}

void ChatMenuBehaviour::OnDestroy() {
    // The scroll area may be gone before the menu, hence the check before the handler is removed.
    if (ui::ScrollableArea* area = chatScrollArea.Get()) area->OnScroll.Remove({this, &ChatMenuBehaviour::OnChatScroll});
    Dispatcher::Unsubscribe(EventId::OnLanguageChange, {this, &ChatMenuBehaviour::SetBanLabel});
    if (s_instance == this) s_instance = nullptr;
}

// Finds the entry by the same object name that `Awake` uses for its handler, and does nothing if
// there is no such entry or it has no label.
void ChatMenuBehaviour::SetBanLabel(EventId, EventInfo*) {
    if (!contextMenu) return;
    for (const engine::Ref<ContextMenuEntry>& entry : contextMenu->menuItems) {
        if (!entry || entry->gameObject()->name() != "ChatBan" || entry->Label() == nullptr) continue;
        const std::array parameters{BanTime()};
        entry->Label()->SetText(Localizer::GetText("lblChatBan", parameters));
    }
}

// The player is stored first because `SetUpSpecialButtons` and the entry handlers read
// `chatPlayer`. The entries are switched before the base class shows the menu, so it opens with
// the right set.
void ChatMenuBehaviour::ShowContextMenu(ui::UIItem* item, ui::UILayout* layout, const KR::Models::Player& player) {
    chatPlayer = player;
    Switch("AddToFriends", FriendsManager::CanShowAddToFriendsButton(player.Id()));
    Switch("RemoveFromFriends", FriendsManager::CanShowRemoveFromFriendsButton(player.Id()));
    SetUpSpecialButtons();
    MenuBehaviour::ShowContextMenu(item, layout);
}

void ChatMenuBehaviour::Switch(const char* entry, bool shown) {
    if (!contextMenu) return;
    if (shown) {
        contextMenu->ShowMenuItem(entry);
    } else {
        contextMenu->HideMenuItem(entry);
    }
}

void ChatMenuBehaviour::SetUpSpecialButtons() {
    const ChatController* chat = ChatController::Instance();
    if (chat != nullptr && chat->CurrentRoom() == ChatRoomKind::Clan) {
        Switch("ChatBan", false);
        Switch("ChatComplaint", false);
    }
    const bool other = chatPlayer.Id() != ProfileInfo::profileId;
    // The minimum level itself is enough: with a minimum of 5, a user of level 5 may complain and
    // one of level 4 may not.
    const bool mayComplain = GameSettings::chatIsComplaintsEnabled && ProfileInfo::Level() >= GameSettings::chatMinComplainLevel;
    switch (static_cast<Privileges>(ProfileInfo::PlayerPrivilege())) {
        case Privileges::None:
            // An ordinary user may complain about others only, and never sees the ban entry.
            Switch("ChatComplaint", other && mayComplain);
            Switch("ChatBan", false);
            break;
        case Privileges::Moderator:
            // A moderator's own messages offer neither a ban nor a complaint.
            if (!other) {
                Switch("ChatComplaint", false);
                Switch("ChatBan", false);
                break;
            }
            Switch("ChatBan", true);
            if (mayComplain) Switch("ChatComplaint", true);
            break;
        case Privileges::Administrator:
            break;
    }
    // Hidden for the user himself and for players already in `blacklistedPlayerIds`, which
    // `ChatBlacklist` extends after a successful request.
    Switch("Blacklist", other && std::ranges::find(blacklistedPlayerIds, chatPlayer.Id()) == blacklistedPlayerIds.end());
}

// The distance from the item's upper corner to the menu, per game. A combined mask covers several
// games with one offset, and the first match wins.
engine::Vector2 ChatMenuBehaviour::MenuOffset(float itemHeight) {
    if (GameTitles::IsGame(Game::Quibbit)) return {140.0f, -14.0f};
    if (GameTitles::IsGame(Game::Yorvath | Game::Corvell | Game::Vyndral)) return {146.0f, 0.0f};
    if (GameTitles::IsGame(Game::Gorvint | Game::Lokmara | Game::Ugrastan)) return {55.0f, 0.0f};
    if (GameTitles::IsGame(Game::Zundrak)) return {113.0f, 0.0f};
    if (GameTitles::IsGame(Game::Polvane | Game::Dolquay)) return {128.0f, 0.0f};
    // A game without an entry above is logged and gets a fallback below the item: with a height of
    // 40 and a spacing of 10 the menu goes down by 50. Without a chat window the spacing counts as
    // 0.
    engine::Debug::LogError("ChatMenuBehaviour. Add Project Offset");
    const ChatController* chat = ChatController::Instance();
    const float spacing = chat != nullptr ? static_cast<float>(chat->spacingBetweenMessages) : 0.0f;
    return {55.0f, -itemHeight - spacing};
}

void ChatMenuBehaviour::SetContextMenuPosition(ui::UIItem* item, ui::UILayout* layout) {
    if (contextMenu && item != nullptr) {
        // Without a layout the menu starts from the item's own position and the item's height
        // counts as 0.
        engine::Vector3 corner = item->transform()->position();
        float itemHeight = 0.0f;
        if (layout != nullptr) {
            // The layout's maximum is its upper right corner; the height is the distance in world
            // units from there down to its minimum.
            corner = layout->transform()->TransformPoint(layout->GetMaxBounds());
            itemHeight = corner.y - layout->transform()->TransformPoint(layout->GetMinBounds()).y;
        }
        const engine::Vector2 offset = MenuOffset(itemHeight);
        engine::Transform* menu = contextMenu->transform();
        const float depth = menu->position().z;
        const float x = corner.x + offset.x;
        float y = corner.y + offset.y;
        // The menu is moved before its background is measured, since the edges compared below are
        // world positions.
        menu->SetPosition(engine::Vector3(x, y, depth));
        if (ui::SlicedSprite* background = sprBgRenderer.Get()) {
            // Undoes a flip left from an earlier opening, so the check for room below starts from
            // the downward form.
            FlipBackground(*background, false);
            if (const ui::UILayout* area = chatScrollAreaUILayout.Get()) {
                const float areaBottom = area->transform()->TransformPoint(area->GetMinBounds()).y;
                const float areaTop = area->transform()->TransformPoint(area->GetMaxBounds()).y;
                // Too little room below: the menu opens upwards from the item instead.
                if (WorldEdges(*background).first < areaBottom) {
                    FlipBackground(*background, true);
                    // The flipped background measures its height negative, so the product lifts the menu.
                    const float height = background->transform()->TransformPoint(background->GetBounds().max()).y -
                                         background->transform()->TransformPoint(background->GetBounds().min()).y;
                    // `y` already holds one `offset.y`, so taking off two mirrors the offset, and
                    // taking off the item's height moves the start from its upper to its lower
                    // edge. With a height of -200, a scale of -1, `y` at 100, no offset and an
                    // item height of 40, the result is 200 + 100 - 40 = 260.
                    y = height * background->scale().y + y - (2.0f * offset.y + itemHeight);
                    // Moved again so that the check against the area's top sees the flipped menu
                    // where it will stand.
                    menu->SetPosition(engine::Vector3(x, y, depth));
                }
                // Applies in both directions: a menu reaching past the top gets the area's top as
                // its y, which the move below applies.
                if (WorldEdges(*background).second > areaTop) y = areaTop;
            }
        }
        menu->SetPosition(engine::Vector3(x, y, depth));
    }
    MenuBehaviour::SetContextMenuPosition(item, layout);
    if (contextMenu) {
        // Done after the base class has run, so the local depth ends at 0 whatever came before; x
        // and y are kept.
        const engine::Vector3 local = contextMenu->transform()->localPosition();
        contextMenu->transform()->SetLocalPosition(engine::Vector3(local.x, local.y, 0.0f));
    }
}

void ChatMenuBehaviour::HideMenu() {
    if (contextMenu) contextMenu->HideContextMenu();
}

void ChatMenuBehaviour::OnAddToFriends() {
    FriendsManager::AddToFriends(chatPlayer);
    HideMenu();
}

void ChatMenuBehaviour::OnRemoveFromFriends() {
    FriendsManager::RemoveFromFriends(chatPlayer.Id());
    HideMenu();
}

void ChatMenuBehaviour::ShowPlayerInfo() {
    // The player card may not exist; the menu closes all the same.
    if (PlayerInfo* card = PlayerInfo::Instance()) card->Show(chatPlayer.Id(), chatPlayer.NickName());
    HideMenu();
}

// Posts nothing: it hands the nickname to the chat window, and the user writes and sends the
// message there.
void ChatMenuBehaviour::SendChatMessage() {
    if (ChatController* chat = ChatController::Instance()) chat->InsertNickName(chatPlayer.NickName());
    HideMenu();
}

// The box may outlive the menu, so `then` runs only on a Yes and while the menu still exists. It
// reads `chatPlayer` at that time, so the stored player must stay the one named in the question
// until the box is answered.
void ChatMenuBehaviour::Ask(const char* question, void (ChatMenuBehaviour::*then)()) {
    HideMenu();
    const std::array parameters{ShownName(chatPlayer.NickName())};
    MessageBox::Show(MessageBox::Type::Question, Localizer::GetText(question, parameters),
                     [self = engine::Ref<ChatMenuBehaviour>(this), then](MessageBox::Answer answer) {
                         if (answer == MessageBox::Answer::Yes && self) (self.Get()->*then)();
                     });
}

// This question and the two below differ only in their text and in the request that a Yes runs.
void ChatMenuBehaviour::ChatBanQuestion() { Ask("lblChatBanConfirmation", &ChatMenuBehaviour::ChatBanRequest); }

void ChatMenuBehaviour::ChatComplainQuestion() { Ask("lblChatComplaintConfirmation", &ChatMenuBehaviour::ChatSubmitComplaint); }

void ChatMenuBehaviour::OnChatBlacklist() { Ask("lblChatBlacklistConfirmation", &ChatMenuBehaviour::ChatBlacklist); }

void ChatMenuBehaviour::ChatBanRequest() {
    // The nickname is fixed when the request goes out, because `chatPlayer` may be another player
    // by the time the reply comes; the ban time is read when the box is shown.
    PostAbout("/player/chatBan", chatPlayer.Id(), [nick = ShownName(chatPlayer.NickName())] {
        const std::array parameters{nick, BanTime()};
        Info("lblChatBanned", parameters);
    });
}

void ChatMenuBehaviour::ChatSubmitComplaint() {
    PostAbout("/player/chatComplaint", chatPlayer.Id(), [nick = ShownName(chatPlayer.NickName())] {
        const std::array parameters{nick};
        Info("lblChatComplaintSubmitted", parameters);
    });
}

void ChatMenuBehaviour::ChatBlacklist() {
    PostAbout("/chat/blacklist/add", chatPlayer.Id(),
              [self = engine::Ref<ChatMenuBehaviour>(this), id = chatPlayer.Id(), nick = ShownName(chatPlayer.NickName())] {
                  // The id is remembered only after the server accepted it, and from then on the
                  // Blacklist entry is hidden for this player. If the menu is gone by then, this
                  // step is skipped but the user still gets the message.
                  if (self) self->blacklistedPlayerIds.push_back(id);
                  const std::array parameters{nick};
                  Info("lblChatBlacklisted", parameters);
              });
}
