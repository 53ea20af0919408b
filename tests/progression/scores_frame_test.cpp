// The leaderboard box's frame: visibility, the stored open state, hide requests, the weekly
// awards info and the tournament countdown's request, on the box its template makes.
#include <string>
#include <typeindex>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/ui_item.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/text_mesh.h"
#include "platform/ui/ui_layout.h"
#include "src/core/event_payloads.h"
#include "src/core/json_prefs.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/data/profile_server.h"
#include "src/gui/containers/panel_switch.h"
#include "src/gui/pages/gui_pager.h"
#include "src/gui/pages/message_box.h"
#include "src/progression/leagues.h"
#include "src/progression/scores_item_league_header.h"
#include "src/progression/scores_page.h"
#include "src/progression/weekly_awards_info.h"
#include "src/startup/label_localization_agent.h"
#include "src/startup/localizer.h"
#include "src/startup/hangar_entry.h"
#include "tests/progression/scores_box_fixture.h"

namespace {

// Lets a test choose between a first and a later entry by setting the flag before Visit; unlike
// the box, the entry lives for the whole test.
class FirstEntry : public HangarEntry {
public:
    bool FirstEnter() const override { return first; }
    bool first = true;
};

// Keeps every post; answers only when told.
class HeldPosts : public ProfileServer {
public:
    // The path is copied because a view need not outlive the call. Returning true reports the post
    // as accepted, and since the handler is merely stored, the request stays under way.
    bool Post(std::string_view path, const Fields& fields, AnswerHandler handler) override {
        posts.push_back({std::string(path), fields, std::move(handler)});
        return true;
    }
    struct Sent {
        std::string path;
        Fields fields;
        AnswerHandler handler;
    };
    std::vector<Sent> posts;
};

class ScoresFrameTest : public kr_test::ScoresBoxTest {
protected:
    ScoresFrameTest() {
        UpwardLink<HangarEntry>::Install(&entry);
        UpwardLink<ProfileServer>::Install(&server);
        // The end lies ahead of the current time, so a box does not start with the countdown run
        // out. The test of a past end overwrites this value.
        GameData::weeklyTournamentEndTime = static_cast<std::int64_t>(GameData::CorrectedCurrentTimeStamp()) + 3600;
    }
    ~ScoresFrameTest() override {
        // Both links point at members of this fixture, so they are cleared before those members
        // are destroyed.
        UpwardLink<HangarEntry>::Install(nullptr);
        UpwardLink<ProfileServer>::Install(nullptr);
    }

    // A visit: a new box receives one world page with the own row at place 3, then runs its first frame.
    void Visit() {
        // The old box goes at once, so what the new one knows of the open state comes from the
        // stored preference.
        if (box != nullptr) engine::Object::DestroyImmediate(box->gameObject());
        MakeBox();
        Receive({{"week", {{"world", Leaf("World", Board(4, 3))}}}});
        Frames(1);
    }
    bool Open() const { return box->mainLayout->gameObject()->activeSelf(); }
    // The default -1 tells a missing key from a stored collapse (0) or open state (1).
    int Stored() const { return prefs->GetInt(ScoresController::REGKEY_SCORES_BOX_STATE, -1); }

    FirstEntry entry;
    HeldPosts server;
};

TEST_F(ScoresFrameTest, TheFirstEntryOfALowLevelPlayerStartsCollapsedOtherwiseTheStoredStateHolds) {
    // Level 15 still starts collapsed on a first entry and level 16 starts open, so the two halves
    // of the test sit on either side of the limit.
    ProfileInfo::level = 15;
    Visit();
    EXPECT_FALSE(Open());
    EXPECT_EQ(Stored(), 0);
    entry.first = false;
    Visit();
    EXPECT_FALSE(Open()) << "the stored collapse holds";

    // Without this the 0 stored by the earlier visits would remain, and the check for 1 below
    // would not start from an empty state.
    prefs->DeleteKey(ScoresController::REGKEY_SCORES_BOX_STATE);
    entry.first = true;
    ProfileInfo::level = 16;
    Visit();
    EXPECT_TRUE(Open());
    EXPECT_EQ(Stored(), 1);
    EXPECT_FLOAT_EQ(box->btnToggleArrow->localEulerAngles().z, 180.0f);

    // Toggling stores the new state immediately, without waiting for a frame or for the box to go
    // away.
    box->OnToggle();
    EXPECT_FALSE(Open());
    EXPECT_EQ(Stored(), 0);
}

TEST_F(ScoresFrameTest, AMessageBoxAndEveryHideRequestKeepTheBoxHidden) {
    MakeBox();
    engine::GameObject* messageRoot = engine::GameObject::Create("MessageBox");
    // The root is switched on only after the wrapper and the button are assigned, so the message
    // box is never active half wired.
    messageRoot->SetActive(false);
    engine::GameObject* window = engine::GameObject::Create("Window");
    window->transform()->SetParent(messageRoot->transform(), false);
    engine::GameObject* ok = engine::GameObject::Create("btnOk");
    ok->transform()->SetParent(window->transform(), false);
    auto* okItem = ok->AddComponent<ui::UIItem>();
    auto* messages = messageRoot->AddComponent<MessageBox>();
    messages->wrapper = window;
    messages->okButton = ok;
    messageRoot->SetActive(true);
    MessageBox::Show(MessageBox::Type::Info, "busy");
    Frames(1);
    ASSERT_TRUE(MessageBox::IsShown());

    // The answer arrives while the message is up. Completing the receipt would normally show the
    // box, but it stays hidden until the message is dismissed.
    Receive({{"week", {{"world", Leaf("World", Board(2, 1))}}}});
    EXPECT_FALSE(box->gameObject()->activeSelf());
    messages->OnButtonPushed(okItem);
    Frames(1);
    EXPECT_TRUE(box->gameObject()->activeSelf());

    // Only the addresses of these two variables matter: they identify two different senders, and
    // their values are never read.
    const int tutorialA = 0;
    const int tutorialB = 0;
    const std::vector<std::type_index> recipients{typeid(ScoresController)};
    const auto request = [&](const void* sender, bool state) {
        ChangeElementStateRequestInfo info(sender, recipients, state);
        Dispatcher::SendLocalEvent(EventId::ChangeElementStateRequest, &info);
    };
    request(&tutorialA, false);
    request(&tutorialB, false);
    EXPECT_FALSE(box->gameObject()->activeSelf());
    request(&tutorialA, true);
    // The repeated release shows that requests are kept by sender and not merely counted: two
    // hides and two releases would otherwise cancel out, although the second sender has not
    // released.
    request(&tutorialA, true);
    EXPECT_FALSE(box->gameObject()->activeSelf()) << "the second sender still hides it";
    // It comes from the sender that still hides the box and carries true, so only the recipient
    // list keeps it from releasing the box.
    ChangeElementStateRequestInfo other(&tutorialB, {typeid(MessageBox)}, true);
    Dispatcher::SendLocalEvent(EventId::ChangeElementStateRequest, &other);
    EXPECT_FALSE(box->gameObject()->activeSelf()) << "a request for another class";
    request(&tutorialB, true);
    EXPECT_TRUE(box->gameObject()->activeSelf());
}

TEST_F(ScoresFrameTest, AHeaderTakesItsLeaguesCupColourAndOpensTheInfoWithoutThePlaceForAnotherLeague) {
    Leagues::isEnabled = true;
    ProfileInfo::League = League::Gold;
    // The two leagues get different prices for the same place, so the amount shown later tells
    // whose entry was read: 5 for Silver, 9 for Gold.
    const Json prices = Json::array({{{"league", "Silver"}, {"price", {{"value", 5}, {"currency", "Gold"}}}},
                                     {{"league", "Gold"}, {"price", {{"value", 9}, {"currency", "Gold"}}}}});
    GameData::tournamentAwardsJSONPrefs = std::make_shared<JsonPrefs>(
        std::make_shared<const Json>(Json{{"world", Json::array({{{"place", 1}, {"prices", prices}}})}}));
    // Called once the award data has been replaced, so the info page does not work from anything
    // kept from an earlier test.
    WeeklyAwardsInfo::ResetWeeklyAwards();
    engine::GameObject* pagerObject = engine::GameObject::Create("Pager");
    pagerObject->SetActive(false);
    auto* pager = pagerObject->AddComponent<GUIPager>();
    pager->pages.resize(2);
    pager->pages[0].name = "MainMenu";
    pager->pages[1].name = WeeklyAwardsInfo::kPageName;
    pagerObject->SetActive(true);
    auto* info = engine::GameObject::Create("WeeklyAwardsInfo")->AddComponent<WeeklyAwardsInfo>();
    // The label's text is the bare placeholder, so the localized result is the place itself, which
    // the last label check expects as "2".
    Localizer::Load({{"lblPlace", "%%0"}});
    info->playerPlace = engine::GameObject::Create("lblPlace")->AddComponent<ui::TextMesh>()->gameObject()->AddComponent<LabelLocalizationAgent>();
    info->playerPlace->key = "lblPlace";
    info->awardsForPlaces[0].awardAmount = engine::GameObject::Create("lblAmount")->AddComponent<ui::TextMesh>();
    MakeBox();
    // The own row stands in the gold list alone, at place 2; the silver list holds another player.
    // This is what makes silver the foreign league below.
    const Json goldBoard = {{"world", Leaf("World", Json::array({PlayerRow(kOwnId, 2)}))}};
    const Json silverBoard = {{"world", Leaf("World", Json::array({PlayerRow(5, 1)}))}};
    Receive({{"gold", {{"week", goldBoard}, {"allTime", goldBoard}}}, {"silver", {{"week", silverBoard}, {"allTime", silverBoard}}}});
    Frames(1);
    const ScoresPage* page = box->Pages().at("week_world").Get();
    ScoresItemLeagueHeader* silver = nullptr;
    ScoresItemLeagueHeader* gold = nullptr;
    for (const auto& item : page->PageItems()) {
        // The page mixes headers with other rows, so the cast picks out the headers; whichever is
        // not gold is taken as silver, which holds with these two leagues.
        if (auto* header = dynamic_cast<ScoresItemLeagueHeader*>(item.Get())) (header->LeagueOf() == League::Gold ? gold : silver) = header;
    }
    ASSERT_TRUE(silver && gold);
    EXPECT_FLOAT_EQ(gold->leagueCupSprite->color().b, 0.0f) << "the gold cup of the template's settings";
    EXPECT_FLOAT_EQ(silver->leagueCupSprite->color().b, 0.75f);
    // A header opens the info for the weekly list, so the switcher is put there before the click;
    // the end of the test repeats the click under "allTime".
    box->leftSwitcher->SwitchTo("week");
    silver->UiItem()->OnClick.Invoke();
    Frames(1);
    EXPECT_EQ(*GUIPager::ActivePageName(), WeeklyAwardsInfo::kPageName);
    EXPECT_EQ(info->AreaKey(), KR::Models::WeeklyAwardsArea::World);
    EXPECT_EQ(info->awardsForPlaces[0].awardAmount->text(), "5");
    EXPECT_FALSE(info->playerPlace->gameObject()->activeSelf()) << "not the player's league";
    // The info page is already open here, so the click has to refill it: the amount changes from 5
    // to 9 and the place appears.
    gold->UiItem()->OnClick.Invoke();
    EXPECT_EQ(info->awardsForPlaces[0].awardAmount->text(), "9");
    EXPECT_EQ(info->playerPlace->gameObject()->GetComponent<ui::TextMesh>()->text(), "2");

    // Returning to the main page first makes the last check meaningful, since the info page would
    // otherwise still be the active one.
    GUIPager::SetActivePage("MainMenu");
    Frames(1);
    box->leftSwitcher->SwitchTo("allTime");
    ASSERT_EQ(box->leftSwitcher->CurrentPanel()->key, "allTime");
    silver->UiItem()->OnClick.Invoke();
    Frames(1);
    EXPECT_EQ(*GUIPager::ActivePageName(), "MainMenu") << "nothing off the week";
    // The awards are static and outlive the test, so both the derived and the source data are
    // dropped.
    WeeklyAwardsInfo::ResetWeeklyAwards();
    GameData::tournamentAwardsJSONPrefs.reset();
}

// Mended: with the end past, every refresh sent another request however many were under way.
TEST_F(ScoresFrameTest, APastTournamentEndAsksForTheNewEndOneRequestAtATime) {
    // Replaces the future end set by the constructor before the box is made, so the countdown has
    // run out from the start.
    GameData::weeklyTournamentEndTime = 0;
    MakeBox();
    Dispatcher::SendLocalEvent(EventId::AfterHangarInit);
    // The first request is never answered, so it is still under way on every tick; five ticks must
    // leave a single post and the requested flag set.
    for (int tick = 0; tick < 5; ++tick) Dispatcher::SendLocalEvent(EventId::TimerTick);
    ASSERT_EQ(server.posts.size(), 1u);
    EXPECT_EQ(server.posts[0].path, "/tournament/info");
    EXPECT_TRUE(server.posts[0].fields.empty());
    EXPECT_TRUE(box->IsTournamentInfoRequested());
}

}  // namespace
