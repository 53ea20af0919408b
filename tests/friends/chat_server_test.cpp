// The hangar chat against the devserver's chat, over loopback: the polling in driven time, the
// merge of answers into pages, the answers it refuses, the items' plain text, the ban box, the
// clan requests, the player menu, the clan site and a player who joins a clan.
#include "src/friends/chat_controller.h"

#include <algorithm>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/di/context.h"
#include "platform/engine/application.h"
#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/object_template.h"
#include "platform/engine/resources.h"
#include "platform/engine/screen.h"
#include "platform/ui/hit_box.h"
#include "platform/ui/scrollable_area.h"
#include "platform/ui/sliced_sprite.h"
#include "platform/ui/text_input.h"
#include "platform/ui/text_mesh.h"
#include "platform/ui/ui_camera.h"
#include "platform/ui/touch_screen_keyboard.h"
#include "platform/ui/toggle_button_group.h"
#include "platform/ui/ui_item.h"
#include "platform/ui/ui_layout.h"
#include "platform/ui/ui_layout_container.h"
#include "platform/ui/ui_manager.h"
#include "platform/web/web_service.h"
#include "src/core/dispatcher.h"
#include "src/core/enum_names.h"
#include "src/core/game_state_lookup.h"
#include "src/core/routine_helper.h"
#include "src/data/game_titles.h"
#include "src/core/upward_link.h"
#include "src/data/clan_info.h"
#include "src/data/game_data.h"
#include "src/data/game_settings.h"
#include "src/data/profile_info.h"
#include "src/friends/chat_item.h"
#include "src/friends/chat_manager.h"
#include "src/friends/chat_menu_behaviour.h"
#include "src/friends/chat_platoon_item.h"
#include "src/friends/chat_request_items.h"
#include "src/friends/clans_manager.h"
#include "src/friends/country_tab.h"
#include "src/friends/friends_manager.h"
#include "src/friends/friends_tab.h"
#include "src/friends/platoons_controller.h"
#include "src/battle/map_id.h"
#include "src/data/game_catalogues.h"
#include "src/data/map_info.h"
#include "src/gui/containers/tab_control.h"
#include "src/gui/pages/message_box.h"
#include "src/hangar/right_panel.h"
#include "src/gui/widgets/context_menu_entry.h"
#include "src/server/profile_server_link.h"
#include "src/startup/localizer.h"
#include "tests/data/support/event_log.h"
#include "tests/friends/clicked_chat_item.h"
#include "tests/server/support/server_fixture.h"
#include "tools/devserver/avatar_routes.h"
#include "tools/devserver/chat_routes.h"

namespace {

using Kind = devserver::Fault::Kind;
using KR::Models::ChatRoom;

// Builds one message as the chat answers carry it. The nickname follows from the sender, so sender
// 7 is "P7"; cases about order by time pass their own creation time.
Json Said(int id, const std::string& text, int sender = 7, std::int64_t time = 0) {
    return {{"messageId", id}, {"message", text}, {"id", sender}, {"nickName", "P" + std::to_string(sender)}, {"createTime", time}};
}

// Gives the title back when the test that changed it ends.
struct TitleBack {
    // The title is read when the guard is made, so a test must declare it before it changes the
    // title.
    Game title = GameTitles::CurrentGame();
    ~TitleBack() { GameTitles::SetCurrentGame(title); }
};

// A "/chat/getMessages" answer with one country room.
Json Country(const std::vector<Json>& messages, Json ban = 0) {
    // The outer "messages" is keyed by room, the inner one is the room's list. The ban is plain
    // JSON, so a test can also pass a value of the wrong type.
    return {{"ban", ban}, {"messages", {{"country", {{"name", "GB"}, {"code", "GB"}, {"messages", Json(messages)}}}}}};
}

// Builds the chat window and its manager from the real template against a running devserver. The
// client's profile, its server link and the message box notice are shared by the whole process, so
// SetUp gives them known values and TearDown takes back what points into the fixture. A test plays
// several players by changing the profile with Become while window, manager and server stay the
// same.
class ChatServerTest : public kr_test::ServerTest {
protected:
    void SetUp() override {
        UpwardLink<ProfileServer>::Install(&link);
        // Over HTTPS, its certificate trusted: the clan site opens only there.
        StartServer(true);
        // The server has to be started first, since it supplies the certificate file.
        web::WebService::SetCaFile(server->caFile().string());
        engine::Resources::SetRoot(KR_SOURCE_DIR "/content/resources");
        // Asks the running server for the player's number, so it cannot move ahead of StartServer.
        Become("me");
        GameData::SetCurrentTimeStamp(static_cast<double>(std::time(nullptr)));
        // Lies above the access and complaint levels that the tests set; a test about a low level
        // lowers it itself.
        ProfileInfo::level = 10;
        engine::GameObject::Create("Routines")->AddComponent<RoutineHelper>();
        // The factories are bound before the wrapper is injected, so that its components can be
        // given them.
        di::BindFactory<ChatPage::Factory>(context);
        di::BindFactory<ChatItem::Factory>(context);
        MakeMessageBox();
        engine::GameObject* wrapper =
            engine::Instantiate(*engine::Resources::Load<engine::ObjectTemplate>("Ugrastan/GUIPrefabs/Hangar/ChatWrapperUG"));
        // Injection reaches the whole object tree, so the components below the wrapper receive
        // their dependencies as well.
        context.InjectGameObject(*wrapper);
        chat = wrapper->GetComponent<ChatController>();
        engine::GameObject* managerObject = engine::GameObject::Create("ChatManager");
        manager = managerObject->AddComponent<ChatManager>();
        context.InjectGameObject(*managerObject);
        Frames(1);
    }
    void TearDown() override {
        kr_test::ServerTest::TearDown();
        // The notice is static and the handler captures this fixture, so a handler left behind
        // would be called on a destroyed object. Removing it takes the same handler value that was
        // added.
        MessageBox::shown -= onShown;
        web::WebService::SetCaFile("");
        // The installed link is a member of the fixture, and the shared pointer to it must not
        // outlive it.
        UpwardLink<ProfileServer>::Install(nullptr);
    }

    // Changes who the client claims to be, through the device identifier, the matching number on
    // the server and the nickname, so Become("me") plays under "Nickme". Level, privilege and clan
    // stay as they were, and a test that switches players resets those it depends on.
    void Become(const std::string& name) {
        ProfileInfo::SetAppGuid("device-" + name);
        ProfileInfo::profileId = static_cast<std::int32_t>(server->PlayerOf("device-" + name));
        ProfileInfo::playerName = "Nick" + name;
    }
    void MakeMessageBox() {
        engine::GameObject* root = engine::GameObject::Create("MessageBox");
        // The object stays inactive until the wrapper, the button and the question are assigned,
        // so no life-cycle hook of the box meets an unset field.
        root->SetActive(false);
        engine::GameObject* window = engine::GameObject::Create("Window");
        window->transform()->SetParent(root->transform(), false);
        engine::GameObject* ok = engine::GameObject::Create("btnOk");
        ok->transform()->SetParent(window->transform(), false);
        okItem = ok->AddComponent<ui::UIItem>();
        engine::GameObject* question = engine::GameObject::Create("Question");
        question->transform()->SetParent(window->transform(), false);
        boxes = root->AddComponent<MessageBox>();
        boxes->wrapper = window;
        boxes->okButton = ok;
        boxes->question = question;
        root->SetActive(true);
        MessageBox::shown += onShown;
    }
    // Counts every request the server has received on exactly this path since it started, so tests
    // compare with an earlier count or know that none came before.
    std::size_t Count(const std::string& path) const {
        const auto all = server->ReceivedRequests();
        return static_cast<std::size_t>(std::ranges::count(all, path, &devserver::DevServer::Received::path));
    }
    // Keeps the order of arrival, so index 0 is the first request on the path and back() the
    // latest.
    std::vector<devserver::DevServer::Received> Received(const std::string& path) const {
        std::vector<devserver::DevServer::Received> found;
        for (auto& request : server->ReceivedRequests()) {
            if (request.path == path) found.push_back(request);
        }
        return found;
    }
    // Opens the chat and waits for the poll's room answer.
    void PollOpen() {
        const std::size_t before = answers;
        // The friends request marks the poll. It must rise above the count noted by the previous
        // call, so polls that ran in between without passing through here have to be noted in that
        // counter first, or the wait ends too early.
        manager->OnChatButtonClicked();
        ASSERT_TRUE(Pump([&] { return Count("/chat/getFriendsMessages") > before; }, 400));
        // The server having received the request does not mean that the client has handled the
        // answer, so the pump runs on.
        Settled();
        answers = Count("/chat/getFriendsMessages");
    }
    // Moves the answers still on their way in.
    bool Settled() {
        // The condition is never met, so the pump uses up all its rounds; its result carries no
        // meaning and is ignored.
        Pump([] { return false; }, 40);
        return true;
    }
    // Collects message texts in display order and passes over other items such as platoon notices
    // and clan requests. The room must have a page, because the pointer is used unchecked.
    std::vector<std::string> Texts(ChatRoom room) const {
        std::vector<std::string> texts;
        for (const auto& item : chat->Page(room)->Items()) {
            if (const auto* message = dynamic_cast<const ChatItemMessage*>(item.Get())) texts.push_back(message->messageLabel->text());
        }
        return texts;
    }
    // Finds the entry by its object name and reads its own active flag. A misspelt name fails the
    // test instead of passing as hidden.
    bool Shown(const char* entry) const {
        for (const auto& item : ChatMenuBehaviour::Instance()->contextMenu->menuItems) {
            if (item->gameObject()->name() == entry) return item->gameObject()->activeSelf();
        }
        ADD_FAILURE() << "no entry " << entry;
        return false;
    }

    // Installed by address as the process-wide server link, so it has to live as long as the test.
    Http::ProfileServerLink link;
    di::Context context;
    ChatController* chat = nullptr;
    ChatManager* manager = nullptr;
    MessageBox* boxes = nullptr;
    ui::UIItem* okItem = nullptr;
    std::vector<std::string> shownTexts;
    // The boxes' notice is the run's: the test's listener leaves it when the test ends.
    const engine::Event<const MessageBox::Data&>::Handler onShown = [this](const MessageBox::Data& data) {
        shownTexts.push_back(data.text);
    };
    // The number of friends requests at the end of the last PollOpen, used as the threshold for
    // the next one.
    std::size_t answers = 0;
};

TEST_F(ChatServerTest, TheFirstTickPollsHiddenAndLaterTicksOnlyWhileOpen) {
    Dispatcher::SendLocalEvent(EventId::AfterHangarInit);
    // Nothing has opened the window, so these requests come from the hangar's start event alone.
    ASSERT_TRUE(Pump([&] { return Count("/chat/getFriendsMessages") == 1 && Count("/chat/getMessages") == 1; }, 400));
    EXPECT_FALSE(chat->gameObject()->activeSelf());
    EXPECT_EQ(Count("/chat/getMessages"), 1u);
    EXPECT_EQ(Count("/chat/getClanMessages"), 0u) << "no clan, no clan request";
    const auto first = Received("/chat/getMessages").front().fields;
    // The window has no page yet, so the request names no room and no newest message to continue
    // from.
    EXPECT_FALSE(first.contains("country") || first.contains("clan") || first.contains("friends"));
    Settled();
    // Eleven seconds cover two poll intervals of five, enough for a hidden window's poll to show
    // up.
    For(11.0f);
    EXPECT_EQ(Count("/chat/getMessages"), 1u) << "the hidden window is not polled again";

    // The devserver names region and city "UNKNOWN": they get neither page nor tab.
    ASSERT_NE(chat->Page(ChatRoom::Country), nullptr);
    EXPECT_EQ(chat->Page(ChatRoom::Region), nullptr);
    EXPECT_EQ(chat->Page(ChatRoom::City), nullptr);
    EXPECT_EQ(std::ranges::count(chat->TabRooms(), ChatRoom::Country), 1);

    // Brings the threshold up to date, since the first poll did not go through PollOpen.
    answers = Count("/chat/getFriendsMessages");
    PollOpen();
    const std::size_t open = Count("/chat/getMessages");
    // Just over one interval, so exactly one more poll falls due after the one that opening
    // caused.
    For(5.05f);
    EXPECT_TRUE(Pump([&] { return Count("/chat/getMessages") == open + 1 && Count("/chat/getFriendsMessages") == open + 1; }, 400))
        << "a poll is the room and friends requests, every 5 s while open";
}

TEST_F(ChatServerTest, AnotherPlayersMessageReachesTheNextPollAsPlainBoundedText) {
    Become("b");
    manager->SendChatMessage("^CFF0000FFhi", ChatRoom::Country);
    // The two sends travel apart; the test reads them in the order they left.
    ASSERT_TRUE(Pump([&] { return Count("/chat/setMessage") == 1; }, 400));
    // Typed, a long text stops at the input's bound.
    chat->ChatDataReceived(Country({}), ChatRoom::Unspecified);
    // The empty answer before this line gives the country a page, so there is a room to change to.
    chat->ChangeRoom(ChatRoom::Country);
    chat->messageInput->SetText(std::string(10000, 'x'));
    chat->OnMessageChanged();
    chat->SendChatMessage();
    ASSERT_TRUE(Pump([&] { return Count("/chat/setMessage") == 2; }, 400));
    // The second request has arrived, but its answer must be handled before the player changes.
    Settled();
    EXPECT_EQ(Received("/chat/setMessage")[0].fields.at("room"), "country");
    EXPECT_EQ(Received("/chat/setMessage")[0].fields.at("message"), "^CFF0000FFhi");

    Become("me");
    // Removing the room also forgets its newest message number, so the next poll asks from the
    // beginning and brings both messages.
    chat->RemoveChatRoom(ChatRoom::Country);
    PollOpen();
    ASSERT_NE(chat->Page(ChatRoom::Country), nullptr);
    const std::vector<std::string> texts = Texts(ChatRoom::Country);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], "^CFF0000FFhi");
    const auto& items = chat->Page(ChatRoom::Country)->Items();
    auto* first = dynamic_cast<ChatItemMessage*>(items[0].Get());
    // Builds the label's formatted text, which the next line reads.
    first->messageLabel->Commit();
    EXPECT_EQ(first->messageLabel->FormattedText().substr(0, 2), "^C") << "the colour code stays literal";
    // Of the 10000 characters typed, as many arrive as the server accepts, so client and server
    // agree on the bound.
    EXPECT_EQ(texts[1].size(), devserver::ChatRoutes::kTextBound);

    // The next poll asks for what is newer than the newest shown.
    const std::int32_t last = *chat->Page(ChatRoom::Country)->lastId;
    PollOpen();
    EXPECT_EQ(Received("/chat/getMessages").back().fields.at("country"), std::to_string(last));
    // The answer to a poll that continues from the newest message repeats nothing.
    EXPECT_EQ(Texts(ChatRoom::Country).size(), 2u);
}

TEST_F(ChatServerTest, TheStripTakesTheCountryAndFriendsTabsAndTheFriendsTabNamesAnOpenConversation) {
    Localizer::Load({{"lblStatsCountry", "Country: %%0"}, {"lblStatsFriends", "Friends"}});
    chat->ChatDataReceived(Country({Said(1, "a")}), ChatRoom::Unspecified);
    // Called twice on purpose: the second call must not add a second friends tab.
    chat->InitFriendsRoom();
    chat->InitFriendsRoom();
    EXPECT_EQ(chat->TabRooms(), (std::vector<ChatRoom>{ChatRoom::Country, ChatRoom::Friends}));
    // The search includes inactive objects, so the tab is found whether or not it is displayed.
    auto* country = chat->gameObject()->GetComponentInChildren<CountryTab>(true);
    ASSERT_NE(country, nullptr);
    EXPECT_EQ(country->labels.at(0)->text(), "Country: GB");

    FriendsTab& friends = *chat->friendsTab;
    // Opening a conversation puts the friend's name on the tab's label, which is why the next
    // check reads "Bob" there.
    chat->OpenChatWithFriend(KR::Models::Player(7, "Bob", 0, SocialPlatform::Undefined, "", 0, false, nullptr));
    EXPECT_EQ(friends.labels.at(0)->text(), "Bob");
    chat->ChangeRoom(ChatRoom::Country);
    EXPECT_EQ(friends.labels.at(0)->text(), "Friends") << "leaving the conversation restores the name";
}

// The answers of a case are applied in order to a page that starts out empty; shown lists the
// texts expected afterwards, and an empty list means that there is no page at all.
struct MergeCase {
    const char* name;
    std::vector<Json> answers;
    std::vector<std::string> shown;
};

// Numbers decide what is new, not the order of arrival: with 1 and 2 shown, an answer with 2 and 3
// adds only 3, and with 5 shown a late 4 is dropped.
TEST_F(ChatServerTest, AnswersMergeByIdWithoutRepeats) {
    const std::vector<MergeCase> cases = {
        {"a repeated id is added once", {Country({Said(1, "a"), Said(2, "b")}), Country({Said(2, "b"), Said(3, "c")})}, {"a", "b", "c"}},
        {"an older id arriving later is dropped", {Country({Said(5, "e")}), Country({Said(4, "d")})}, {"e"}},
        {"an unknown place gets no page", {Json{{"messages", {{"country", {{"name", "UNKNOWN"}, {"messages", Json::array({Said(1, "a")})}}}}}}}, {}},
    };
    for (const MergeCase& c : cases) {
        // Showing a page polls; that poll's answer must not land in the next case.
        Settled();
        // Takes away the page together with its newest number; otherwise the 5 of one case would
        // hide the smaller numbers of another.
        chat->RemoveChatRoom(ChatRoom::Country);
        for (const Json& answer : c.answers) chat->ChatDataReceived(answer, ChatRoom::Unspecified);
        Frames(1);
        // A missing page is checked by itself because Texts would dereference it.
        if (c.shown.empty()) {
            EXPECT_EQ(chat->Page(ChatRoom::Country), nullptr) << c.name;
        } else {
            ASSERT_NE(chat->Page(ChatRoom::Country), nullptr) << c.name;
            EXPECT_EQ(Texts(ChatRoom::Country), c.shown) << c.name;
        }
    }
}

TEST_F(ChatServerTest, APageKeepsTheNewestHundredAndOneAnswerAddsAtMostThat) {
    std::vector<Json> many;
    // The numbers run from 1 to 250, so the newest hundred are 151 to 250 and the page starts with
    // m151.
    for (int id = 1; id <= 250; ++id) many.push_back(Said(id, "m" + std::to_string(id)));
    chat->ChatDataReceived(Country(many), ChatRoom::Unspecified);
    Frames(1);
    std::vector<std::string> texts = Texts(ChatRoom::Country);
    ASSERT_EQ(texts.size(), 100u);
    EXPECT_EQ(texts.front(), "m151");
    // The page is full, so 251 pushes out 151 and the count stays at 100.
    chat->ChatDataReceived(Country({Said(251, "m251")}), ChatRoom::Unspecified);
    Frames(1);
    texts = Texts(ChatRoom::Country);
    ASSERT_EQ(texts.size(), 100u) << "the 101st drops the oldest";
    EXPECT_EQ(texts.front(), "m152");
    EXPECT_EQ(texts.back(), "m251");
}

TEST_F(ChatServerTest, UnreadableAndForgedAnswersAreDroppedWithOneLine) {
    chat->ChatDataReceived(Country({Said(1, "a")}), ChatRoom::Unspecified);
    Frames(1);
    // Showing the page polled; its answers land before the lines are counted.
    Settled();
    // Each answer also holds a readable message. Neither "b" nor "c" may show up, which proves
    // that one bad part rejects the answer as a whole and not just the entry concerned.
    const std::vector<Json> unreadable = {Country({Said(2, "b"), Json("no object")}), Country({Said(3, "c")}, "soon")};
    for (const Json& answer : unreadable) {
        // Counted anew for each answer, so the check is for exactly one further line and not for a
        // total.
        const int errors = log.Count(engine::LogLevel::Error);
        chat->ChatDataReceived(answer, ChatRoom::Unspecified);
        Frames(1);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), errors + 1) << answer.dump();
        EXPECT_EQ(Texts(ChatRoom::Country), std::vector<std::string>{"a"}) << answer.dump();
    }
    Become("b");
    manager->SendChatMessage("new", ChatRoom::Country);
    ASSERT_TRUE(Pump([&] { return Count("/chat/setMessage") == 1; }, 400));
    Settled();
    Become("me");
    // Rebuilding the page leaves "a" as its known content before the faulty polls.
    chat->RemoveChatRoom(ChatRoom::Country);
    chat->ChatDataReceived(Country({Said(1, "a")}), ChatRoom::Unspecified);
    for (const Kind kind : {Kind::Status0, Kind::WrongSignature, Kind::BadJson}) {
        // Only the room path gets the fault. The friends request still goes out, and PollOpen
        // waits for that one.
        server->SetFault("/chat/getMessages", {kind});
        PollOpen();
        EXPECT_EQ(Texts(ChatRoom::Country), std::vector<std::string>{"a"}) << static_cast<int>(kind);
    }
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "Can't load chat data. Error: "));
}

TEST_F(ChatServerTest, AnItemShowsAShortNickTheClampedLevelAndTheRightColours) {
    // Turns a level into a score: 0 for level 0 or below, and otherwise one so large that it lies
    // far beyond a beginner's.
    const auto experience = [](int level) { return level <= 0 ? 0 : 1000000000; };
    Json messages = Json::array({Said(1, "hello"), Said(2, "hi Nickme there"), Said(3, "mod Nickme"),
                                 Json{{"messageId", 4}, {"message", "own"}, {"id", ProfileInfo::profileId}, {"nickName", "Nickme"}},
                                 Json{{"messageId", 5}, {"message", "x"}, {"id", 9}, {"nickName", std::string(400, 'W')}, {"score", experience(1)}}});
    // Index 2 is the third message, which also mentions the user, so the moderator's colour
    // competes with the mention's.
    messages[2]["isModerator"] = true;
    chat->ChatDataReceived(Country(messages), ChatRoom::Unspecified);
    Frames(1);
    const auto& items = chat->Page(ChatRoom::Country)->Items();
    ASSERT_EQ(items.size(), 5u);
    // Gives null for an item of another kind, so the lookup holds only while the page shows
    // nothing but messages.
    const auto item = [&](int i) { return dynamic_cast<ChatItemMessage*>(items[static_cast<std::size_t>(i)].Get()); };
    const engine::Color own = item(0)->ownMessage.NickColor;
    const engine::Color moderator = item(0)->moderatorMessage.NickColor;
    EXPECT_NE(item(0)->nameLabel->color(), own);
    // The text contains "Nickme", the nickname that Become("me") gave the client.
    EXPECT_EQ(item(1)->nameLabel->color(), own) << "a mention looks like the user's own";
    EXPECT_EQ(item(2)->nameLabel->color(), moderator) << "a moderator keeps his colour when he mentions the user";
    EXPECT_EQ(item(3)->nameLabel->color(), own);
    EXPECT_TRUE(item(3)->objectsActivatedForMe->activeSelf());
    EXPECT_TRUE(item(2)->objectsActivatedForModerator->activeSelf());
    EXPECT_TRUE(item(0)->objectsActivatedForOther->activeSelf());
    // The name of 400 wide letters has to be shortened, both in characters and in the measured
    // width of the label.
    ChatItemMessage* wide = item(4);
    EXPECT_LT(wide->nameLabel->text().size(), 400u);
    EXPECT_LE(wide->nameLabel->GetEstimatedMeshBoundsForString(wide->nameLabel->text()).size().x, 313.0f);
    // The first message carries no score, and the lowest level shown is 1, not 0.
    EXPECT_EQ(item(0)->lblUserLevel->text(), "1");
}

// Every item asks for its player's picture; in Yorvath, Corvell and Vyndral the picture's and the
// level's frames take the sender's colour.
TEST_F(ChatServerTest, AnItemShowsThePlayersPictureAndFramesItInTheSendersColourWhereTheTitleDoes) {
    const TitleBack titleBack;
    GameTitles::SetCurrentGame(Game::Yorvath);
    Json messages = Json::array({Said(1, "hello"), Said(2, "mod"),
                                 Json{{"messageId", 3}, {"message", "own"}, {"id", ProfileInfo::profileId}, {"nickName", "Nickme"}}});
    // The only one of the three messages with a social identity, so just one picture may be asked
    // for.
    messages[0]["vkontakte"] = "55";
    messages[1]["isModerator"] = true;
    chat->ChatDataReceived(Country(messages), ChatRoom::Unspecified);
    Frames(1);
    const auto& items = chat->Page(ChatRoom::Country)->Items();
    ASSERT_EQ(items.size(), 3u);
    const auto item = [&](int i) { return dynamic_cast<ChatItemMessage*>(items[static_cast<std::size_t>(i)].Get()); };
    ASSERT_TRUE(item(0)->avatar);
    ASSERT_TRUE(item(0)->avatar->BoundPlayer());
    // Said gives the sender number 7 by default, and the avatar is bound to that player.
    EXPECT_EQ(item(0)->avatar->BoundPlayer()->Id(), 7);
    ASSERT_TRUE(item(0)->avatar->RequestedPicture());
    EXPECT_EQ(item(0)->avatar->RequestedPicture()->Uid, "55");
    // The whole list is compared, so a second request for an address or one for another player
    // would fail here.
    EXPECT_TRUE(Pump([&] { return server->avatars().AddressRequests() == std::vector<std::string>{"55"}; }, 400));
    EXPECT_FALSE(item(1)->avatar->RequestedPicture()) << "no social identity, no picture";

    EXPECT_EQ(item(0)->avatarFrame->color(), item(0)->nameLabel->color());
    EXPECT_EQ(item(0)->levelFrame->color(), item(0)->nameLabel->color());
    EXPECT_EQ(item(1)->avatarFrame->color(), item(1)->moderatorMessage.NickColor);
    EXPECT_EQ(item(2)->levelFrame->color(), item(2)->ownMessage.NickColor);

    // Other titles leave the frames as the template has them.
    GameTitles::SetCurrentGame(Game::Ugrastan);
    chat->ChatDataReceived(Country({Said(4, "later", 8)}), ChatRoom::Unspecified);
    Frames(1);
    // items refers to the page's own list, so it shows the item that was added after the reference
    // was taken.
    ASSERT_EQ(items.size(), 4u);
    // The new item was filled under a title that does not colour frames and keeps the template's
    // white.
    EXPECT_EQ(item(3)->avatarFrame->color(), engine::Color::white());
}

TEST_F(ChatServerTest, TheBanBoxShowsOnlyWhileTheBanLastsAndNeverTwiceAtOnce) {
    // The answer's ban time counts on the client's corrected clock.
    const auto now = static_cast<std::int64_t>(GameData::CorrectedCurrentTimeStamp());
    // A hundred seconds in the past, so the answer does carry a ban, but one that is over.
    server->chat().SetBan(ProfileInfo::profileId, now - 100);
    PollOpen();
    EXPECT_TRUE(shownTexts.empty()) << "a ban that has passed";
    server->chat().SetBan(ProfileInfo::profileId, now + 3000);
    PollOpen();
    // The second poll repeats the ban while its box is still open and must not add another.
    PollOpen();
    ASSERT_EQ(shownTexts.size(), 1u) << "one box while it is open";
    // Pushing the button closes the box, and the frames after it let that take effect before the
    // next poll.
    boxes->OnButtonPushed(okItem);
    Frames(2);
    PollOpen();
    EXPECT_EQ(shownTexts.size(), 2u) << "the next answer after it closed shows it again";
}

TEST_F(ChatServerTest, ClanRequestsAreCountedShownOnceAndApprovedOnce) {
    const std::int64_t me = ProfileInfo::profileId;
    const std::int64_t clan = server->SetClan(me, "Red Wolves", true);
    // The client must know of its clan too: without one it sends no clan request, even though the
    // server has the player as a member.
    ClanInfo::Load({{"id", clan}, {"name", "Red Wolves"}});
    server->AddClanRequest(server->PlayerOf("device-x"), clan);
    PollOpen();
    ASSERT_GE(Count("/chat/getClanMessages"), 1u);
    ASSERT_NE(chat->Page(ChatRoom::Clan), nullptr);
    // Only device-x has applied so far; the other two follow after this poll, so the count has to
    // grow from 1 to 3.
    EXPECT_EQ(chat->ClanRequests(), 1);
    server->AddClanRequest(server->PlayerOf("device-y"), clan);
    server->AddClanRequest(server->PlayerOf("device-z"), clan);
    PollOpen();
    EXPECT_EQ(chat->ClanRequests(), 3);
    std::vector<ChatItemRequestToJoinClan*> requests;
    for (const auto& item : chat->Page(ChatRoom::Clan)->Items()) {
        if (auto* request = dynamic_cast<ChatItemRequestToJoinClan*>(item.Get())) requests.push_back(request);
    }
    // The first application was on the page before the second poll and must not appear there
    // again.
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(ChatManager::CachedRequestsNumber(), 3);

    requests[0]->OnApprove();
    // A second push before the answer arrives, as with a double tap, must not send a second
    // request.
    requests[0]->OnApprove();
    ASSERT_TRUE(Pump([&] { return Count("/player/approveClanRequest") >= 1; }, 400));
    // Lets a mistaken second request arrive, so the count below means something.
    Settled();
    EXPECT_EQ(Count("/player/approveClanRequest"), 1u);
    EXPECT_EQ(Received("/player/approveClanRequest")[0].fields.at("requestId"), "1");
    // Texts collects messages only, and the clan room holds nothing but requests.
    EXPECT_EQ(Texts(ChatRoom::Clan).size(), 0u);
    ClanInfo::Load(Json::object());  // the profile is the run's: the next test's player has no clan
}

TEST_F(ChatServerTest, TheMenuOffersComplaintsFromTheLevelAndBansToModeratorsOnly) {
    KR::Models::Player other;
    other.SetId(555);
    other.SetNickName("Other");
    KR::Models::Player self;
    self.SetId(ProfileInfo::profileId);
    // Makes 9 the first level that may complain, so the rows for 8 and 9 test both sides of the
    // limit.
    GameSettings::chatMinComplainLevel = 9;
    struct Case {
        int privilege, level;
        bool aboutSelf, complaint, ban;
    };
    // Each row gives privilege, level and whether the player is looked at by himself, then the
    // expected complaint and ban entries. A ban needs privilege 1, and about oneself neither entry
    // appears, whatever the privilege.
    for (const Case c : {Case{0, 8, false, false, false}, Case{0, 9, false, true, false}, Case{0, 9, true, false, false},
                         Case{1, 9, false, true, true}, Case{1, 9, true, false, false}}) {
        ProfileInfo::SetPlayerPrivilege(c.privilege);
        ProfileInfo::level = c.level;
        // Without an item and a layout there is nothing to place the menu beside; the case is
        // about which entries are switched on.
        ChatMenuBehaviour::Instance()->ShowContextMenu(nullptr, nullptr, c.aboutSelf ? self : other);
        EXPECT_EQ(Shown("ChatComplaint"), c.complaint) << c.privilege << " at level " << c.level;
        EXPECT_EQ(Shown("ChatBan"), c.ban) << c.privilege << " at level " << c.level;
        EXPECT_EQ(Shown("Blacklist"), !c.aboutSelf);
    }

    // The devserver refuses a ban from anybody but a moderator.
    bool answered = false, accepted = true;
    // Goes past the menu straight to the server. The loop has left the client's privilege at 1,
    // but the server keeps its own record, in which this player is no moderator.
    link.Post("/player/chatBan", {{"playerId", "555"}}, [&](const ProfileServer::Answer&, bool ok) {
        answered = true;
        accepted = ok;
    });
    ASSERT_TRUE(Pump([&] { return answered; }, 400));
    EXPECT_FALSE(accepted);
    EXPECT_EQ(server->chat().BanOf(555), 0);
}

// Another player's colour codes style neither the menu's questions nor the tabs that name him.
TEST_F(ChatServerTest, ANicknamesColourCodesStyleNoQuestionAndNoTab) {
    KR::Models::Player other;
    other.SetId(555);
    other.SetNickName("^CFF0000FFBob");
    Localizer::Load({{"lblChatComplaintConfirmation", "Complain about %%0?"}});
    ChatMenuBehaviour::Instance()->ShowContextMenu(nullptr, nullptr, other);
    // The question is put through the message box, so its text arrives in shownTexts.
    ChatMenuBehaviour::Instance()->ChatComplainQuestion();
    ASSERT_FALSE(shownTexts.empty());
    EXPECT_EQ(shownTexts.back(), "Complain about Bob?");
    auto* tab = engine::GameObject::Create("FriendsTab")->AddComponent<FriendsTab>();
    tab->labels.push_back(engine::GameObject::Create("Label")->AddComponent<ui::TextMesh>());
    // The tab takes a different route to the screen than the question, so the removal of the codes
    // is checked there as well.
    tab->ChangeLabelToFriendName("^CFF0000FFBob");
    EXPECT_EQ(tab->labels[0]->text(), "Bob");
}

TEST_F(ChatServerTest, ALowLevelGetsInaccessibleAndTheInputIsEmptied) {
    chat->ChatDataReceived(Country({Said(1, "a")}), ChatRoom::Unspecified);
    chat->ChangeRoom(ChatRoom::Country);
    // One below the access level set next, so the message is refused on the client.
    ProfileInfo::level = 2;
    GameSettings::chatMinAccessLevel = 3;
    chat->InsertNickName("Friend");
    // Inserting a nickname adds a comma and a space, ready for the text that follows.
    EXPECT_EQ(chat->messageInput->Text(), "Friend, ");
    chat->SendChatMessage();
    Frames(2);
    EXPECT_EQ(chat->messageInput->Text(), "");
    ASSERT_FALSE(shownTexts.empty());
    // Gives a request that should not exist the time to arrive before it is counted as missing.
    Settled();
    EXPECT_EQ(Count("/chat/setMessage"), 0u);
}

TEST_F(ChatServerTest, ClanSitesOpenWithTheTokenAndAnEscapedName) {
    auto* clans = engine::GameObject::Create("Clans")->AddComponent<ClansManager>();
    // The profile has no clan yet, so the search page opens; the same call further down leads to
    // the player's own clan.
    clans->OpenClansWebPage();
    ASSERT_FALSE(engine::Application::OpenedURLs().empty());
    EXPECT_NE(engine::Application::OpenedURLs().back().find("/public/profile/searchClans?token="), std::string::npos);
    Clan named;
    named.name = "Red Wolves";
    // The name becomes part of the path, so its space must be written as %20.
    EXPECT_EQ(ClansManager::GetURL(ClanPage::Search, &named), "/public/profile/searchClans/Red%20Wolves");
    EXPECT_TRUE(clans->IsSiteOpened());

    // Collects the event from here on, so only the two loads that follow are counted.
    kr_test::EventLog changed{EventId::ClanChanged};
    ProfileInfo::clanInfoDict = {{"id", 3}, {"name", "Red Wolves"}};
    Dispatcher::SendLocalEvent(EventId::ProfileInfoLoadedFromServer);
    // The same profile arrives again; the clan is unchanged and the event must not be repeated.
    Dispatcher::SendLocalEvent(EventId::ProfileInfoLoadedFromServer);
    EXPECT_EQ(changed.entries.size(), 1u) << "only a change";
    clans->OpenClansWebPage();
    EXPECT_NE(engine::Application::OpenedURLs().back().find("/public/profile/myClan?token="), std::string::npos);
}

// Back from the clan site the profile is saved once, so what the site changed comes back with the answer.
TEST_F(ChatServerTest, ComingBackFromTheClanSiteSavesTheProfileOnce) {
    auto* clans = engine::GameObject::Create("Clans")->AddComponent<ClansManager>();
    Settled();
    // Losing and regaining focus before any site was opened serves as the comparison case.
    runtime.SetApplicationFocused(false);
    runtime.SetApplicationFocused(true);
    Frames(2);
    EXPECT_EQ(Count("/player/save"), 0u) << "no site was opened";
    clans->OpenClansWebPage();
    runtime.SetApplicationFocused(false);
    Frames(1);
    EXPECT_EQ(Count("/player/save"), 0u) << "leaving for the site saves nothing";
    // Regaining focus is the moment that saves, provided a site was opened before.
    runtime.SetApplicationFocused(true);
    ASSERT_TRUE(Pump([&] { return Count("/player/save") >= 1; }, 400));
    // The mark is cleared on return, which is what keeps the next change of focus from saving
    // again.
    EXPECT_FALSE(clans->IsSiteOpened());
    Settled();
    // Taken after things have settled, so a late request from the first return is not blamed on
    // the second.
    const std::size_t saves = Count("/player/save");
    runtime.SetApplicationFocused(false);
    runtime.SetApplicationFocused(true);
    Settled();
    EXPECT_EQ(Count("/player/save"), saves) << "the site was left once";
}

// A player applies, the commander approves in his clan room, and the applicant's return from the
// clan site brings the clan into his profile, so his chat opens the clan room.
TEST_F(ChatServerTest, AnApprovedApplicantReachesTheClanWithHisNextProfileSave) {
    const std::int64_t commander = ProfileInfo::profileId;
    const std::int64_t clan = server->SetClan(commander, "Red Wolves", true);
    server->SeedProfile("device-applicant", 0, 0, 1500);  // level 4, where clans open
    Become("applicant");
    bool applied = false;
    // Sent straight through the link as the applicant, because Become has switched the profile by
    // now.
    link.Post("/player/addClanRequest", {{"clanId", std::to_string(clan)}},
              [&](const ProfileServer::Answer&, bool success) { applied = success; });
    ASSERT_TRUE(Pump([&] { return applied; }, 400));

    Become("me");
    // Gives the shared client profile the commander's clan, without which his poll would not ask
    // for the clan room.
    ClanInfo::Load({{"id", clan}, {"name", "Red Wolves"}});
    PollOpen();
    ChatItemRequestToJoinClan* request = nullptr;
    for (const auto& item : chat->Page(ChatRoom::Clan)->Items()) {
        if (auto* found = dynamic_cast<ChatItemRequestToJoinClan*>(item.Get())) request = found;
    }
    ASSERT_NE(request, nullptr) << "the application reaches the commander's clan room";
    request->OnApprove();
    // The approval has to be with the server before the applicant saves, since his answer can
    // carry the clan only from then on.
    ASSERT_TRUE(Pump([&] { return Count("/player/approveClanRequest") == 1; }, 400));
    Settled();

    Become("applicant");
    // The profile still holds the commander's clan; left there, it would satisfy the wait below
    // without any answer.
    ClanInfo::Load(Json::object());
    auto* clans = engine::GameObject::Create("Clans")->AddComponent<ClansManager>();
    kr_test::EventLog changed{EventId::ClanChanged};
    // Opening the site sets the mark that makes the return of focus save the profile.
    clans->OpenClansWebPage();
    runtime.SetApplicationFocused(false);
    runtime.SetApplicationFocused(true);
    ASSERT_TRUE(Pump([&] { return ProfileInfo::Clan() != nullptr; }, 400)) << "the save's answer carries the clan";
    EXPECT_EQ(ProfileInfo::Clan()->id, clan);
    EXPECT_EQ(ProfileInfo::Clan()->name, "Red Wolves");
    // The applicant goes from no clan to one, and that single change raises one event.
    EXPECT_EQ(changed.entries.size(), 1u);
    const std::size_t clanPolls = Count("/chat/getClanMessages");
    PollOpen();
    // With the clan in the profile, the same poll now includes the clan request.
    EXPECT_GT(Count("/chat/getClanMessages"), clanPolls);
    EXPECT_NE(chat->Page(ChatRoom::Clan), nullptr);
    // The profile outlives this test, and a clan left in it would add clan requests to the polls
    // of later ones.
    ClanInfo::Load(Json::object());
}

TEST_F(ChatServerTest, TypingEnablesSendingAndReturnOrTheKeyboardsDoneSends) {
    chat->ChatDataReceived(Country({Said(1, "a")}), ChatRoom::Unspecified);
    chat->ChangeRoom(ChatRoom::Country);
    ui::TextInput& input = *chat->messageInput;
    chat->InsertNickName("Bob");
    // Text inserted by the program does not count as typing, and the button stays off until the
    // text is changed further.
    EXPECT_FALSE(chat->btnSend->enabled()) << "a nickname alone is nothing typed";
    engine::Input::InjectKeyTap(engine::KeyCode::Return);
    Frames(2);
    EXPECT_EQ(input.Text(), "Bob, ") << "Return sends only after typing";
    input.SetText("Bob, hi");
    EXPECT_TRUE(chat->btnSend->enabled());
    // The same key that did nothing before now sends, since the text has been edited; the field is
    // emptied and the button goes off again.
    engine::Input::InjectKeyTap(engine::KeyCode::Return);
    Frames(2);
    EXPECT_EQ(input.Text(), "");
    EXPECT_FALSE(chat->btnSend->enabled());
    // Sends travel apart: the next leaves once this one has arrived.
    ASSERT_TRUE(Pump([&] { return Count("/chat/setMessage") == 1; }, 400));

    // The on-screen keyboard writes into the focused field, so the focus has to be set and a frame
    // passed before it types.
    input.SetFocus(true);
    Frames(1);
    ui::TouchScreenKeyboard::Type("by keyboard");
    Frames(1);
    ui::TouchScreenKeyboard::PressDone();
    Frames(2);
    ASSERT_TRUE(Pump([&] { return Count("/chat/setMessage") == 2; }, 400));
    Settled();
    EXPECT_EQ(Received("/chat/setMessage")[0].fields.at("message"), "Bob, hi");
    EXPECT_EQ(Received("/chat/setMessage")[1].fields.at("message"), "by keyboard");
    // Further frames with the keyboard finished would show a second send if its state were acted
    // on more than once.
    Frames(3);
    EXPECT_EQ(Count("/chat/setMessage"), 2u) << "a finished keyboard sends once";

    // A text wider than the field shows what fits and takes no more characters.
    const std::string wide(60, 'W');
    input.SetText(wide);
    // The limit drops to the present length once the text outgrows the field. With 60 letters the
    // bound is 60, so "more" is refused, and clearing the text brings back 150.
    EXPECT_EQ(input.maxCharacterLength, 60);
    EXPECT_LT(input.inputLabel->text().size(), wide.size());
    // The label is cut to what fits, but the field keeps the full text, which is what would be
    // sent.
    EXPECT_EQ(input.Text(), wide);
    input.SetText(wide + "more");
    EXPECT_EQ(input.Text(), wide);
    input.SetText("");
    EXPECT_EQ(input.maxCharacterLength, 150);
}

TEST_F(ChatServerTest, ANewItemKeepsTheReadersPlaceAndTheNewestEndStaysPut) {
    std::vector<Json> many;
    // Thirty items make the list longer than the visible area, so there is a distance to scroll.
    for (int id = 1; id <= 30; ++id) many.push_back(Said(id, "m"));
    chat->ChatDataReceived(Country(many), ChatRoom::Unspecified);
    chat->ChangeRoom(ChatRoom::Country);
    Frames(1);
    ChatPage& page = *chat->Page(ChatRoom::Country);
    ui::ScrollableArea& area = *chat->scrollArea;
    EXPECT_FLOAT_EQ(area.ContentLength(), page.ContentLength());

    chat->ChatDataReceived(Country({Said(31, "n")}), ChatRoom::Unspecified);
    Frames(1);
    // Position 0 is the newest end, and there a new item leaves the position alone.
    EXPECT_FLOAT_EQ(area.Value(), 0.0f) << "at the newest end the view follows it";

    area.SetValue(0.5f);
    // The length before the new item is needed to work out how far the position must move.
    const float old = page.ContentLength();
    chat->ChatDataReceived(Country({Said(32, "o")}), ChatRoom::Unspecified);
    const float now = page.ContentLength();
    ASSERT_GT(now, old);
    // The position is a share of the content, so it moves by the share the new item takes up, plus
    // a small margin. Growth from 900 to 1000 would take 0.5 to 0.601.
    EXPECT_NEAR(area.Value(), 0.5f + (now - old) / now + 0.001f, 1e-5f);
}

TEST_F(ChatServerTest, TheMenuOpensBesideTheItemUpwardsNearTheBottomAndNeverAboveTheTop) {
    ChatMenuBehaviour& menu = *ChatMenuBehaviour::Instance();
    const ui::UILayout& area = *chat->scrollArea->GetComponent<ui::UILayout>();
    // The edges are turned into world coordinates, because the menu's position is compared in
    // world space.
    const float areaTop = area.transform()->TransformPoint(area.GetMaxBounds()).y;
    const float areaBottom = area.transform()->TransformPoint(area.GetMinBounds()).y;
    kr_test::ClickedChatItem clicked;
    KR::Models::Player other;
    other.SetId(555);
    other.SetNickName("Other");
    // Puts the item's upper edge at the given height, opens the menu there and returns where the
    // menu was placed; the cases differ only in that height.
    const auto menuAt = [&](float itemTop) {
        clicked.PlaceTopAt(itemTop);
        menu.ShowContextMenu(clicked.item, clicked.layout, other);
        return menu.contextMenu->transform()->position();
    };
    // Measured between two transformed corners, so scale on the way to the world counts. The
    // absolute value keeps it positive whichever corner is higher.
    const auto backgroundHeight = [&] {
        const ui::SlicedSprite& background = *menu.contextMenu->sprBg;
        const engine::Bounds local = background.GetBounds();
        return std::abs(background.transform()->TransformPoint(local.max()).y - background.transform()->TransformPoint(local.min()).y);
    };

    // Ten units below the upper edge there is room underneath, so the menu opens at the item's own
    // height.
    const engine::Vector3 beside = menuAt(areaTop - 10.0f);
    EXPECT_FLOAT_EQ(beside.x, 155.0f) << "55 right of the item's corner";
    EXPECT_FLOAT_EQ(beside.y, areaTop - 10.0f);
    const float height = backgroundHeight();
    // The next case needs a menu taller than the item, or it would fit below and have no reason to
    // open upwards.
    ASSERT_GT(height, 60.0f);
    // The item is 60 high with its top 40 above the area's bottom, so its lower edge lies 20 below
    // that bottom; the menu's top stands its own height above that edge.
    EXPECT_FLOAT_EQ(menuAt(areaBottom + 40.0f).y, areaBottom + 40.0f - 60.0f + height) << "upwards, on the item's lower edge";
    // An item that starts 200 above the area would carry the menu out of view, so its top is held
    // at the area's upper edge.
    EXPECT_FLOAT_EQ(menuAt(areaTop + 200.0f).y, areaTop);

    chat->scrollArea->SetValue(0.3f);
    EXPECT_FALSE(menu.contextMenu->wrapper->activeSelf()) << "scrolling closes it";
}

TEST_F(ChatServerTest, EachTitleHasItsMenuOffsetAndAnUnknownOneIsLoggedAndOpensBelowTheItem) {
    const TitleBack titleBack;
    // Pairs each title with the expected offset for an item 60 high; a title added to the menu's
    // choice belongs in this table too.
    const std::pair<Game, engine::Vector2> cases[] = {
        {Game::Quibbit, {140.0f, -14.0f}}, {Game::Yorvath, {146.0f, 0.0f}},   {Game::CorvellAmazon, {146.0f, 0.0f}},
        {Game::Vyndral, {146.0f, 0.0f}},   {Game::Gorvint, {55.0f, 0.0f}},    {Game::Lokmara, {55.0f, 0.0f}},
        {Game::Ugrastan, {55.0f, 0.0f}},   {Game::Zundrak, {113.0f, 0.0f}},   {Game::Polvane, {128.0f, 0.0f}},
        {Game::Dolquay, {128.0f, 0.0f}},
    };
    for (const auto& [game, offset] : cases) {
        GameTitles::SetCurrentGame(game);
        const engine::Vector2 got = ChatMenuBehaviour::MenuOffset(60.0f);
        EXPECT_EQ(got.x, offset.x) << EnumNames::Name(game);
        EXPECT_EQ(got.y, offset.y) << EnumNames::Name(game);
    }
    // Checked before the unknown title is set, so it proves that none of the listed titles fell
    // through to the error.
    EXPECT_FALSE(log.ContainsPart(engine::LogLevel::Error, "ChatMenuBehaviour. Add Project Offset"));
    GameTitles::SetCurrentGame(Game::Dunmire);
    const engine::Vector2 below = ChatMenuBehaviour::MenuOffset(60.0f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ChatMenuBehaviour. Add Project Offset"));
    EXPECT_EQ(below.x, 55.0f);
    // The fallback keeps 55 to the right and goes down by the item's height and the gap between
    // messages, so the menu starts below the item.
    EXPECT_EQ(below.y, -60.0f - static_cast<float>(chat->spacingBetweenMessages));
}

TEST_F(ChatServerTest, TheFriendsOverviewReachesOverTheInputRowAndAConversationLeavesNoTabSelected) {
    chat->ChatDataReceived(Country({Said(1, "a")}), ChatRoom::Unspecified);
    chat->InitFriendsRoom();
    chat->ChangeRoom(ChatRoom::Country);
    const ui::UILayout& area = *chat->scrollArea->GetComponent<ui::UILayout>();
    // Noted before the switch, as the reference for both the lengthened and the restored area.
    const float bottom = area.GetMinBounds().y;
    const float strip = chat->tabControl->tabsContainer->GetSize().y;
    ASSERT_GT(strip, 0.0f);
    chat->SwitchToFriendsTab();
    // The overview has no input row, so the area grows downwards by the height of the tab strip
    // while its controls are hidden.
    EXPECT_FLOAT_EQ(area.GetMinBounds().y, bottom - strip);
    EXPECT_FALSE(chat->controls->activeSelf());
    chat->ChangeRoom(ChatRoom::Country);
    // Comparing with the first value shows that switching back and forth does not add up.
    EXPECT_FLOAT_EQ(area.GetMinBounds().y, bottom);
    EXPECT_TRUE(chat->controls->activeSelf());

    chat->SwitchToFriendsTab();
    chat->OpenChatWithFriend(KR::Models::Player(7, "Bob", 0, SocialPlatform::Undefined, "", 0, false, nullptr));
    EXPECT_EQ(chat->CurrentRoom(), ChatRoom::Friend);
    // A single conversation is a room without a tab of its own, so the group must show none
    // selected; -1 stands for that.
    EXPECT_EQ(chat->tabControl->toggleButtonGroup->SelectedIndex(), -1);
    chat->SwitchToFriendsTab();
    EXPECT_EQ(chat->CurrentRoom(), ChatRoom::Friends) << "the friends tab leads back from the conversation";
}

TEST_F(ChatServerTest, AModeratorsBanReachesThePlayerAsOneBoxAndABlacklistLastsUntilTheSceneReloads) {
    // The devserver's clock, as its time answer sets the client's.
    GameData::SetCurrentTimeStamp(static_cast<double>(std::time(nullptr) - GameData::TIME_BUGFIX_1970_SECONDS));
    // Not assigned to any field of the box; the tests hand it to OnButtonPushed directly to answer
    // a question with yes.
    ui::UIItem* yes = engine::GameObject::Create("btnYes")->AddComponent<ui::UIItem>();
    const auto b = static_cast<std::int32_t>(server->PlayerOf("device-b"));
    KR::Models::Player player;
    player.SetId(b);
    player.SetNickName("Nickb");
    // Both sides need the privilege: the server to accept the ban, and the client, in the next
    // line, to offer the entry.
    server->chat().SetPrivilege(ProfileInfo::profileId, 1);
    ProfileInfo::SetPlayerPrivilege(1);
    ChatMenuBehaviour* menu = ChatMenuBehaviour::Instance();
    menu->ShowContextMenu(nullptr, nullptr, player);
    ASSERT_TRUE(Shown("ChatBan"));
    menu->ChatBanQuestion();
    // The question alone sends nothing; the request leaves with the answer.
    boxes->OnButtonPushed(yes);
    ASSERT_TRUE(Pump([&] { return Count("/player/chatBan") == 1; }, 400));
    Settled();
    EXPECT_EQ(Received("/player/chatBan")[0].fields.at("playerId"), std::to_string(b));
    // The server stores the time at which the ban ends, so a ban in force lies later than the
    // client's corrected clock.
    EXPECT_GT(server->chat().BanOf(b), static_cast<std::int64_t>(GameData::CorrectedCurrentTimeStamp()));
    // Closes the notice, so that the blacklist question can be put next.
    boxes->OnButtonPushed(okItem);  // "banned" for the moderator

    menu->ShowContextMenu(nullptr, nullptr, player);
    menu->OnChatBlacklist();
    boxes->OnButtonPushed(yes);
    ASSERT_TRUE(Pump([&] { return Count("/chat/blacklist/add") == 1; }, 400));
    Settled();
    boxes->OnButtonPushed(okItem);
    menu->ShowContextMenu(nullptr, nullptr, player);
    EXPECT_FALSE(Shown("Blacklist")) << "for the rest of the scene";

    // The banned player's polls show the ban once while its box is open.
    Become("b");
    // Become does not touch the privilege, which is still the moderator's from above.
    ProfileInfo::SetPlayerPrivilege(0);
    // Drops the questions and notices gathered so far, so the count below is about the ban box
    // alone.
    shownTexts.clear();
    PollOpen();
    PollOpen();
    EXPECT_EQ(shownTexts.size(), 1u);

    // A new scene's menu knows no blacklist.
    engine::Object::Destroy(chat->gameObject());
    // Lets the old window go before the new one is made, so that the menu asked for below is the
    // new window's.
    Frames(1);
    engine::GameObject* wrapper =
        engine::Instantiate(*engine::Resources::Load<engine::ObjectTemplate>("Ugrastan/GUIPrefabs/Hangar/ChatWrapperUG"));
    context.InjectGameObject(*wrapper);
    // The old pointer refers to a destroyed object; helpers such as Shown and Texts work on the
    // new window from here on.
    chat = wrapper->GetComponent<ChatController>();
    Frames(1);
    Become("me");
    ChatMenuBehaviour::Instance()->ShowContextMenu(nullptr, nullptr, player);
    EXPECT_TRUE(Shown("Blacklist"));
}

// One round of a case: the creation times of the open platoons, set first, and the messages of the
// answer that is merged after them.
struct InterleavePoll {
    std::vector<std::int64_t> platoonTimes;
    std::vector<Json> messages;
};

// In shown, "n" with a time stands for a platoon notice and "m" with a text for a message, in the
// order on the page.
struct InterleaveCase {
    const char* name;
    std::vector<InterleavePoll> polls;
    std::vector<std::string> shown;
};

TEST_F(ChatServerTest, OpenPlatoonsInterleaveWithTheMessagesByTime) {
    // The one known map, entered in the catalogue and the localizer, is what the listed platoons
    // refer to by name.
    constexpr auto kArizona = static_cast<std::int32_t>(MapId::scnb_ug_arizona);
    GameCatalogues::allMapsDic = {{kArizona, std::make_shared<MapInfo>(kArizona, true, 1, false, 2)}};
    Localizer::Load({{"scnb_ug_arizona", "Arizona"}});
    // Made after the chat, so only the merge of answers adds notices here.
    auto* platoons = engine::GameObject::Create("Platoons")->AddComponent<PlatoonsController>();
    // Feeds a platoon list to the controller as if the server had answered. The creation time
    // doubles as the number, so equal times in two polls mean the same platoon, and the expiry
    // lies far ahead.
    const auto list = [&](const std::vector<std::int64_t>& times) {
        Json listed = Json::array();
        for (const std::int64_t created : times) {
            listed.push_back({{"id", created}, {"mapName", "scnb_ug_arizona"}, {"createTime", created}, {"expirationTime", 4000000000LL},
                              {"player", {{"id", 9}, {"nickName", "Creator"}}}});
        }
        const Json answer = {{"status", 1}, {"platoons", listed}};
        platoons->OnPlatoonsList(&answer, true);
    };

    // In the first case the notice of 100 goes before the message of 200 and the notice of 300
    // before that of 400, although the list names 300 first. In the third, the second poll repeats
    // a known message, so the platoon of 300 stays out until a new message arrives.
    const std::vector<InterleaveCase> cases = {
        {"one answer", {{{300, 100}, {Said(1, "200", 7, 200), Said(2, "400", 7, 400)}}}, {"n100", "m200", "n300", "m400"}},
        {"notices newer than every new message follow them", {{{100, 300}, {Said(1, "50", 7, 50)}}}, {"m50", "n100", "n300"}},
        {"a poll without a new message adds no notice",
         {{{100}, {Said(1, "200", 7, 200)}}, {{100, 300}, {Said(1, "200", 7, 200)}}},
         {"n100", "m200"}},
    };
    for (const InterleaveCase& c : cases) {
        Settled();
        chat->RemoveChatRoom(ChatRoom::Country);
        for (const InterleavePoll& poll : c.polls) {
            // The list must be in place first, because the merge of the answer reads it.
            list(poll.platoonTimes);
            chat->ChatDataReceived(Country(poll.messages), ChatRoom::Unspecified);
        }
        Frames(1);
        std::vector<std::string> shown;
        for (const auto& item : chat->Page(ChatRoom::Country)->Items()) {
            // The kinds are told apart by cast; an item of any other kind would be left out of the
            // comparison.
            if (const auto* notice = dynamic_cast<const ChatItemPlatoonCreated*>(item.Get())) {
                shown.push_back("n" + std::to_string(notice->CreatedPlatoon()->CreateTime()));
            } else if (const auto* message = dynamic_cast<const ChatItemMessage*>(item.Get())) {
                shown.push_back("m" + message->messageLabel->text());
            }
        }
        EXPECT_EQ(shown, c.shown) << c.name;
    }
    // The catalogue is shared by the whole run, so the entry made here is taken out again.
    GameCatalogues::allMapsDic.clear();
}

TEST_F(ChatServerTest, TheBadgesCountFriendRequestsAndMarkAFriendsNewMessage) {
    const std::string me = std::to_string(ProfileInfo::profileId);
    // Sends as whoever the profile names at that moment and returns once the answer is in, so the
    // Become calls around it decide who acts.
    const auto post = [&](const char* path, const ProfileServer::Fields& fields) {
        bool answered = false;
        link.Post(path, fields, [&](const ProfileServer::Answer&, bool) { answered = true; });
        ASSERT_TRUE(Pump([&] { return answered; }, 400)) << path;
    };
    // The overview and its requests are read once the friend list is loaded.
    engine::Instantiate(*engine::Resources::Load<engine::ObjectTemplate>("Ugrastan/GUIPrefabs/Hangar/ScoresBoxWrapper"));
    engine::GameObject::Create("Friends")->AddComponent<FriendsManager>();
    Frames(1);
    // An empty list still counts as loaded, and that is the condition for reading requests.
    FriendsManager::Apply({{"status", 1}, {"stats", Json::array()}});
    Frames(5);
    struct Badges {
        void On(const std::string& text) { texts.push_back(text); }
        std::vector<std::string> texts;
    } badges;
    // Bound to an object and a method, so the same delegate can be taken off at the end; the
    // listener is a local and must not stay on the static event.
    const engine::Delegate<void(const std::string&)> listen(&badges, &Badges::On);
    ChatManager::FriendsTabIndicatorUpdated += listen;

    Become("b");
    const std::string b = std::to_string(ProfileInfo::profileId);
    post("/player/addFriend", {{"playerId", me}});
    Become("me");
    PollOpen();
    EXPECT_EQ(chat->FriendsRequests(), 1);
    // The badge shows the number of open requests as text.
    EXPECT_EQ(ChatManager::CachedBadge(), "1");
    ASSERT_FALSE(badges.texts.empty());
    EXPECT_EQ(badges.texts.back(), "1");

    post("/player/acceptFriend", {{"playerId", b}});
    // Brings b into the client's own friend list, so that the message which follows comes from a
    // known friend.
    FriendsManager::Apply({{"status", 1}, {"stats", Json::array({{{"id", std::stoi(b)}, {"nickName", "Nickb"}, {"status", 1}}})}});
    Frames(5);
    Become("b");
    post("/chat/setFriendMessage", {{"playerId", me}, {"message", "hello"}});
    Become("me");
    PollOpen();
    EXPECT_EQ(ChatManager::CachedBadge(), "") << "the request is answered";
    // There is nothing to compare the first message with, so it becomes the reference and raises
    // no mark.
    EXPECT_EQ(badges.texts.back(), "") << "the first conversation seen is only stored";
    Become("b");
    post("/chat/setFriendMessage", {{"playerId", me}, {"message", "again"}});
    Become("me");
    PollOpen();
    // The second message is newer than the stored one, and with no request open the badge shows
    // the mark instead of a number.
    EXPECT_EQ(badges.texts.back(), "!") << "a friend's message newer than the one seen";
    ChatManager::FriendsTabIndicatorUpdated -= listen;
}

TEST_F(ChatServerTest, TheWindowReachesDownToTheScreensBottomEdgeWheneverItMoves) {
    // The hangar's interface camera, as the scene lookup gives it.
    struct InterfaceCamera : GameStateLookup {
        ui::UICamera* SpriteGuiCamera() const override { return camera; }
        ui::UICamera* camera = engine::GameObject::Create("InterfaceCamera")->AddComponent<ui::UICamera>();
    } lookup;
    // The lookup is a local object, so it has to be uninstalled before the test returns.
    UpwardLink<GameStateLookup>::Install(&lookup);
    auto* layout = chat->GetComponent<ui::UILayout>();
    ASSERT_NE(layout, nullptr);
    lookup.camera->nativeResolutionHeight = 700;
    Frames(1);
    // The camera looks at the origin, so a height of 700 puts the lower edge of the screen at
    // -350.
    EXPECT_FLOAT_EQ(layout->transform()->TransformPoint(layout->GetMinBounds()).y, -350.0f);
    // A change after the window has been laid out shows that its lower edge is followed and not
    // set just once.
    lookup.camera->nativeResolutionHeight = 900;
    Frames(1);
    EXPECT_FLOAT_EQ(layout->transform()->TransformPoint(layout->GetMinBounds()).y, -450.0f);
    UpwardLink<GameStateLookup>::Install(nullptr);
}

TEST_F(ChatServerTest, ATapThatEndsASwipeOfTheRightPanelOpensNoChat) {
    // The right panel's column under the interface camera, one world unit per pixel, its
    // background covering the screen's centre.
    engine::Input::Reset();
    engine::Screen::SetResolution(960, 640, true);
    engine::GameObject* camera = engine::GameObject::Create("SpriteCamera");
    camera->AddComponent<ui::UICamera>();
    engine::GameObject::Create("UIManager")->AddComponent<ui::UIManager>();
    engine::GameObject* column = engine::GameObject::Create("RightPanel");
    // Inactive until the hit box, the scroll area and the panel are connected, so none of them
    // starts half assembled.
    column->SetActive(false);
    column->transform()->SetParent(camera->transform(), false);
    column->AddComponent<ui::HitBox>()->size = {200.0f, 200.0f, 0.0f};
    auto* area = column->AddComponent<ui::ScrollableArea>();
    area->backgroundUIItem = column->AddComponent<ui::UIItem>();
    area->SetVisibleAreaLength(100.0f);
    // Content four times the visible length leaves 300 units to scroll, which a swipe needs.
    area->SetContentLength(400.0f);
    column->AddComponent<RightPanel>()->scrollableArea = area;
    column->SetActive(true);
    // The hangar has started: the window is hidden after its first poll.
    Dispatcher::SendLocalEvent(EventId::AfterHangarInit);
    Settled();
    ASSERT_FALSE(chat->gameObject()->activeSelf());
    // The start of the hangar polled by itself, so later checks are measured from here.
    const std::size_t polls = Count("/chat/getMessages");

    // The centre of a 960 by 640 screen, inside the column's 200 by 200 hit box.
    engine::Input::InjectTouchBegin(0, {480.0f, 320.0f});
    Frames(1, 0.02f);
    engine::Input::InjectTouchMove(0, {480.0f, 300.0f});
    Frames(1, 0.02f);
    // Twenty pixels were enough to turn the touch into a swipe; without that the refusal below
    // would prove nothing.
    ASSERT_TRUE(area->IsSwipeScrollingInProgress());
    // The finger is still down, so this click belongs to the swipe and must neither open the
    // window nor poll.
    manager->OnChatButtonClicked();
    Settled();
    EXPECT_FALSE(chat->gameObject()->activeSelf());
    EXPECT_EQ(Count("/chat/getMessages"), polls) << "a swipe's tap polls nothing";

    // Lifting the finger and passing a frame ends the swipe, after which the same click opens the
    // chat.
    engine::Input::InjectTouchEnd(0);
    Frames(1, 0.02f);
    manager->OnChatButtonClicked();
    EXPECT_TRUE(chat->gameObject()->activeSelf());
    EXPECT_TRUE(Pump([&] { return Count("/chat/getMessages") == polls + 1; }, 400)) << "a tap polls at once";
    // Input state and resolution are shared by the run, so both go back to their defaults for the
    // tests that follow.
    engine::Input::Reset();
    engine::Screen::SetResolution(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight, engine::Screen::fullScreen());
}

}  // namespace
