// The player card over a client wired to an in-process devserver: what an answer fills (level,
// vehicles, statistics per title, clan, friendship buttons), the answers that leave the card
// closed with a message, and a late answer for an earlier player that is dropped.
#include "src/hangar/pages/player_info.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "src/core/json_prefs.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/data/records/vehicle_info.h"
#include "src/gui/pages/gui_pager.h"
#include "src/gui/pages/message_box.h"
#include "src/core/upward_link.h"
#include "src/data/clan.h"
#include "src/gui/widgets/activated_up_down_button.h"
#include "src/hangar/pages/pages_services.h"
#include "src/installers/links_installer.h"
#include "src/social/avatar.h"
#include "src/startup/localizer.h"
#include "tests/server/support/server_fixture.h"
#include "tools/devserver/dev_clock.h"

namespace {

using Kind = devserver::Fault::Kind;

// Builds the card by hand from bare labels and buttons and feeds it in two ways. Show goes through
// the devserver, which covers the request, its refusals and late answers. Fill hands a made-up
// player straight to FillData, which covers the texts and buttons. Message boxes are collected in
// messages, so a test can wait for one or prove there was none. The main menu is made active
// first, which is how a card that stayed closed can be told from one that opened. The game data,
// profile and message event are static, so set-up resets what an earlier test may have left.
class PlayerInfoTest : public kr_test::ServerTest {
protected:
    void SetUp() override {
        LinksInstaller::Install();
        GameData::SetCurrentGame(Game::Ugrastan);  // a test of another title's card leaves it set
        StartServer();
        ProfileInfo::LoadDefaults();
        // The texts differ from their keys, so a label that showed a raw key would be noticed.
        Localizer::Load({{"NoData", "no data"},
                         {"Level", "Lvl"},
                         {"OnlineStatus", "online"},
                         {"OfflineStatus", "offline"},
                         {"PlayerInfoLoadingError", "can't load"}});
        GameData::vehiclesSortedByPosition.clear();
        // Vehicles 3 and 12 are the known ones, named V3 and V12; an id outside this list has no
        // name to show.
        for (std::int32_t id : {3, 12}) {
            Json record = {{"id", id}, {"tankName", "V" + std::to_string(id)}};
            GameData::vehiclesSortedByPosition.push_back(std::make_shared<VehicleInfo>(JsonPrefs(&record)));
        }
        engine::GameObject* pagerObject = engine::GameObject::Create("GUIPager");
        // Inactive until both pages are named, so the pager is activated with its list complete.
        pagerObject->SetActive(false);
        auto* pager = pagerObject->AddComponent<GUIPager>();
        for (const char* name : {"MainMenu", PlayerInfo::kPageName}) {
            pager->pages.emplace_back();
            pager->pages.back().name = name;
        }
        pagerObject->SetActive(true);
        engine::GameObject::Create("MessageBox")->AddComponent<MessageBox>();
        MessageBox::shown.Add({this, &PlayerInfoTest::OnShown});
        GUIPager::SetActivePage("MainMenu");
        card = engine::GameObject::Create("PlayerInfo")->AddComponent<PlayerInfo>();
        // The loop takes the addresses of the card's references, so the new labels land in the
        // card itself and not in copies.
        for (engine::Ref<ui::TextMesh>* label :
             {&card->nicknameValueLabel, &card->levelValueLabel, &card->statusValueLabel, &card->countryValueLabel,
              &card->regionValueLabel, &card->tanksValueLabel, &card->shootsValueLabel, &card->deathsValueLabel,
              &card->clanName}) {
            *label = engine::GameObject::Create("label")->AddComponent<ui::TextMesh>();
        }
        card->clanInfoBtn = engine::GameObject::Create("btnClanInfo");
        card->btnFriend = engine::GameObject::Create("btnFriend")->AddComponent<ActivatedUpDownButton>();
        card->btnUnfriend = engine::GameObject::Create("btnUnfriend")->AddComponent<ActivatedUpDownButton>();
    }
    void TearDown() override {
        // The event is static and keeps a pointer to this fixture, so the handler has to go before
        // the fixture does. The remove must name the same object and method as the add.
        MessageBox::shown.Remove({this, &PlayerInfoTest::OnShown});
        ServerTest::TearDown();
    }
    void OnShown(const MessageBox::Data& message) { messages.push_back(message.text); }

    // Fills the card from one answer's player.
    void Fill(Json player) {
        // Player 7 is not on the server, so the request ends in the message that is waited for
        // here.
        card->Show(7, "Seven");  // fetches the no-data text; its answer is refused
        Pump([&] { return !messages.empty(); });
        // The box is closed and the list emptied so that neither is taken for a result of the fill
        // that follows. The check covers a wait that ran out without a message.
        if (!messages.empty()) MessageBox::Instance()->OnButtonPushed(nullptr);
        messages.clear();
        // Goes past the network: the card gets the same shape as an answer, an object with a
        // player key, with id and name given separately as Show would know them.
        card->FillData(Json{{"player", std::move(player)}}, 7, "Seven");
    }
    static std::string Active() {
        const std::string* name = GUIPager::ActivePageName();
        return name != nullptr ? *name : "";
    }

    PlayerInfo* card = nullptr;
    std::vector<std::string> messages;
};

TEST_F(PlayerInfoTest, TheCardShowsWhatTheAnswerHolds) {
    struct Case {
        const char* name;
        Json player;
        const char* level;
        const char* tanks;
        const char* shoots;
        const char* deaths;
    };
    // A missing value and an empty one read differently. No battleStats gives "no data", while an
    // empty object gives 0 for both counts; no experience gives an empty level, while 0 gives
    // level 1. An empty garage says "no data", but one holding just the unknown 99 gives an empty
    // text. Ids are accepted as numbers or text, so 12 and "12" both give V12, and 12 before 3
    // keeps the answer's order, not that of the vehicle list.
    const Case cases[] = {
        {"beginner", {{"experience", 0}, {"tanks", Json::array()}, {"battleStats", {{"totalShoots", 5}}}}, "1 Lvl",
         "no data", "5", "0"},
        {"veteran", {{"experience", 2000000000}, {"tanks", {12, "12"}}}, "", "V12,V12", "no data", "no data"},
        {"unknown vehicles", {{"tanks", {99}}, {"battleStats", Json::object()}}, "", "", "0", "0"},
        {"in list order", {{"tanks", {12, 3}}}, "", "V12,V3", "no data", "no data"},
    };
    // The top of the level table, and never above 50.
    const std::string topLevel =
        std::to_string(std::clamp(ProfileInfo::LevelForExperience(2000000000), 1, PlayerInfo::kMaxLevel)) + " Lvl";
    for (const Case& c : cases) {
        Fill(c.player);
        EXPECT_EQ(card->levelValueLabel->text(), std::string(c.name) == "veteran" ? topLevel : c.level) << c.name;
        EXPECT_EQ(card->tanksValueLabel->text(), c.tanks) << c.name;
        EXPECT_EQ(card->shootsValueLabel->text(), c.shoots) << c.name;
        EXPECT_EQ(card->deathsValueLabel->text(), c.deaths) << c.name;
        EXPECT_EQ(card->nicknameValueLabel->text(), "Seven") << c.name;
        EXPECT_EQ(card->countryValueLabel->text(), "no data") << c.name;
        EXPECT_EQ(Active(), PlayerInfo::kPageName);
    }
}

TEST_F(PlayerInfoTest, TheGuidedWeaponTitlesReadTheirOwnShotsAndTheClanButtonFollowsTheClan) {
    GameData::SetCurrentGame(Game::Dunmire);
    // Both counts are sent, with different values, so 8 can come from nowhere but this title's own
    // field.
    Fill({{"battleStats", {{"totalShoots", 5}, {"totalShootsSaclos", 8}}}, {"clan", {{"name", "Wolves"}}}});
    EXPECT_EQ(card->shootsValueLabel->text(), "8");
    EXPECT_TRUE(card->clanInfoBtn->activeSelf());
    EXPECT_EQ(card->clanName->text(), "[Wolves]");
    // Fill shows player 7, so from here the card is the viewer's own, and both friendship buttons
    // are expected off.
    ProfileInfo::profileId = 7;  // the own card
    Fill({{"battleStats", {{"totalShoots", 5}}}});
    // The general count of 5 is not used as a substitute: without its own field this title shows
    // 0.
    EXPECT_EQ(card->shootsValueLabel->text(), "0");
    EXPECT_FALSE(card->clanInfoBtn->activeSelf());
    EXPECT_FALSE(card->btnFriend->Activated());
    EXPECT_FALSE(card->btnUnfriend->Activated());
}

TEST_F(PlayerInfoTest, TheCardOfAStoredPlayerIsTheServersAnswer) {
    Json record = {{"id", 1}, {"tankName", "V1"}};
    // The new player's garage holds vehicle 1, which set-up does not know; without this record the
    // name could not be shown.
    GameData::vehiclesSortedByPosition.push_back(std::make_shared<VehicleInfo>(JsonPrefs(&record)));
    const std::int64_t other = server->PlayerOf("device-other");
    card->Show(static_cast<std::int32_t>(other), "Other");
    ASSERT_TRUE(Pump([&] { return Active() == PlayerInfo::kPageName; }));
    EXPECT_EQ(card->ShownPlayer().Id(), other);
    EXPECT_EQ(card->nicknameValueLabel->text(), "Other");
    EXPECT_EQ(card->levelValueLabel->text(), "1 Lvl") << "a new player's experience";
    EXPECT_EQ(card->tanksValueLabel->text(), "V1") << "the garage a new player is given";
    EXPECT_EQ(card->countryValueLabel->text(), "United Kingdom");
    EXPECT_EQ(card->shootsValueLabel->text(), "no data") << "no statistics saved yet";
    EXPECT_EQ(card->statusValueLabel->text(), Localizer::GetText("OfflineStatus")) << "no request of his was ever seen";
    EXPECT_TRUE(messages.empty());
}

TEST_F(PlayerInfoTest, APlayerWhoseRequestTheServerJustTookIsOnline) {
    GameData::SetCurrentTimeStamp(devserver::Now() - 31'536'000.0);  // the game clock of the server's time
    const auto other = static_cast<std::int32_t>(server->PlayerOf("device-other"));
    // Run for its side effect: this request makes the client's own player active on the server,
    // and that player is looked up next.
    card->Show(other, "Other");  // the client's own request: it is active now
    ASSERT_TRUE(Pump([&] { return Active() == PlayerInfo::kPageName; }));
    const auto self = static_cast<std::int32_t>(server->PlayerOf(ProfileInfo::AppGuid()));
    ASSERT_NE(self, other);
    card->Show(self, "Self");
    // The page is already open from the first card, so the wait goes by the name instead of the
    // active page.
    ASSERT_TRUE(Pump([&] { return card->nicknameValueLabel->text() == "Self"; }));
    EXPECT_EQ(card->statusValueLabel->text(), Localizer::GetText("OnlineStatus"));
    // The stamp is compared with the server's clock directly, without the offset that was taken
    // off for the game clock. Two seconds of difference are allowed for the time the test itself
    // takes.
    EXPECT_NEAR(static_cast<double>(card->ShownPlayer().LastActivityTimestamp()), devserver::Now(), 2.0);
}

TEST_F(PlayerInfoTest, AnAnswerWithoutAPlayerLeavesTheCardClosed) {
    const auto stored = static_cast<std::int32_t>(server->PlayerOf("device-stored"));
    struct Case {
        const char* name;
        std::int32_t id;
        devserver::Fault fault;
        Json extra;
    };
    // The first case fails by its id. The others ask for a player who exists, so what closes the
    // card there is the changed answer and not an unknown id.
    const Case cases[] = {
        {"an unknown player", 4242, {}, nullptr},
        {"a player that is null", stored, {}, {{"player", nullptr}}},
        {"a player that is text", stored, {}, {{"player", "nobody"}}},
        {"status 0", stored, {Kind::Status0, 1000}, nullptr},
        {"bad JSON", stored, {Kind::BadJson}, nullptr},
    };
    for (const Case& c : cases) {
        server->ClearFaults();
        server->SetFault(PlayerInfo::kInfoPath, c.fault);
        // A case without an extra sets an empty object, which replaces the extra of the case
        // before it.
        server->SetAnswerExtra(PlayerInfo::kInfoPath, c.extra.is_null() ? Json::object() : c.extra);
        messages.clear();
        card->Show(c.id, "Answer");
        ASSERT_TRUE(Pump([&] { return !messages.empty(); })) << c.name;
        // The whole list is compared, so a second message for the same failure would fail the test
        // too.
        EXPECT_EQ(messages, std::vector<std::string>{"can't load"}) << c.name;
        EXPECT_EQ(Active(), "MainMenu") << c.name;
        // Closes the box so that the next case starts with none open.
        MessageBox::Instance()->OnButtonPushed(nullptr);
    }
    const auto requests = server->ReceivedRequests();
    ASSERT_FALSE(requests.empty());
    // The last case asked for the stored player, so the last request has to start with that id;
    // the & keeps a longer id from matching.
    EXPECT_EQ(requests.back().body.rfind("playerId=" + std::to_string(stored) + "&", 0), 0u) << requests.back().body;
}

TEST_F(PlayerInfoTest, OnlyTheNewestRequestFillsTheCard) {
    const auto first = static_cast<std::int32_t>(server->PlayerOf("device-first"));
    const auto second = static_cast<std::int32_t>(server->PlayerOf("device-second"));
    server->SetFault(PlayerInfo::kInfoPath, {Kind::Delay, 0, 400});
    card->Show(first, "First");
    // The delay may be lifted only once the server has the first request. Lifted sooner, it might
    // not apply, and the first answer could arrive before the second card was asked for.
    ASSERT_TRUE(Pump([&] { return server->ReceivedRequests().size() == 1; }));
    server->ClearFaults();
    card->Show(second, "Second");
    ASSERT_TRUE(Pump([&] { return card->nicknameValueLabel->text() == "Second"; }));
    // The checks after this wait are the real test: before the late answer has come in they would
    // hold even for a card that takes any answer.
    EXPECT_TRUE(Pump([&] { return log.ContainsPart(engine::LogLevel::Log, "the answer of an earlier request is dropped"); }));
    EXPECT_EQ(card->nicknameValueLabel->text(), "Second");
    EXPECT_EQ(card->ShownPlayer().Id(), second);
}

// The friends list and the clan site as the card sees them: what they answer and what they were asked.
class CardFriends : public PagesServices {
public:
    bool CanShowAddToFriendsButton(std::int32_t) const override { return canAdd; }
    bool CanShowRemoveFromFriendsButton(std::int32_t) const override { return canRemove; }
    // The callback is kept instead of being run, so a test decides when the grant arrives and what
    // happens in between. A further request replaces the one kept.
    void AddToFriends(const KR::Models::Player& player, std::function<void()> success) override {
        asked.push_back("add " + std::to_string(player.Id()));
        granted = std::move(success);
    }
    void RemoveFromFriends(std::int32_t playerId, std::function<void()> success) override {
        asked.push_back("remove " + std::to_string(playerId));
        granted = std::move(success);
    }
    void OpenParticularClanWebPage(const Clan& clan) override { asked.push_back("clan " + clan.name); }

    // Both answers are read anew at each call, so a test can change them between a press and its
    // grant.
    bool canAdd = true;
    bool canRemove = false;
    std::vector<std::string> asked;
    // Empty until a friendship has been asked for or ended; calling it before that throws.
    std::function<void()> granted;
};

class PlayerCardActionsTest : public PlayerInfoTest {
protected:
    void SetUp() override {
        PlayerInfoTest::SetUp();
        UpwardLink<PagesServices>::Install(&friends);
    }
    void TearDown() override {
        // The link holds a plain pointer to a member of this fixture, so it is cleared before the
        // fixture goes away.
        UpwardLink<PagesServices>::Install(nullptr);
        PlayerInfoTest::TearDown();
    }
    CardFriends friends;
};

TEST_F(PlayerCardActionsTest, AGrantedFriendshipTurnsTheOtherButtonOnAndThePressedOneStaysOff) {
    Fill({{"experience", 0}});
    EXPECT_TRUE(card->btnFriend->Activated());
    EXPECT_FALSE(card->btnUnfriend->Activated());
    card->Friend();
    // Off as soon as it is pressed, before any grant, so the same request cannot be sent twice by
    // this button.
    EXPECT_FALSE(card->btnFriend->Activated());
    friends.canRemove = true;
    friends.granted();
    EXPECT_TRUE(card->btnUnfriend->Activated());
    // canAdd is still true here, so the pressed button stays off because of the press and not
    // because of what the friends list answers.
    EXPECT_FALSE(card->btnFriend->Activated());

    card->Unfriend();
    EXPECT_FALSE(card->btnUnfriend->Activated());
    friends.granted();
    // The way back works alike: the grant turns on the other button, as canAdd has stayed true
    // throughout.
    EXPECT_TRUE(card->btnFriend->Activated());
    EXPECT_EQ(friends.asked, (std::vector<std::string>{"add 7", "remove 7"}));
}

TEST_F(PlayerCardActionsTest, AGrantForAnEarlierPlayerLeavesTheNewCardsButtons) {
    Fill({{"experience", 0}});
    card->Friend();
    friends.canAdd = false;
    friends.canRemove = false;
    // FillData is called directly because Fill is tied to player 7, and the grant has to meet a
    // card that has moved on to player 9.
    card->FillData(Json{{"player", {{"experience", 0}}}}, 9, "Nine");
    // Set after the new card was filled with both buttons off. If the grant for player 7 refreshed
    // the buttons, this answer would turn Unfriend on, and the check would catch it.
    friends.canRemove = true;
    friends.granted();
    EXPECT_FALSE(card->btnUnfriend->Activated());
}

TEST_F(PlayerCardActionsTest, TheClanButtonOpensTheShownClansPageAndTheAvatarTakesThePlayer) {
    // Given to the card before the first fill, so each fill finds an avatar to hand its player to.
    card->avatar = engine::GameObject::Create("Avatar")->AddComponent<Avatar>();
    Fill({{"clan", {{"name", "Wolves"}}}});
    card->ShowClanInfo();
    Fill({{"experience", 0}});
    card->ShowClanInfo();  // no clan: nothing opens
    // Two presses but one entry: the clan of the first fill is not kept for the second player, who
    // has none.
    EXPECT_EQ(friends.asked, std::vector<std::string>{"clan Wolves"});
    ASSERT_TRUE(card->avatar->BoundPlayer());
    EXPECT_EQ(card->avatar->BoundPlayer()->Id(), 7);
}

}  // namespace
