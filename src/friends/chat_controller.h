// `ChatController`: the hangar's chat window, made from the title's chat wrapper template under
// the hangar's chat anchor. It turns each chat answer into pages and items: a page and tab per
// room (none for an "UNKNOWN" place), messages merged by id without repeats (at most the newest
// `messagesToShow` of a room per answer), platoon notices interleaved by time, clan join and
// friend requests counted and shown once; it shows the ban box while a ban lies ahead, never a
// second one for the same ban while one is open, and sends what the user types. Kept in
// `Instance`; owned by its object; main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/di/injectable.h"
#include "platform/engine/behaviour.h"
#include "platform/audio/audio_clip.h"
#include "platform/engine/ref.h"
#include "src/friends/chat_item.h"
#include "src/friends/chat_page.h"
#include "src/gui/containers/screen_bottom.h"

namespace engine {
class ObjectTemplate;
}
namespace ui {
class ScrollableArea;
class TextInput;
class UIItem;
}
class ChatItem;
class ChatManager;
class FriendsTab;
class MyNewPlatoonsHandler;
class Platoon;
class Tab;
class TabControl;
class TabKey;

class ChatController : public engine::Behaviour, public di::Injectable {
public:
    static constexpr const char* UNKNOWN_AREA_NAME = "UNKNOWN";

    // Set in the template.
    std::shared_ptr<engine::ObjectTemplate> chatMessageTemplate;
    std::shared_ptr<engine::ObjectTemplate> requestToJoinClanTemplate;
    std::shared_ptr<engine::ObjectTemplate> joinClanMessageTemplate;
    std::shared_ptr<engine::ObjectTemplate> chatMessageFriendsPageTemplate;
    std::shared_ptr<engine::ObjectTemplate> requestToAddAsFriendTemplate;
    std::shared_ptr<engine::ObjectTemplate> platoonCreatedTemplate;
    std::shared_ptr<engine::ObjectTemplate> platoonCreatedFriendsPageTemplate;
    audio::AudioClipPtr newMessageSound;
    engine::Ref<FriendsTab> friendsTab;
    std::shared_ptr<engine::ObjectTemplate> tabsTemplate;
    std::shared_ptr<engine::ObjectTemplate> countryTabTemplate;
    std::shared_ptr<engine::ObjectTemplate> clanTabTemplate;
    engine::Ref<ui::ScrollableArea> scrollArea;
    engine::Ref<ui::TextInput> messageInput;
    engine::Ref<ui::UIItem> btnSend;
    engine::Ref<TabControl> tabControl;
    engine::Ref<engine::GameObject> controls;
    audio::AudioClipPtr clickSound;
    std::int32_t messagesToShow = 100;
    std::int32_t spacingBetweenMessages = 20;
    // The widest message, in interface units, before typing stops.
    std::int32_t maxMessageMeshXBound = 600;
    std::string nickNameDelimiter = ", ";

    ~ChatController() override;
    static ChatController* Instance() { return s_instance; }

    // Merges an answer of the chat manager for `room`; an unreadable answer is dropped with one line.
    void ChatDataReceived(const Json& data, ChatRoomKind room);
    void InitChatRooms(const KR::Models::Chat& chat, ChatRoomKind room);
    void InitCommonChatRooms(const KR::Models::Chat& chat);
    // Without a chat (a user without clan) the page invites to the clan site.
    void InitClanChatRoom(const KR::Models::Chat* chat);
    void InitFriendsRoom();
    void RemoveChatRoom(ChatRoomKind room);
    void ChangeRoom(ChatRoomKind room);
    void OpenChatWithFriend(const KR::Models::Player& other);
    void SwitchToFriendsTab();
    void InsertNickName(const std::string& nick);
    void SendChatMessage();
    // `fromNick`: the change is an inserted nickname, which alone does not enable sending.
    void OnMessageChanged(bool fromNick = false);
    // The hangar's new-message sound, or the window's own when the hangar has none.
    void PlayNewMessageClip() const;
    // Holds the open page at its newest message from the next frame.
    void UpdatePage();
    void PlatoonsDataChanged();
    // The info box of a ban that lasts `seconds` more; none while one is open.
    void ShowBannedForMessage(std::int64_t seconds);

    ChatPage* Page(ChatRoomKind room) const;
    ChatPage* CurrentPage() const { return currentChatPage; }
    std::optional<ChatRoomKind> CurrentRoom() const;
    // The rooms of the tab strip, first to last.
    const std::vector<ChatRoomKind>& TabRooms() const { return tabRooms; }
    bool IsSingleFriendPageOpen() const;
    std::int32_t ClanRequests() const { return clanRequests; }
    std::int32_t FriendsRequests() const { return friendsRequests; }

    void Inject(di::Injector& injector) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void OnInputChanged(ui::TextInput* input);
    // Sends on the keyboard's done or on Return after typing.
    void CheckSendKeys();
    void AlignToScreenBottom();
    // The friends overview hides the input row, so its page reaches down over it.
    void ResizeForFriendsOverview(bool entering);
    ChatPage& CreatePage(ChatRoomKind room);
    // The clan tab goes first, the others after the tabs already there.
    void AddTab(ChatRoomKind room, Tab* tab);
    Tab* MakeTab(ChatRoomKind room, const KR::Models::Chat* chat) const;
    void OnTabChanged(TabKey key);
    ChatItem* MakeItem(ChatPage& page, const std::shared_ptr<engine::ObjectTemplate>& prefab);
    void AddChatMessage(ChatPage& page, const KR::Models::Message& message, bool unreadFriend = false);
    bool AddPlatoonCreatedMessage(ChatPage& page, const Platoon& platoon, const std::shared_ptr<engine::ObjectTemplate>& prefab);
    void AddRequestToJoinClan(ChatPage& page, const KR::Models::RequestToJoinClan& request);
    void AddRequestToAddAsFriend(ChatPage& page, const KR::Models::Player& sender);
    void MergeFriendsOverview(ChatPage& page, const KR::Models::Room& room);
    bool MergeMessages(ChatPage& page, ChatRoomKind kind, const KR::Models::Room& room, std::vector<Platoon>* queue);
    std::vector<Platoon> PlatoonQueue() const;

    inline static ChatController* s_instance = nullptr;
    std::map<ChatRoomKind, std::shared_ptr<ChatPage>> chatRooms;
    ChatPage* currentChatPage = nullptr;
    std::vector<ChatRoomKind> tabRooms;
    std::shared_ptr<ChatPage::Factory> chatPageFactory;
    std::shared_ptr<ChatItem::Factory> chatItemFactory;
    std::shared_ptr<MyNewPlatoonsHandler> myNewPlatoonsHandler;
    std::int32_t clanRequests = 0;
    std::int32_t friendsRequests = 0;
    bool userTyped = false;
    bool nickClicked = false;
    // The keyboard was open for the input in the last frame.
    bool keyboardOpen = false;
    float friendsChatDeltaY = 0.0f;
    ScreenBottomWatch screenBottom;
    // The ban whose box is open, until it closes.
    std::optional<std::int64_t> shownBan;
};
