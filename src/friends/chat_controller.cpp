/*
 * Runs the hangar chat: it keeps one page per room, fills the pages from server answers and sends
 * what the player types. An answer enters at `ChatDataReceived`, which parses it, creates missing
 * rooms and merges messages, platoon notices and requests into their pages. Tab changes arrive at
 * `OnTabChanged` and lead to `ChangeRoom`, which swaps the visible page and asks the chat manager
 * to load messages. `chatRooms` owns the pages while `currentChatPage` only points into it, so a
 * page must be dropped through `RemoveChatRoom`. Per-page records of the last message id, platoons
 * and requests keep repeated answers from adding the same item twice.
 */
#include "src/friends/chat_controller.h"

#include <algorithm>
#include <array>

#include "platform/di/injector.h"
#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/engine/object_template.h"
#include "platform/ui/scrollable_area.h"
#include "platform/ui/text_input.h"
#include "platform/ui/text_mesh.h"
#include "platform/ui/touch_screen_keyboard.h"
#include "platform/ui/ui_layout.h"
#include "platform/ui/ui_layout_container.h"
#include "platform/ui/ui_item.h"
#include "src/battle/map_id.h"
#include "src/core/clock.h"
#include "src/core/game_state_lookup.h"
#include "src/core/help_tools.h"
#include "src/data/game_catalogues.h"
#include "src/data/game_data.h"
#include "src/data/game_settings.h"
#include "src/data/profile_info.h"
#include "src/friends/chat_manager.h"
#include "src/friends/chat_platoon_item.h"
#include "src/friends/chat_request_items.h"
#include "src/friends/clan_tab.h"
#include "src/friends/country_tab.h"
#include "src/friends/friend_message_manager.h"
#include "src/friends/friends_tab.h"
#include "src/friends/my_new_platoons_handler.h"
#include "src/friends/platoons_controller.h"
#include "src/fx/audio/audio_dispatcher.h"
#include "src/gui/containers/tab.h"
#include "src/gui/containers/tab_control.h"
#include "src/gui/pages/message_box.h"
#include "src/startup/kroval_splash_screen.h"
#include "src/startup/localizer.h"

KR_COMPONENT(ChatController, KR_FIELD(chatMessageTemplate), KR_FIELD(requestToJoinClanTemplate),
             KR_FIELD(joinClanMessageTemplate), KR_FIELD(chatMessageFriendsPageTemplate),
             KR_FIELD(requestToAddAsFriendTemplate), KR_FIELD(platoonCreatedTemplate),
             KR_FIELD(platoonCreatedFriendsPageTemplate), KR_FIELD(newMessageSound), KR_FIELD(friendsTab), KR_FIELD(tabsTemplate),
             KR_FIELD(countryTabTemplate), KR_FIELD(clanTabTemplate), KR_FIELD(scrollArea), KR_FIELD(messageInput),
             KR_FIELD(btnSend), KR_FIELD(tabControl), KR_FIELD(controls), KR_FIELD(clickSound), KR_FIELD(messagesToShow),
             KR_FIELD(spacingBetweenMessages), KR_FIELD(maxMessageMeshXBound), KR_FIELD(nickNameDelimiter));

namespace {

using KR::Models::ChatRoom;
using KR::Models::Message;
using KR::Models::Room;

// Rooms whose messages share the open platoons' notices.
bool TakesPlatoons(ChatRoom room) { return room != ChatRoom::Clan && room != ChatRoom::Friends && room != ChatRoom::Friend; }

// Counts UTF-8 characters by skipping continuation bytes, those whose top two bits are 10. The two
// bytes C3 A9 of "é" count as one: C3 is counted, A9 is not.
std::size_t CodePoints(std::string_view text) {
    return static_cast<std::size_t>(std::ranges::count_if(text, [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0u) != 0x80u; }));
}

}  // namespace

ChatController::~ChatController() = default;

// All three are optional here: without the page factory plain pages are made, without the item
// factory no items appear, and without the handler new platoons are not tracked.
void ChatController::Inject(di::Injector& injector) {
    chatPageFactory = injector.TryResolve<ChatPage::Factory>();
    chatItemFactory = injector.TryResolve<ChatItem::Factory>();
    myNewPlatoonsHandler = injector.TryResolve<MyNewPlatoonsHandler>();
}

void ChatController::Awake() {
    s_instance = this;
    if (ui::TextInput* input = messageInput.Get()) {
        input->maxCharacterLength = static_cast<int>(kChatMessageLength);
        if (ui::TextMesh* label = input->inputLabel.Get()) label->SetMaxChars(input->maxCharacterLength);
        input->OnTextChange.Add({this, &ChatController::OnInputChanged});
    }
    if (tabControl) {
        tabControl->OnTabChanged += engine::Delegate<void(TabKey)>(this, &ChatController::OnTabChanged);
        // The height of the tab strip is what the message area gains and gives back in
        // `ResizeForFriendsOverview`.
        if (tabControl->tabsContainer) friendsChatDeltaY = tabControl->tabsContainer->GetSize().y;
    }
    if (PlatoonsController* platoons = PlatoonsController::Instance()) {
        platoons->platoonsDataChanged += engine::Delegate<void()>(this, &ChatController::PlatoonsDataChanged);
    }
}

void ChatController::Start() { AlignToScreenBottom(); }

void ChatController::LateUpdate() {
    const ui::UICamera* camera = GameStateLookup::CurSceneSpriteGuiCamera();
    // The layout is stretched again only when the bottom edge of the screen has moved, and in the
    // late update, after the frame's ordinary updates.
    if (camera != nullptr && screenBottom.Moved(*camera)) AlignToScreenBottom();
}

void ChatController::AlignToScreenBottom() {
    const ui::UICamera* camera = GameStateLookup::CurSceneSpriteGuiCamera();
    auto* layout = gameObject()->GetComponent<ui::UILayout>();
    if (camera != nullptr && layout != nullptr) StretchLayoutBottomTo(*layout, ScreenBottomEdge(*camera));
}

void ChatController::Update() {
    CheckSendKeys();
    ChatPage* page = currentChatPage;
    if (page == nullptr || !page->scrollToMessage || !scrollArea || scrollArea->Value() != 0.0f) return;
    page->scrollToMessage = false;
    scrollArea->SetValue(0.0f);
}

void ChatController::CheckSendKeys() {
    const bool open = ui::TouchScreenKeyboard::active();
    // Detects the frame in which the on-screen keyboard closes with "done". `keyboardOpen` still
    // holds the previous frame's state here, so this must be computed before the next line
    // overwrites it. Once closed, the flag turns false and the message is sent a single time.
    const bool done = keyboardOpen && !open && ui::TouchScreenKeyboard::done();
    // The keyboard counts only while this field has the focus, so closing it after typing in
    // another field sends nothing.
    keyboardOpen = open && messageInput && messageInput->IsFocus();
    // Return needs `userTyped`, so a field that holds nothing but an inserted nickname is not sent
    // by it.
    if (done || (userTyped && engine::Input::GetKeyDown(engine::KeyCode::Return))) {
        SendChatMessage();
        return;
    }
    // In debug builds, left Alt with Z or X sends one of two fixed texts.
    if (!engine::Debug::isDebugBuild() || !messageInput || !engine::Input::GetKey(engine::KeyCode::LeftAlt)) return;
    const char* debugText = engine::Input::GetKeyDown(engine::KeyCode::Z)   ? "(V) ( ;,,;) (V)"
                            : engine::Input::GetKeyDown(engine::KeyCode::X) ? "(V) (;,,; ) (V)"
                                                                             : nullptr;
    if (debugText == nullptr) return;
    messageInput->SetText(debugText);
    SendChatMessage();
}

void ChatController::OnDestroy() {
    if (ui::TextInput* input = messageInput.Get()) input->OnTextChange.Remove({this, &ChatController::OnInputChanged});
    if (tabControl) tabControl->OnTabChanged -= engine::Delegate<void(TabKey)>(this, &ChatController::OnTabChanged);
    if (PlatoonsController* platoons = PlatoonsController::Instance()) {
        platoons->platoonsDataChanged -= engine::Delegate<void()>(this, &ChatController::PlatoonsDataChanged);
    }
    chatRooms.clear();
    // Cleared only when it still points here, so a controller that registered later keeps its
    // place.
    if (s_instance == this) s_instance = nullptr;
}

ChatPage* ChatController::Page(ChatRoom room) const {
    const auto found = chatRooms.find(room);
    return found == chatRooms.end() ? nullptr : found->second.get();
}

// Empty while no page is open; comparing that empty value with a room gives false, so callers such
// as `IsSingleFriendPageOpen` need no check of their own.
std::optional<ChatRoom> ChatController::CurrentRoom() const {
    return currentChatPage != nullptr ? std::optional(currentChatPage->kind()) : std::nullopt;
}

bool ChatController::IsSingleFriendPageOpen() const { return CurrentRoom() == ChatRoom::Friend; }

// The returned reference stays valid until the room is removed or created again, since storing a
// page under a room that has one replaces it. Callers therefore check `Page` or remove the room
// first.
ChatPage& ChatController::CreatePage(ChatRoom room) {
    std::shared_ptr<ChatPage> page = chatPageFactory ? chatPageFactory->Create(room, scrollArea.Get())
                                                     : std::make_shared<ChatPage>(room, scrollArea.Get());
    page->spacing = static_cast<float>(spacingBetweenMessages);
    // Taken before the move, which leaves `page` null.
    ChatPage& made = *page;
    chatRooms[room] = std::move(page);
    return made;
}

Tab* ChatController::MakeTab(ChatRoom room, const KR::Models::Chat* chat) const {
    if (room == ChatRoom::Clan) return clanTabTemplate ? Tab::Create<ClanTab>(room, *clanTabTemplate) : nullptr;
    if (room == ChatRoom::Country && countryTabTemplate && chat != nullptr) {
        // `at` throws when the answer lacks the room, so a chat passed for the country tab must
        // contain it. `InitCommonChatRooms` satisfies this by passing the chat it is iterating
        // over.
        return CountryTab::Create(room, *countryTabTemplate, chat->Rooms.at(room));
    }
    return tabsTemplate ? Tab::Create<Tab>(room, *tabsTemplate) : nullptr;
}

// The clan tab goes to the front and the others to the end. The room enters `tabRooms` before the
// index is taken, so the third room appended gets index 2.
void ChatController::AddTab(ChatRoom room, Tab* tab) {
    const bool atFront = room == ChatRoom::Clan;
    if (atFront) {
        tabRooms.insert(tabRooms.begin(), room);
    } else {
        tabRooms.push_back(room);
    }
    if (tab != nullptr && tabControl) tabControl->AddTab(atFront ? 0 : static_cast<int>(tabRooms.size()) - 1, tab);
}

void ChatController::InitCommonChatRooms(const KR::Models::Chat& chat) {
    for (const auto& [room, data] : chat.Rooms) {
        // Rooms that already have a page are skipped, so each answer may pass through here without
        // doubling tabs. The clan and friends rooms have their own set-up methods.
        if (data->Name == UNKNOWN_AREA_NAME || Page(room) != nullptr || room == ChatRoom::Clan || room == ChatRoom::Friends) continue;
        CreatePage(room);
        AddTab(room, MakeTab(room, &chat));
    }
}

// `chat` may be null or lack a clan room. The page then holds the invitation to join a clan, and
// its tab appears only above the account-management level. Since the room is created once, a page
// made this way stays until `RemoveChatRoom` drops it.
void ChatController::InitClanChatRoom(const KR::Models::Chat* chat) {
    if (Page(ChatRoom::Clan) != nullptr) return;
    ChatPage& page = CreatePage(ChatRoom::Clan);
    if (chat != nullptr && chat->Rooms.contains(ChatRoom::Clan)) {
        AddTab(ChatRoom::Clan, MakeTab(ChatRoom::Clan, chat));
        if (currentChatPage == nullptr) ChangeRoom(ChatRoom::Clan);
        return;
    }
    if (ProfileInfo::Level() > GameSettings::accountManagementMinLevel) AddTab(ChatRoom::Clan, MakeTab(ChatRoom::Clan, chat));
    MakeItem(page, joinClanMessageTemplate);
}

void ChatController::InitFriendsRoom() {
    if (Page(ChatRoom::Friends) != nullptr) return;
    CreatePage(ChatRoom::Friends);
    // The scene's own tab, put into the strip once.
    if (std::ranges::find(tabRooms, ChatRoom::Friends) == tabRooms.end()) AddTab(ChatRoom::Friends, friendsTab.Get());
}

void ChatController::InitChatRooms(const KR::Models::Chat& chat, ChatRoom room) {
    if (room == ChatRoom::Unspecified) InitCommonChatRooms(chat);
    if (room == ChatRoom::Clan) InitClanChatRoom(&chat);
    // A page already open is left alone; otherwise the first room in `kAllRooms` order that has a
    // page is opened.
    if (currentChatPage != nullptr) return;
    for (const ChatRoom first : KR::Models::kAllRooms) {
        if (Page(first) == nullptr) continue;
        if (tabControl) tabControl->SwitchTo(TabKey::Of(first));
        // The tab switch may already have opened the room through `OnTabChanged`; this covers a
        // missing tab control or a switch that raised no event.
        if (currentChatPage == nullptr) ChangeRoom(first);
        return;
    }
}

void ChatController::ChatDataReceived(const Json& data, ChatRoom room) {
    std::optional<KR::Models::Chat> chat;
    try {
        FriendMessageManager* messages = IsSingleFriendPageOpen() ? nullptr : ChatManager::friendMessageManager();
        switch (room) {
            case ChatRoom::Friend:
                chat.emplace(room, std::make_shared<KR::Models::FriendRoom>(data, messages));
                break;
            case ChatRoom::Friends:
                // Parsing comes before the clearing below, so a malformed answer throws while the
                // old overview is still intact.
                chat.emplace(room, std::make_shared<KR::Models::FriendsRoom>(data));
                if (ChatPage* page = Page(ChatRoom::Friends)) page->Clear();
                break;
            case ChatRoom::Clan:
                chat.emplace(room, std::make_shared<KR::Models::ClansRoom>(data));
                break;
            default:
                chat.emplace(data);
        }
    } catch (const KR::Models::MalformedAnswer& error) {
        // A malformed answer is dropped whole, before any room is created or any message merged.
        engine::Debug::LogError(std::string("Chat answer dropped: ") + error.what());
        return;
    }
    for (auto& [key, read] : chat->Rooms) read->type = key;
    InitChatRooms(*chat, room);
    // `Ban` is the time at which the ban ends, in seconds, and 0 means none. An end of 1000600 at
    // time 1000000 shows a ban of 600 seconds.
    if (chat->Ban >= 1) ShowBannedForMessage(chat->Ban - static_cast<std::int64_t>(GameData::CorrectedCurrentTimeStamp()));

    // One sorted copy serves all rooms of this answer. A room takes its notices out of the queue,
    // so a platoon taken by one room is not offered to the next.
    std::vector<Platoon> queue = PlatoonQueue();
    bool added = false;
    for (const ChatRoom kind : KR::Models::kAllRooms) {
        ChatPage* page = Page(kind);
        const auto found = chat->Rooms.find(kind);
        if (page == nullptr || found == chat->Rooms.end() || found->second->Messages.empty()) continue;
        const Room& read = *found->second;
        if (kind == ChatRoom::Friend && IsSingleFriendPageOpen()) {
            if (FriendMessageManager* messages = ChatManager::friendMessageManager()) messages->UpdateListIdFriend(read);
        }
        // Must run before the merge, which moves `lastId` on and would make new messages look old.
        // With no `lastId` yet, as on a first load, history plays no sound.
        if (kind == ChatRoom::Clan && currentChatPage == page && page->lastId &&
            FriendMessageManager::IsAnyMessageFromFriend(read, &*page->lastId)) {
            PlayNewMessageClip();
        }
        if (kind == ChatRoom::Friends) {
            MergeFriendsOverview(*page, read);
        } else {
            // The call stands left of `||` so that it runs for each room; the other way round, the
            // first room that added something would stop the later ones from merging.
            added = MergeMessages(*page, kind, read, queue.empty() ? nullptr : &queue) || added;
        }
    }
    if (room == ChatRoom::Clan) {
        // The counter is rebuilt from each clan answer and counts every request in it, including
        // those whose item is already on the page.
        clanRequests = 0;
        const auto* clan = dynamic_cast<const KR::Models::ClansRoom*>(chat->Rooms.at(ChatRoom::Clan).get());
        ChatPage* page = Page(ChatRoom::Clan);
        for (const KR::Models::RequestToJoinClan& request : clan->ClanJoinRequests) {
            if (page != nullptr) AddRequestToJoinClan(*page, request);
            ++clanRequests;
        }
    }
    if (room == ChatRoom::Friends) {
        // Counted anew from each answer, as with the clan requests.
        friendsRequests = 0;
        const Room* overview = chat->Rooms.at(ChatRoom::Friends).get();
        const auto* friends = dynamic_cast<const KR::Models::FriendsRoom*>(overview);
        ChatPage* page = Page(ChatRoom::Friends);
        for (const KR::Models::Player& sender : friends->AddAsFriendRequests) {
            if (page != nullptr) AddRequestToAddAsFriend(*page, sender);
            ++friendsRequests;
        }
        if (myNewPlatoonsHandler) {
            myNewPlatoonsHandler->CheckNewPlatoons(overview);
            // The platoon ids are saved as seen only while the overview is the open page.
            if (page != nullptr && currentChatPage == page) myNewPlatoonsHandler->SaveLastPlatoonIds();
        }
    }
    if (added) {
        UpdatePage();
        // The click sounds once per answer, however many messages came, and not while the chat is
        // hidden.
        if (gameObject()->activeInHierarchy() && clickSound) AudioDispatcher::PlayClip(clickSound);
    }
}

void ChatController::PlayNewMessageClip() const {
    // The hangar sound comes first; the clip set on this component is played only when that one
    // reports that it did not play.
    if (!AudioDispatcher::PlayClip(UIHangarSoundEnum::NewMessage, false, false) && newMessageSound) {
        AudioDispatcher::PlayClip(newMessageSound);
    }
}

void ChatController::UpdatePage() {
    if (currentChatPage != nullptr) currentChatPage->Reposition();
}

// Merges messages and platoon notices by creation time and returns whether a message was added.
// With platoons at 10, 25 and 40 and new messages at 20 and 30, the page gets 10, 20, 25, 30, 40.
// The queue must be sorted oldest first, and a null queue adds messages alone.
bool ChatController::MergeMessages(ChatPage& page, ChatRoom kind, const Room& room, std::vector<Platoon>* queue) {
    const bool platoons = queue != nullptr && TakesPlatoons(kind);
    // One answer adds at most the newest `messagesToShow` of a room.
    const std::size_t limit = static_cast<std::size_t>(std::max(messagesToShow, 1));
    // With a limit of 100 and 250 messages received, the merge starts at index 150.
    const std::size_t first = room.Messages.size() > limit ? room.Messages.size() - limit : 0;
    const Message* last = nullptr;
    for (std::size_t i = first; i < room.Messages.size(); ++i) {
        const Message& message = room.Messages[i];
        if (platoons) {
            // Runs before the duplicate check below, so even a message already shown takes the
            // platoons older than it out of the queue.
            while (!queue->empty() && queue->front().CreateTime() < message.CreateTime()) {
                AddPlatoonCreatedMessage(page, queue->front(), platoonCreatedTemplate);
                queue->erase(queue->begin());
            }
        }
        // Ids are expected to grow: one not above the last added id is taken as already shown.
        if (page.lastId && *page.lastId >= message.Id()) continue;
        AddChatMessage(page, message);
        page.lastId = message.Id();
        last = &message;
    }
    // Platoons as new as the last added message or newer go after it. When the answer brought no
    // new message they stay in the queue, where a later room can take them.
    if (platoons && last != nullptr) {
        for (auto platoon = queue->begin(); platoon != queue->end();) {
            if (platoon->CreateTime() >= last->CreateTime()) {
                AddPlatoonCreatedMessage(page, *platoon, platoonCreatedTemplate);
                platoon = queue->erase(platoon);
            } else {
                ++platoon;
            }
        }
    }
    return last != nullptr;
}

// Shows one entry per message: the sender's platoon when it has not expired and is newer than the
// message, otherwise the message itself. `ChatDataReceived` clears the page beforehand, so no
// `lastId` check is needed here. Without a platoons controller, or with no platoons of the
// player's own list, each entry is a message.
void ChatController::MergeFriendsOverview(ChatPage& page, const Room& room) {
    const PlatoonsController* platoons = PlatoonsController::Instance();
    const auto now = static_cast<std::int64_t>(GameData::CorrectedCurrentTimeStamp());
    const FriendMessageManager* unread = ChatManager::friendMessageManager();
    for (const Message& message : room.Messages) {
        const Platoon* newer = nullptr;
        if (platoons != nullptr && platoons->MyPlatoons() && !platoons->MyPlatoons()->empty()) {
            const auto& mine = *platoons->MyPlatoons();
            const auto found = std::ranges::find_if(mine, [&](const Platoon& platoon) {
                return platoon.Player().Id() == message.Sender().Id() && platoon.ExpirationTime() >= now &&
                       message.CreateTime() < platoon.CreateTime();
            });
            if (found != mine.end()) newer = &*found;
        }
        if (newer != nullptr) {
            AddPlatoonCreatedMessage(page, *newer, platoonCreatedFriendsPageTemplate);
        } else {
            AddChatMessage(page, message, unread != nullptr && unread->ContainsFriendId(&message));
        }
    }
}

std::vector<Platoon> ChatController::PlatoonQueue() const {
    const PlatoonsController* platoons = PlatoonsController::Instance();
    if (platoons == nullptr || !platoons->Platoons()) return {};
    std::vector<Platoon> queue = *platoons->Platoons();
    // The merge relies on this order, oldest first; platoons created at the same time keep the
    // controller's order. Sorting and erasing work on the copy and leave the controller's list as
    // it was.
    std::ranges::stable_sort(queue, {}, &Platoon::CreateTime);
    return queue;
}

void ChatController::PlatoonsDataChanged() {
    // Before the first rooms exist there is no page to put a notice on; the next answer with
    // messages picks the platoons up through its own queue.
    if (chatRooms.empty()) return;
    std::vector<Platoon> queue = PlatoonQueue();
    for (const ChatRoom kind : KR::Models::kAllRooms) {
        ChatPage* page = Page(kind);
        if (page == nullptr || !TakesPlatoons(kind)) continue;
        for (const Platoon& platoon : queue) AddPlatoonCreatedMessage(*page, platoon, platoonCreatedTemplate);
        // Only the first platoon-taking room with a page gets the notices. Repeated events add
        // nothing twice, because the page remembers the platoons it has shown.
        return;
    }
}

ChatItem* ChatController::MakeItem(ChatPage& page, const std::shared_ptr<engine::ObjectTemplate>& prefab) {
    // At least 1, so a zero or negative `messagesToShow` cannot turn into a huge unsigned limit.
    const auto limit = static_cast<std::size_t>(std::max(messagesToShow, 1));
    if (chatItemFactory) return chatItemFactory->Create(page, prefab.get(), limit);
    engine::Debug::LogError("The chat item factory is missing");
    return nullptr;
}

void ChatController::AddChatMessage(ChatPage& page, const Message& message, bool unreadFriend) {
    const bool overview = page.kind() == ChatRoom::Friends;
    // The template must carry a `ChatItemMessage`; with another kind, or when no item could be
    // made, the cast gives null and the message is not shown.
    auto* item = dynamic_cast<ChatItemMessage*>(MakeItem(page, overview ? chatMessageFriendsPageTemplate : chatMessageTemplate));
    if (item == nullptr) return;
    item->Init(message);
    if (unreadFriend) item->ObjectsActivated(true, message).SetColorsLabels(message, true, false);
}

// Returns false when nothing was added: the page already shows the platoon, its map name is
// unknown, absent from the catalogue or without a text, its player id is 0, or no item could be
// made.
bool ChatController::AddPlatoonCreatedMessage(ChatPage& page, const Platoon& platoon,
                                              const std::shared_ptr<engine::ObjectTemplate>& prefab) {
    if (std::ranges::find(page.addedPlatoons, platoon.ID()) != page.addedPlatoons.end()) return false;
    const auto map = EnumNames::FindName<MapId>(platoon.MapName(), false);
    if (!map || !GameCatalogues::allMapsDic.contains(static_cast<std::int32_t>(*map)) || platoon.Player().Id() == 0 ||
        Localizer::GetText(EnumNames::Name(*map)).empty()) {
        return false;
    }
    auto* item = dynamic_cast<ChatItemPlatoonCreated*>(MakeItem(page, prefab));
    if (item == nullptr) return false;
    item->Init(platoon);
    // Recorded only after the item exists, so a notice that could not be shown is tried again with
    // the next data.
    page.addedPlatoons.push_back(platoon.ID());
    return true;
}

void ChatController::AddRequestToJoinClan(ChatPage& page, const KR::Models::RequestToJoinClan& request) {
    // A request stays in the server's answers until it is settled, so a repeat is expected and
    // skipped silently.
    if (std::ranges::find(page.clanRequests, request) != page.clanRequests.end()) return;
    auto* item = dynamic_cast<ChatItemRequestToJoinClan*>(MakeItem(page, requestToJoinClanTemplate));
    if (item == nullptr) return;
    item->Init(request);
    page.clanRequests.push_back(request);
}

void ChatController::AddRequestToAddAsFriend(ChatPage& page, const KR::Models::Player& sender) {
    if (std::ranges::find(page.friendRequests, sender.Id()) != page.friendRequests.end()) {
        engine::Debug::LogError("Requests already contain " + std::to_string(sender.Id()));
        return;
    }
    auto* item = dynamic_cast<ChatItemRequestToAddAsFriend*>(MakeItem(page, requestToAddAsFriendTemplate));
    if (item == nullptr) return;
    item->Init(sender);
    // Recorded last, so a sender whose item could not be made is not taken for a duplicate next
    // time.
    page.friendRequests.push_back(sender.Id());
}

void ChatController::ShowBannedForMessage(std::int64_t seconds) {
    // A ban that has passed shows nothing, and polls do not pile boxes up over an open one.
    if (seconds <= 0 || shownBan) return;
    shownBan = seconds;
    const std::array parameters{Clock::GetTimerString(seconds, false)};
    MessageBox::Show(MessageBox::Data(MessageBox::Type::Info, Localizer::GetText("ChatBannedFor", parameters),
                                      MessageBox::Callback([self = engine::Ref<ChatController>(this)] {
                                          if (self) self->shownBan.reset();
                                      })));
}

void ChatController::RemoveChatRoom(ChatRoom room) {
    const auto found = chatRooms.find(room);
    if (found == chatRooms.end()) return;
    // The map owns the page, so the pointer is dropped before the erase would leave it dangling.
    if (currentChatPage == found->second.get()) currentChatPage = nullptr;
    chatRooms.erase(found);
    std::erase(tabRooms, room);
    if (tabControl) tabControl->RemoveTab(TabKey::Of(room));
}

void ChatController::OnTabChanged(TabKey key) {
    // A key that does not hold a chat room is ignored.
    if (const auto room = key.As<ChatRoom>()) ChangeRoom(*room);
}

void ChatController::ChangeRoom(ChatRoom room) {
    if (currentChatPage != nullptr) {
        // The waiting indicator is not raised for the clan room or while the chat is hidden.
        if (room != ChatRoom::Clan && gameObject()->activeInHierarchy()) KrovalSplashScreen::SetActiveWaitingIndicator(true);
        currentChatPage->SetShown(false);
        // The friends overview is read-only, so the input controls are hidden there;
        // `SendChatMessage` refuses that room as well.
        if (controls) controls->SetActive(room != ChatRoom::Friends);
        const bool entering = room == ChatRoom::Friends;
        // Resizes only when exactly one of the two rooms is the overview. Going from the clan room
        // to the overview enlarges the area and going back shrinks it, while clan to country
        // changes nothing.
        if (entering != (currentChatPage->kind() == ChatRoom::Friends)) ResizeForFriendsOverview(entering);
        // New platoons count as viewed both on entering the overview and on leaving it.
        if ((entering || currentChatPage->kind() == ChatRoom::Friends) && myNewPlatoonsHandler) {
            myNewPlatoonsHandler->MarkPlatoonsAsViewed();
        }
        if (currentChatPage->kind() == ChatRoom::Friend && friendsTab) friendsTab->ChangeLabelToFriendName("");
    }
    ChatPage* page = Page(room);
    if (page == nullptr) return;
    currentChatPage = page;
    if (ChatManager* manager = ChatManager::Instance()) manager->LoadChatMessages();
    page->ShowInArea();
}

void ChatController::ResizeForFriendsOverview(bool entering) {
    ui::ScrollableArea* area = scrollArea.Get();
    auto* layout = area != nullptr ? area->gameObject()->GetComponent<ui::UILayout>() : nullptr;
    if (layout == nullptr) return;
    // Entering and leaving apply opposite amounts, so the area returns to its former size only if
    // the calls alternate. With a strip height of 80, a visible length of 300 becomes 380 and then
    // 300 again.
    const float delta = entering ? friendsChatDeltaY : -friendsChatDeltaY;
    layout->Reshape({0.0f, -delta, 0.0f}, engine::Vector3::zero());
    area->SetVisibleAreaLength(area->VisibleAreaLength() + delta);
}

void ChatController::OpenChatWithFriend(const KR::Models::Player& other) {
    // The previous friend's page is dropped, since all single-friend chats share one room and its
    // messages and `lastId` belong to the other player.
    RemoveChatRoom(ChatRoom::Friend);
    ChatPage& page = CreatePage(ChatRoom::Friend);
    page.friendPlayer = other;
    // A single friend's chat gets no tab of its own, so no tab may stay selected.
    if (tabControl) tabControl->DeselectAll();
    ChangeRoom(ChatRoom::Friend);
    if (friendsTab) friendsTab->ChangeLabelToFriendName(other.NickName());
}

void ChatController::SwitchToFriendsTab() {
    if (tabControl) tabControl->SwitchTo(TabKey::Of(ChatRoom::Friends));
    // Covers a missing tab control, or a switch that did not open the room.
    if (CurrentRoom() != ChatRoom::Friends) ChangeRoom(ChatRoom::Friends);
}

void ChatController::InsertNickName(const std::string& nick) {
    if (!messageInput) return;
    // Setting the text may raise the input's change event; the flag keeps `OnInputChanged` from
    // counting the nickname as typing. The field is then updated once by the explicit call below.
    nickClicked = true;
    messageInput->SetText(messageInput->Text() + nick + nickNameDelimiter);
    nickClicked = false;
    OnMessageChanged(true);
}

void ChatController::OnInputChanged(ui::TextInput*) {
    if (!nickClicked) OnMessageChanged(false);
}

// Updates the send button and the length limit after a change. `fromNick` marks an inserted
// nickname, which does not set `userTyped`: in a field otherwise untouched the button stays
// disabled until the player types something.
void ChatController::OnMessageChanged(bool fromNick) {
    ui::TextInput* input = messageInput.Get();
    if (input == nullptr) return;
    const std::string& text = input->Text();
    if (text.empty()) {
        // An emptied field gets the full limit back, in case a text that was too wide had lowered
        // it.
        input->maxCharacterLength = static_cast<int>(kChatMessageLength);
        if (btnSend) btnSend->SetEnabled(false);
        return;
    }
    if (!fromNick) userTyped = true;
    if (btnSend) btnSend->SetEnabled(userTyped);
    ui::TextMesh* label = input->inputLabel.Get();
    if (label != nullptr && label->GetEstimatedMeshBoundsForString(text).size().x > static_cast<float>(maxMessageMeshXBound)) {
        // The field is full: it shows what fits, keeps the whole text and takes no more.
        HelpTools::ClampLabelText(label, static_cast<float>(maxMessageMeshXBound));
        // The limit is set to the present length, so a text of 40 characters that is too wide can
        // be shortened but not extended. It is counted in characters, not bytes, so accented or
        // Cyrillic text is not given a limit that is too high. Once the text fits again, the
        // normal limit returns.
        input->maxCharacterLength = static_cast<int>(CodePoints(text));
    } else {
        input->maxCharacterLength = static_cast<int>(kChatMessageLength);
    }
}

void ChatController::SendChatMessage() {
    if (!messageInput || messageInput->Text().empty() || currentChatPage == nullptr) return;
    const ChatRoom room = currentChatPage->kind();
    // The clan room needs a clan to send to, since its page also exists for a player without one.
    // The typed text stays in the field in these cases.
    if ((room == ChatRoom::Clan && ProfileInfo::clan == nullptr) || room == ChatRoom::Friends) return;
    // The text is prepared before the field is cleared below.
    const std::string text = ChatDisplayText(messageInput->Text(), kChatMessageLength);
    if (ProfileInfo::Level() < GameSettings::chatMinAccessLevel) {
        const std::array parameters{std::to_string(GameSettings::chatMinAccessLevel)};
        MessageBox::Show(MessageBox::Type::Info, Localizer::GetText("lblInaccessible", parameters));
    } else if (ChatManager* manager = ChatManager::Instance()) {
        if (room == ChatRoom::Friend) {
            // A friend message is addressed to the player stored on the page by
            // `OpenChatWithFriend`, not to the room.
            manager->SendFriendMessage(currentChatPage->friendPlayer, text);
        } else {
            manager->SendChatMessage(text, room);
        }
        AudioDispatcher::PlayClip(UIHangarSoundEnum::SendMessage, false, false);
        if (scrollArea) scrollArea->SetValue(0.0f);
    }
    // The field is cleared after a refusal for the player's level too, not only after sending.
    messageInput->SetText("");
    // Reset after the text is cleared, so the next message again needs real typing before it can
    // be sent.
    userTyped = false;
    messageInput->SetFocus(false);
    OnMessageChanged();
}
