// The small account pages over a client wired to an in-process devserver: the support button's
// badge and link, the update popup, the feedback form's checks and post, and the licence page's
// accept and decline.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/application.h"
#include "platform/engine/game_object.h"
#include "platform/ui/text_input.h"
#include "platform/ui/toggle_button.h"
#include "platform/ui/ui_item.h"
#include "src/battle/stat_table_link.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/upward_link.h"
#include "src/data/profile_info.h"
#include "src/gui/pages/gui_pager.h"
#include "src/gui/pages/message_box.h"
#include "src/gui/widgets/activated_up_down_button.h"
#include "src/gui/widgets/give_me_5ve_stars.h"
#include "src/gui/widgets/indicator.h"
#include "src/hangar/hangar_controller.h"
#include "src/hangar/pages/after_battle_statistic.h"
#include "src/hangar/pages/download_newer_version.h"
#include "src/hangar/pages/enter_nick_name.h"
#include "src/hangar/pages/eula_info_page.h"
#include "src/hangar/pages/feedback_form.h"
#include "src/hangar/pages/pages_services.h"
#include "src/hangar/pages/rate_this_game.h"
#include "src/hangar/pages/support_button.h"
#include "src/hangar/settings_page.h"
#include "src/installers/links_installer.h"
#include "src/startup/localizer.h"
#include "tests/hangar/support/server_data_received.h"
#include "tests/server/support/server_fixture.h"

namespace {

using Kind = devserver::Fault::Kind;

// Keeps what the pages ask of their services: a count of tutorial starts, and each video request
// with its callbacks, so a test can call finished() itself, and more than once.
class TutorialRecorder : public PagesServices {
public:
    void StartHangarTutorial() override { ++tutorials; }
    void ShowRewardedVideo(RewardedVideo video) override { videos.push_back(std::move(video)); }
    int tutorials = 0;
    std::vector<RewardedVideo> videos;
};

// Gives the page tests a server, a pager with named empty pages and a message box. Much of this
// state is static, so SetUp writes known values before a test creates its page, and TearDown
// removes the two links that point back into the fixture.
class AccountPagesTest : public kr_test::ServerTest {
protected:
    void SetUp() override {
        LinksInstaller::Install();
        UpwardLink<PagesServices>::Install(&services);
        // The https flag is read here, so a derived fixture has to choose it before SetUp runs.
        StartServer(https);
        ProfileInfo::LoadDefaults();
        ProfileInfo::SetImportantUpdate(false);
        kr_test::MarkServerDataReceived(*gameData, runtime);
        // Flag and version are written after MarkServerDataReceived, so whatever that step stores,
        // a test starts with no update announced.
        ProfileInfo::SetImportantUpdate(false);
        ProfileInfo::SetVersion("0");
        Localizer::Load({{"FeedbackMessageValidationError", "no message"},
                         {"EmailValidationError", "no address"},
                         {"lblNotEnoughGoldForNick", "no gold"},
                         {"lblBadNickName", "bad nick"}});
        engine::GameObject::Create("Localizer")->AddComponent<Localizer>();
        engine::GameObject* pagerObject = engine::GameObject::Create("GUIPager");
        // The pager is inactive while its list is filled, so every page name is present when it is
        // activated and SetActivePage can be called.
        pagerObject->SetActive(false);
        auto* pager = pagerObject->AddComponent<GUIPager>();
        for (const char* name : {"MainMenu", "Other", FeedbackForm::kPageName, DownloadNewerVersion::kPageName,
                                 EULAInfoPage::kPageName, EnterNickName::kPageName}) {
            pager->pages.emplace_back();
            pager->pages.back().name = name;
        }
        pagerObject->SetActive(true);
        engine::GameObject::Create("MessageBox")->AddComponent<MessageBox>();
        // The handler holds a pointer to this fixture, so TearDown removes it with the same object
        // and method pair before the fixture is destroyed.
        MessageBox::shown.Add({this, &AccountPagesTest::OnShown});
        GUIPager::SetActivePage("MainMenu");
    }
    void TearDown() override {
        MessageBox::shown.Remove({this, &AccountPagesTest::OnShown});
        // The installed services object is a member of this fixture; clearing the link keeps the
        // static from pointing at a destroyed object.
        UpwardLink<PagesServices>::Install(nullptr);
        ServerTest::TearDown();
    }
    void OnShown(const MessageBox::Data& message) { messages.push_back(message.text); }

    // Counts the received requests whose path matches exactly, by adding each comparison as 0 or
    // 1. Because the whole path is compared, a post to "/player/rateGameCancel" does not count for
    // "/player/rateGame".
    std::size_t Posts(const std::string& path) const {
        std::size_t count = 0;
        for (const auto& request : server->ReceivedRequests()) count += request.path == path;
        return count;
    }
    // A null page name becomes an empty string, so the checks can compare the result without
    // dereferencing a null pointer.
    static std::string Active() {
        const std::string* name = GUIPager::ActivePageName();
        return name != nullptr ? *name : "";
    }
    template <class T>
    static T* Make(const std::string& name) {
        return engine::GameObject::Create(name)->AddComponent<T>();
    }
    // A hangar page on an object with its wrapper; its fields may be set until the hangar starts.
    template <class Page>
    static Page* MakePage(const std::string& name) {
        // The object is inactive while the wrapper child and the page component are added, so the
        // wrapper is already in place when the page is activated. The page is returned active,
        // with its own fields still to be filled by the caller.
        engine::GameObject* object = engine::GameObject::Create(name);
        object->SetActive(false);
        engine::GameObject::Create("Wrapper")->transform()->SetParent(object->transform());
        auto* page = object->AddComponent<Page>();
        object->SetActive(true);
        return page;
    }

    // The support page carries the login token, so it opens only from an HTTPS server.
    bool https = false;
    TutorialRecorder services;
    std::vector<std::string> messages;
};

class SupportButtonTest : public AccountPagesTest {
protected:
    // The flag is set in the constructor because the inherited SetUp passes it to StartServer;
    // setting it after that call would leave the server on plain HTTP.
    SupportButtonTest() { https = true; }
};

TEST_F(SupportButtonTest, TheBadgeShowsUnreadMessagesAndHidesAtNone) {
    engine::GameObject* object = engine::GameObject::Create("btnSupport");
    // The button is activated only once its indicator is assigned, so activation already sees the
    // complete object.
    object->SetActive(false);
    object->AddComponent<ui::UIItem>();
    auto* support = object->AddComponent<SupportButton>();
    auto* badge = Make<Indicator>("Badge");
    badge->lblValue = Make<ui::TextMesh>("lblUnread");
    support->unreadIndicator = badge;
    object->SetActive(true);

    // The count is static and is read when an event arrives. Two different events are used, so
    // both have to refresh the badge: 3 gives the text "3", and 0 hides the badge object instead
    // of showing a zero.
    ProfileInfo::unreadMessages = 3;
    Dispatcher::SendLocalEvent(EventId::ProfileInfoLoadedFromServer);
    EXPECT_EQ(badge->lblValue->text(), "3");
    EXPECT_TRUE(badge->gameObject()->activeSelf());
    ProfileInfo::unreadMessages = 0;
    Dispatcher::SendLocalEvent(EventId::AfterHangarInit);
    EXPECT_FALSE(badge->gameObject()->activeSelf());

    // The token has to be set before the click, since the link is expected to carry it as a query
    // value.
    Http::Manager::SetSessionToken("tok");
    object->GetComponent<ui::UIItem>()->OnClick.Invoke();
    ASSERT_FALSE(engine::Application::OpenedURLs().empty());
    const std::string& opened = engine::Application::OpenedURLs().back();
    // Only the path and token are searched for, so the test does not depend on the server address
    // in front of them.
    EXPECT_NE(opened.find("/public/profile/feedback?token=tok"), std::string::npos) << opened;
}

TEST_F(AccountPagesTest, TheUpdatePopupFollowsTheAnnouncedVersion) {
    EXPECT_FALSE(DownloadNewerVersion::IsNeededToShowUpdateGameWindow());
    // Either cause is enough for the popup: a higher announced version with the flag off, or,
    // further down, the important flag with the version back at "0".
    ProfileInfo::SetVersion("9.9.9");
    EXPECT_TRUE(DownloadNewerVersion::IsNeededToShowUpdateGameWindow());
    ProfileInfo::SetVersion("0");
    auto* popup = Make<DownloadNewerVersion>("UpdateGame");
    popup->btnBack = engine::GameObject::Create("btnBack");
    popup->btnQuitGame = engine::GameObject::Create("btnQuit");
    ProfileInfo::SetImportantUpdate(true);
    EXPECT_TRUE(DownloadNewerVersion::IsNeededToShowUpdateGameWindow());
    // The event itself brings up the page. For an important update the back button is hidden and
    // quitting is offered, so the player cannot step past the popup.
    Dispatcher::SendLocalEvent(EventId::GameUpdateRequired);
    EXPECT_EQ(Active(), DownloadNewerVersion::kPageName);
    EXPECT_FALSE(popup->btnBack->activeSelf());
    EXPECT_TRUE(popup->btnQuitGame->activeSelf());
}

TEST_F(AccountPagesTest, FeedbackIsCheckedThenPostedOnce) {
    auto* form = Make<FeedbackForm>("FeedbackForm");
    form->messageTextInput = Make<ui::TextInput>("message");
    form->emailTextInput = Make<ui::TextInput>("email");
    Frames(1);
    // One character over the limit shows the cut: 301 characters go in and 300 remain.
    form->messageTextInput->SetText(std::string(301, 'm'));
    EXPECT_EQ(form->messageTextInput->Text().size(), 300u);

    // Both fields are wrong in the first report, yet only the message error is expected, so the
    // text is checked before the address. With "Hi" filled in, the second report gets as far as
    // "nobody" and gives the address error.
    form->messageTextInput->SetText("");
    form->emailTextInput->SetText("nobody");
    form->Report();
    // The box is dismissed after each refused report, so the next message is shown by itself.
    MessageBox::Instance()->OnButtonPushed(nullptr);
    form->messageTextInput->SetText("Hi");
    form->Report();
    MessageBox::Instance()->OnButtonPushed(nullptr);
    EXPECT_EQ(messages, (std::vector<std::string>{"no message", "no address"}));

    form->emailTextInput->SetText("me@");
    // The second call comes while the first post is still under way and has to be ignored;
    // otherwise the count below would be two.
    form->Report();
    form->Report();
    ASSERT_TRUE(Pump([&] { return !form->IsBusy(); }));
    EXPECT_EQ(Posts(FeedbackForm::kFeedbackPath), 1u);
    const auto requests = server->ReceivedRequests();
    ASSERT_FALSE(requests.empty());
    // Calling rfind with position 0 and comparing with 0 tests for a prefix, so the fields after
    // the address are not compared. The "@" is expected in its form-encoded shape, %40.
    EXPECT_EQ(requests.back().body.rfind("message=Hi&email=me%40&", 0), 0u) << requests.back().body;
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Log, "Feedback successfully submitted to the server."));
}

TEST_F(AccountPagesTest, TheRatingPopupIsDueOnlyWhenEveryConditionHolds) {
    // The first row meets every condition and the others break or vary it. An earlier rating
    // blocks the popup only while rewards are off: with rewards on, a rated game is still due
    // until the bonus has been given, which is the difference between the "rated, rewards on" and
    // "rewarded already" rows.
    struct Case {
        const char* name;
        int launches;
        bool firstEnter;
        int place;
        bool rewardsOn;
        bool rated;
        bool rewarded;
        bool due;
    };
    const Case cases[] = {
        {"due", 5, false, 1, false, false, false, true},
        {"fourth launch", 4, false, 1, false, false, false, false},
        {"second place", 5, false, 2, false, false, false, false},
        {"first entry", 5, true, 1, false, false, false, false},
        {"rewarded already", 5, false, 1, true, false, true, false},
        {"rated, rewards on", 5, false, 1, true, true, false, true},
        {"rated, rewards off", 5, false, 1, false, true, false, false},
    };
    // All six inputs are static, so each pass writes every one of them and no row inherits a value
    // from the row before it.
    for (const Case& c : cases) {
        ProfileInfo::launchesCount = c.launches;
        HangarController::SetFirstEnter(c.firstEnter);
        StatTablePlace::MyVehicleRank = c.place;
        GameData::isAwardForRateGameEnabled = c.rewardsOn;
        ProfileInfo::isGameRated = c.rated;
        ProfileInfo::ratedForBonus = c.rewarded;
        EXPECT_EQ(RateThisGame::IsDue(), c.due) << c.name;
    }
}

TEST_F(AccountPagesTest, FiveStarsOpenTheStoreAndFewerOnlyCancel) {
    ProfileInfo::SetMarketURL("https://store.invalid/ugrastan");
    engine::GameObject* object = engine::GameObject::Create(RateThisGame::kPageName);
    // The popup and the stars widget share this object, which stays inactive until the five stars,
    // the rate button and the link between the two are set.
    object->SetActive(false);
    auto* stars = object->AddComponent<GiveMe5veStars>();
    for (int i = 1; i <= 5; ++i) {
        engine::GameObject* star = engine::GameObject::Create("star" + std::to_string(i));
        auto* toggle = star->AddComponent<ui::ToggleButton>();
        // The toggle and its UIItem sit on the same star object; the test later hands that UIItem
        // to OnDownUIItem to say which star was pressed.
        toggle->uiItem = star->AddComponent<ui::UIItem>();
        stars->starsButtons.emplace_back(toggle);
    }
    engine::GameObject* rate = engine::GameObject::Create("btnRate");
    rate->AddComponent<ui::UIItem>();
    stars->btnRateThisGame = rate->AddComponent<ActivatedUpDownButton>();
    auto* popup = object->AddComponent<RateThisGame>();
    popup->giveMe5VeStars = stars;
    object->SetActive(true);
    Frames(1);
    // The number of opened links is taken before any press, so the four-star case can be shown to
    // add none.
    const std::size_t urls = engine::Application::OpenedURLs().size();

    popup->OnBtnRateThisGame();  // no star yet: only the hint
    // Indexes start at zero, so 3 is the fourth star: the press posts a cancel and opens no store
    // page.
    stars->OnDownUIItem(stars->starsButtons[3]->uiItem.Get());
    popup->OnBtnRateThisGame();
    ASSERT_TRUE(Pump([&] { return Posts("/player/rateGameCancel") == 1; }));
    EXPECT_EQ(engine::Application::OpenedURLs().size(), urls);
    EXPECT_EQ(Posts("/player/rateGame"), 0u);

    // Index 4 is the fifth star. This press goes through the button's OnClick instead of calling
    // the popup's method, so the connection between button and popup is tested as well.
    stars->OnDownUIItem(stars->starsButtons[4]->uiItem.Get());
    rate->GetComponent<ui::UIItem>()->OnClick.Invoke();
    ASSERT_TRUE(Pump([&] { return Posts("/player/rateGame") == 1; }));
    EXPECT_EQ(engine::Application::OpenedURLs().back(), "https://store.invalid/ugrastan");
    EXPECT_EQ(Active(), "MainMenu");
}

TEST_F(AccountPagesTest, AWatchedVideoIsConfirmedToTheServerOnlyOnSuccess) {
    // The battle whose award the video doubles.
    ProfileInfo::SetAppGuid("video-device");
    server->RecordBattle("video-device", 500, 50);
    engine::GameObject* object = engine::GameObject::Create(AfterBattleStatistic::kPageName);
    object->AddComponent<AfterBattleStatistic>()->BtnGetDoubleRewardForAdsViewingOnClick();
    // The click only hands over a request for a video. The confirmation is posted when the
    // finished callback runs, which the test triggers below.
    ASSERT_EQ(services.videos.size(), 1u);
    std::vector<std::string> tags;
    struct Listener {
        std::vector<std::string>* tags;
        // The cast gives null for a null payload or one of another type, and an empty object list
        // is skipped too, so only events that carry a first object add a tag.
        void OnResponse(EventId, EventInfo* info) {
            const auto* payload = dynamic_cast<EventInfo_U*>(info);
            if (payload != nullptr && !payload->objects.empty()) tags->push_back(payload->objects[0].AsString());
        }
    } listener{&tags};
    Dispatcher::Subscribe(EventId::WatchedRewardedVideoServerResponse, {&listener, &Listener::OnResponse}, 3);

    const devserver::Fault failures[] = {{Kind::Status0, 1000}, {Kind::WrongSignature}, {Kind::BadJson}};
    std::size_t posted = 0;
    // The same stored callback is run for each fault, so it has to stay usable after a failed
    // confirmation. The posted counter grows with the passes because the server keeps earlier
    // requests.
    for (const devserver::Fault& fault : failures) {
        server->SetFault(AfterBattleStatistic::kVideoFinishedPath, fault);
        // Clearing the log on each pass makes the count of one below belong to this fault alone.
        log.Clear();
        services.videos[0].finished();
        ++posted;
        ASSERT_TRUE(Pump([&] { return Posts(AfterBattleStatistic::kVideoFinishedPath) == posted; }));
        // The post has reached the server by now, but the client may not have handled the answer.
        // A condition that stays false keeps the pump running to its limit, which gives a wrong
        // reward event or a second error line time to appear.
        Pump([] { return false; }, 20);
        EXPECT_TRUE(tags.empty()) << "nothing rewarded";
        const auto entries = log.Entries();
        // Only error entries that name the confirmation path are counted, so other log lines do
        // not disturb the result.
        EXPECT_EQ(std::count_if(entries.begin(), entries.end(),
                                [](const kr_test::LogCapture::Entry& e) {
                                    return e.level == engine::LogLevel::Error &&
                                           e.text.find(AfterBattleStatistic::kVideoFinishedPath) != std::string::npos;
                                }),
                  1)
            << "one error line for the failure";
    }

    server->ClearFaults();
    // A wrongly signed answer was a doubling the client never saw: another battle to double.
    server->RecordBattle("video-device", 500, 50);
    services.videos[0].finished();
    ASSERT_TRUE(Pump([&] { return !tags.empty(); }));
    // Comparing the whole list shows that the one good confirmation raised a single event, and
    // that the failures before it raised none.
    EXPECT_EQ(tags, std::vector<std::string>{AfterBattleStatistic::kVideoStateTag});
    const auto requests = server->ReceivedRequests();
    EXPECT_EQ(requests.back().body.rfind("screen=afterBattle&", 0), 0u) << requests.back().body;
    // The listener is a local object, so it has to be unsubscribed with the same object and method
    // before it goes out of scope.
    Dispatcher::Unsubscribe(EventId::WatchedRewardedVideoServerResponse, {&listener, &Listener::OnResponse});
}

// Opens the licence page in a started hangar with the box unticked. The page's fields are filled
// before the controller is created and the frames run, because they may be set only until the
// hangar starts.
class EulaPageTest : public AccountPagesTest {
protected:
    void SetUp() override {
        AccountPagesTest::SetUp();
        page = MakePage<EULAInfoPage>(EULAInfoPage::kPageName);
        page->iAgreeCheckBox = Make<ui::ToggleButton>("iAgree");
        engine::GameObject* accept = engine::GameObject::Create("btnAccept");
        accept->AddComponent<ui::UIItem>();
        page->btnAccept = accept->AddComponent<ActivatedUpDownButton>();
        // The two addresses differ so that the language test can tell which link was opened.
        page->urlEULAEnglish = "https://eula.invalid/en";
        page->urlEULARussian = "https://eula.invalid/ru";
        Make<HangarController>("HangarController");
        runtime.RunFrames(3, 0.02f);
        GUIPager::SetActivePage(EULAInfoPage::kPageName);
        page->SetActive(true);
    }
    EULAInfoPage* page = nullptr;
};

TEST_F(EulaPageTest, AcceptWithoutTheTickFlashesAndSendsNothing) {
    EXPECT_TRUE(page->IsWindowActive());
    EXPECT_FALSE(page->btnAccept->Activated());
    page->OnBtnAcceptClick();
    // The flash is measured in frames. The second press comes after 6, and at 12 the page still
    // flashes because that press restarted it. After 6 more, 12 from the second press, it has
    // ended.
    EXPECT_TRUE(page->IsFlashing());
    Frames(6);
    page->OnBtnAcceptClick();
    Frames(6);
    EXPECT_TRUE(page->IsFlashing());  // the second press started the second again
    Frames(6);
    EXPECT_FALSE(page->IsFlashing());
    // The extra pumping gives a wrongly sent request time to arrive, so the zero count below means
    // something.
    Pump([] { return false; }, 10);
    EXPECT_EQ(Posts(EULAInfoPage::kAcceptPath), 0u);
}

TEST_F(EulaPageTest, ATickedAcceptPostsOnceGoesBackAndStartsTheTutorial) {
    // A click on the label has to tick the box, and the tick in turn activates the accept button.
    page->OnIAgreeLblClick();
    EXPECT_TRUE(page->btnAccept->Activated());
    page->OnBtnAcceptClick();
    // The repeated press falls while the first request is busy, so it must add neither a second
    // post nor a second tutorial start.
    page->OnBtnAcceptClick();
    ASSERT_TRUE(Pump([&] { return !page->IsBusy(); }));
    EXPECT_EQ(Posts(EULAInfoPage::kAcceptPath), 1u);
    EXPECT_TRUE(ProfileInfo::EULA());
    EXPECT_EQ(Active(), "MainMenu");
    EXPECT_FALSE(page->IsWindowActive());
    EXPECT_EQ(services.tutorials, 1);
}

TEST_F(EulaPageTest, AFailedAcceptKeepsThePage) {
    // The fault makes the server answer the accept request with a failure, so the page becomes
    // idle again without the licence being accepted. It has to remain the active page, with its
    // window open.
    server->SetFault(EULAInfoPage::kAcceptPath, {Kind::Status0, 1000});
    page->iAgreeCheckBox->SetIsOn(true);
    page->OnBtnAcceptClick();
    ASSERT_TRUE(Pump([&] { return !page->IsBusy(); }));
    EXPECT_EQ(Active(), EULAInfoPage::kPageName);
    EXPECT_TRUE(page->IsWindowActive());
}

TEST_F(EulaPageTest, TheLinksFollowTheLanguage) {
    Localizer::SetLanguage(Localizer::LocalizationLanguage::Russian);
    // The test refreshes the page after each language change and before the click. Russian has its
    // own link, while German has none and falls back to the English one.
    page->UpdateLanguage();
    page->OnEulaClick();
    EXPECT_EQ(engine::Application::OpenedURLs().back(), "https://eula.invalid/ru");
    Localizer::SetLanguage(Localizer::LocalizationLanguage::German);
    page->UpdateLanguage();
    page->OnEulaClick();
    EXPECT_EQ(engine::Application::OpenedURLs().back(), "https://eula.invalid/en");
}

class EnterNickNameTest : public AccountPagesTest {
protected:
    void SetUp() override {
        AccountPagesTest::SetUp();
        MakePage<SettingsPage>("Settings");
        page = MakePage<EnterNickName>(EnterNickName::kPageName);
        page->playerName = Make<ui::TextMesh>("lblPlayerName");
        page->thisUiItem = Make<ui::TextInput>("NickInput");
        page->nickChangePrice = Make<ui::TextMesh>("lblNickChangePrice");
        Make<HangarController>("HangarController");
        runtime.RunFrames(3, 0.02f);
        // Both flags are static and are cleared after the start frames, so whatever the start left
        // in them, each test begins with a name neither entered nor refused.
        ProfileInfo::nickEntered = false;
        ProfileInfo::nickRejected = false;
    }
    // Marks the first count tutorials as done, in the container's own order, and clears the rest.
    // With a count of 1, index 0 passes the comparison and index 1 does not; a count of 0 clears
    // them all.
    static void DoneTutorials(int count) {
        int index = 0;
        for (auto& [tutorial, done] : ProfileInfo::accomplishedTutorials) done = index++ < count;
    }
    EnterNickName* page = nullptr;
};

TEST_F(EnterNickNameTest, ThePageIsOfferedOnlyRightAfterTheBattleTutorial) {
    // No finished tutorial is too early and two are too late, so neither opens the page.
    for (int done : {0, 2}) {
        DoneTutorials(done);
        page->PopUpNicknameWindow();
        EXPECT_EQ(Active(), "MainMenu") << done;
    }
    // With exactly one tutorial done, the earlier refusal is the only thing left to block the
    // page; once it is cleared, the same call opens it.
    DoneTutorials(1);
    ProfileInfo::nickRejected = true;
    page->PopUpNicknameWindow();
    EXPECT_EQ(Active(), "MainMenu");
    ProfileInfo::nickRejected = false;
    // The price has to be set before the page pops up, because its label is compared right after
    // that call.
    GameData::changeNickPrice = ProfileInfo::Price::Silver(1500);
    page->PopUpNicknameWindow();
    EXPECT_EQ(Active(), EnterNickName::kPageName);
    EXPECT_EQ(page->nickChangePrice->text(), ProfileInfo::Price::Silver(1500).LocalizedValue());
}

TEST_F(EnterNickNameTest, ASubmitLogsThenChangesTheNameOnceAndClosesThePage) {
    DoneTutorials(1);
    page->PopUpNicknameWindow();
    // The input has 20 letters and the name is cut to 14, ending at "n". The same short form is
    // expected later in both the log line and the change request.
    page->thisUiItem->SetText("Abcdefghijklmnopqrst");
    EXPECT_EQ(page->playerName->text(), "Abcdefghijklmn");
    page->Submit();
    // The second submit comes while the first is busy and must not change the name again.
    page->Submit();
    ASSERT_TRUE(Pump([&] { return !page->IsBusy(); }));
    EXPECT_EQ(Posts("/player/changeNickName"), 1u);
    // The log line and the change travel on connections of their own, so either may arrive first.
    std::string change;
    std::string logged;
    for (const auto& request : server->ReceivedRequests()) {
        if (request.path == "/player/changeNickName") change = request.body;
        // Log requests without a nickname are skipped; the contains check is needed because at()
        // throws for a missing key.
        if (request.path == "/player/log" && request.fields.contains("nickname")) logged = request.fields.at("nickname");
    }
    EXPECT_EQ(logged, "Abcdefghijklmn");
    EXPECT_EQ(change.rfind("nick=Abcdefghijklmn&", 0), 0u) << change;
    EXPECT_TRUE(ProfileInfo::nickEntered);
    EXPECT_EQ(Active(), "MainMenu");
}

TEST_F(EnterNickNameTest, ARefusedNameShowsItsMessageAndKeepsThePage) {
    DoneTutorials(1);
    page->PopUpNicknameWindow();
    page->thisUiItem->SetText("Bad");
    // Each server code has its own text: 3000 gives "no gold" and 1001 gives "bad nick". The page
    // stays open after both, so the second pass can submit again without reopening it.
    for (const auto& [code, message] : {std::pair{3000, "no gold"}, std::pair{1001, "bad nick"}}) {
        server->SetFault("/player/changeNickName", {Kind::Status0, code});
        // The list is emptied on each pass, so the comparison sees only the message for the
        // current code.
        messages.clear();
        page->Submit();
        ASSERT_TRUE(Pump([&] { return !page->IsBusy(); }));
        EXPECT_EQ(messages, std::vector<std::string>{message}) << code;
        EXPECT_EQ(Active(), EnterNickName::kPageName);
        // The box is dismissed before the next pass, so that the next refusal can show its own
        // message.
        MessageBox::Instance()->OnButtonPushed(nullptr);
    }
}

TEST_F(EnterNickNameTest, LaterMarksTheNameRefused) {
    DoneTutorials(1);
    page->PopUpNicknameWindow();
    page->EnterNickLater();
    // Putting the name off also takes the page through its busy state, so the flag and the active
    // page are read only once that has ended. The flag set here is the one that keeps the page
    // from being offered again.
    ASSERT_TRUE(Pump([&] { return !page->IsBusy(); }));
    EXPECT_TRUE(ProfileInfo::nickRejected);
    EXPECT_EQ(Active(), "MainMenu");
}

}  // namespace
