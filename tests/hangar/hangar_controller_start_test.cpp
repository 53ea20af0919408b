// The hangar controller's start-up, its one-second duties, the back key, the main menu's
// stickers and its end, in driven frames over a hand-built hangar with the fixture's options and
// a recording stand-in for the services above the hangar.
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/application.h"
#include "platform/engine/culture.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_source.h"
#include "platform/engine/transform.h"
#include "src/battle/battle_statistics_manager.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/data/records/consumable_kit_info.h"
#include "src/data/records/vehicle_info.h"
#include "src/data/records/discount_info.h"
#include "src/gui/pages/gui_pager.h"
#include "src/gui/pages/message_box.h"
#include "src/gui/widgets/progress_bar.h"
#include "src/gui/widgets/sale_sticker.h"
#include "src/hangar/hangar_controller.h"
#include "src/hangar/hangar_services.h"
#include "src/startup/loading.h"
#include "tests/data/support/event_log.h"
#include "tests/data/support/options_fixture.h"
#include "tests/hangar/support/server_data_received.h"
#include "tests/testing/scene_source_scope.h"

namespace {

// Records what the hangar asks of the services above it; holds an advertisement when told to.
class RecordingHangarServices : public HangarServices {
public:
    // The calls in the order they came, compared whole by most tests. Friend updates come with
    // every tick and are counted apart, so they do not clutter the list.
    std::vector<std::string> calls;
    bool holdAdvertisement = false;
    // The closing callback of a held advertisement. The test runs it when it wants the
    // advertisement to close, even after the hangar is gone.
    std::function<void()> heldClosing;
    // This and the three flags below are the answers to the hangar's questions. The tests set
    // them, and asking leaves no entry in the call list.
    bool reloadRequired = false;
    bool webPlatform = false;
    bool friendChat = false;
    bool wheelTurning = false;

    int friendsUpdates = 0;

    void UpdateFriends() override { ++friendsUpdates; }
    void ForceUpdateFriends() override { calls.push_back("ForceUpdateFriends"); }
    // Unless held, the advertisement closes inside this call, so whatever follows it is recorded
    // directly after it. The mode is kept as its number, and an empty callback is accepted.
    void ShowAdvertisement(AdsShowingMode mode, std::function<void()> closed) override {
        calls.push_back("Advertisement " + std::to_string(static_cast<int>(mode)));
        if (holdAdvertisement) {
            heldClosing = std::move(closed);
        } else if (closed) {
            closed();
        }
    }
    void PopUpNicknameWindow() override { calls.push_back("Nickname"); }
    void ShowAfterBattleStatistic() override { calls.push_back("Results"); }
    void OpenOrUpdateDailyBonus() override { calls.push_back("DailyBonus"); }
    void ShowRefillGasTankWindow() override { calls.push_back("FuelWindow"); }
    void ShowStatistics() override { calls.push_back("Statistics"); }
    void SetupStatisticsButtons() override { calls.push_back("StatisticsButtons"); }
    void ScheduleLocalNotifications() override { calls.push_back("Notifications"); }
    bool IsHangarReloadRequired() const override { return reloadRequired; }
    // Records the request but leaves the flag as the test set it.
    void ClearHangarReloadRequired() override { calls.push_back("ClearReload"); }
    bool IsWebPlatform() const override { return webPlatform; }
    bool ChatShowsFriendChat() const override { return friendChat; }
    void SwitchChatToFriendsTab() override { calls.push_back("FriendsTab"); }
    bool FortuneWheelTurning() const override { return wheelTurning; }
};

// 2096, ahead of the device's year and before the fixture's offers end.
constexpr std::int64_t kServerUnixTime = 4'000'000'000;
constexpr const char* kStartPages[] = {"MainMenu", "Settings", "QuitGame", "Chat", "FortunePage", "Garage", "DailyBonus"};

// The fixture's options (refuelling time 300, sales of 30, 40 and 15 percent) with the server
// data received, a pager over plain pages, and the hangar built by `MakeHangar`.
class HangarStartTest : public kr_test::OptionsTest {
protected:
    // Describes a settled player, so that a test changes just what it is about: the last visit is
    // now, so no fuel is owed for time away; the next day is 86400 seconds off, so no daily bonus
    // is due; the listed tutorials are done.
    HangarStartTest() {
        kr_test::MarkServerDataReceived(*data, runtime);
        ProfileInfo::SetImportantUpdate(false);
        GameData::ReceiveServerTime(kServerUnixTime);
        GameData::InitTime();
        // EXPECT rather than ASSERT, because gtest's fatal assertions return from the function and
        // cannot be used in a constructor.
        EXPECT_TRUE(Load(document));
        UpwardLink<HangarServices>::Install(&services);
        ProfileInfo::maxFuel = 10;
        ProfileInfo::fuel = 1.0;
        ProfileInfo::lastVisit = GameData::CurrentTimeStamp();
        ProfileInfo::nextDayServerTime = GameData::CorrectedCurrentTimeStamp() + 86400.0;
        ProfileInfo::silver = 100;
        for (Tutorials done : {Tutorials::battleTutorial, Tutorials::enterName, Tutorials::goToBattle,
                               Tutorials::vehicleUpgrade, Tutorials::buyCamouflage, Tutorials::buyVehicle,
                               Tutorials::buySuperWeapons}) {
            ProfileInfo::accomplishedTutorials[done] = true;
        }
        // Drops what the set-up logged, so the tests count lines from the hangar itself.
        log.Clear();
    }
    // The link holds a plain pointer to a member of this fixture, so it is taken back before that
    // member is destroyed.
    ~HangarStartTest() override { UpwardLink<HangarServices>::Install(nullptr); }

    // The controller with its "Hangar2D" pager and a sticker on each shop button, woken.
    HangarController& MakeHangar() {
        engine::GameObject* root = engine::GameObject::Create("ControllerHangarUG");
        // The root stays inactive until the pager, its pages and the stickers hang below it,
        // because the controller looks for them when it starts.
        root->SetActive(false);
        engine::GameObject* interface = engine::GameObject::Create("Hangar2D");
        interface->transform()->SetParent(root->transform());
        auto* pager = interface->AddComponent<GUIPager>();
        // Each page is one empty object, enough for the pager to switch between them by name.
        for (const char* name : kStartPages) {
            engine::GameObject* page = engine::GameObject::Create(std::string(name) + "Page");
            page->transform()->SetParent(interface->transform());
            GUIPager::Page entry;
            entry.name = name;
            entry.objects.push_back(page);
            pager->pages.push_back(entry);
        }
        // The objects carry the names of the controller's sticker fields. Those fields are not
        // assigned here; the hangar has to fill them itself.
        for (const char* name : {"btnVehicleShopSaleSticker", "btnPatternShopSaleSticker", "btnDecalShopSaleSticker"}) {
            engine::GameObject* button = engine::GameObject::Create(name);
            button->transform()->SetParent(interface->transform());
            auto* sticker = button->AddComponent<SaleSticker>();
            sticker->sprSaleSticker = engine::GameObject::Create("Sticker");
            sticker->sprSaleSticker->transform()->SetParent(button->transform());
            sticker->lblSaleText = engine::GameObject::Create("Label")->AddComponent<ui::TextMesh>();
            // The discount's percentage replaces {0}, so 30 becomes "-30%".
            sticker->formatString = "-{0}%";
        }
        // Refers to the newest hangar. A test that makes a second one destroys the first
        // beforehand, and the pointer is stale between the two steps.
        hangar = root->AddComponent<HangarController>();
        root->SetActive(true);
        return *hangar;
    }

    // The pager gives null when no page is active; a readable word stands in for it, so a failed
    // comparison still prints something useful.
    static std::string ActivePage() {
        const std::string* name = GUIPager::ActivePageName();
        return name != nullptr ? *name : "<none>";
    }
    // Adds one for each entry that has both the level and the fragment.
    int Lines(engine::LogLevel level, std::string_view fragment) const {
        int count = 0;
        for (const auto& entry : log.Entries()) count += entry.level == level && entry.text.find(fragment) != std::string::npos;
        return count;
    }
    void Tick() { Dispatcher::SendLocalEvent(EventId::TimerTick); }

    RecordingHangarServices services;
    HangarController* hangar = nullptr;
};

TEST_F(HangarStartTest, AFirstEntryOpensTheMainMenuAnnouncesTheHangarAndOpensTheNicknameWindow) {
    // No silver and no vehicle is the state in which the hangar hands out the default vehicle,
    // checked below through InstalledVehicle().
    ProfileInfo::silver = 0;
    ProfileInfo::currentVehicle = 0;
    kr_test::EventLog events{EventId::AfterLocalizationLoad, EventId::AfterHangarInit, EventId::OnReadyToStartWindowsQueue};
    MakeHangar();
    // The start is spread over frames: after the first one the words are loaded and the hangar is
    // not yet initialised; two more complete it.
    Frames(1);
    EXPECT_EQ(events.entries, std::vector<std::string>{"AfterLocalizationLoad: EventInfo_SimpleEvent"});
    EXPECT_FALSE(hangar->IsInitialized());
    Frames(2);
    EXPECT_TRUE(hangar->IsInitialized());
    EXPECT_EQ(ActivePage(), "MainMenu");
    EXPECT_NE(ProfileInfo::InstalledVehicle(), 0) << "a player without vehicle and silver gets the defaults";
    EXPECT_EQ(Lines(engine::LogLevel::Error, "Can't save the profile"), 0) << "the loading scene saved the first entry";
    EXPECT_TRUE(services.calls.empty());
    // The opening step waits half a second after initialisation, so 0.6 seconds takes the test
    // just past it. Before that no service has been called.
    For(0.6f);
    EXPECT_EQ(services.calls, std::vector<std::string>{"Nickname"}) << "no advertisement on a first entry";
    EXPECT_EQ(events.entries, (std::vector<std::string>{"AfterLocalizationLoad: EventInfo_SimpleEvent",
                                                        "AfterHangarInit: EventInfo_SimpleEvent",
                                                        "OnReadyToStartWindowsQueue: null"}));
}

TEST_F(HangarStartTest, ALaterEntrySavesAndOpensTheResultsAfterTheAdvertisement) {
    // The test binary starts each test at a first entry, so a later one has to be asked for.
    HangarController::SetFirstEnter(false);
    services.holdAdvertisement = true;
    MakeHangar();
    Frames(3);
    // Saving cannot succeed in this fixture, so the error line marks the attempt: one here, none
    // on a first entry.
    EXPECT_EQ(Lines(engine::LogLevel::Error, "Can't save the profile"), 1);
    For(0.6f);
    EXPECT_EQ(services.calls, std::vector<std::string>{"Advertisement 0"});
    ASSERT_TRUE(services.heldClosing);
    // The results wait for the advertisement to close. Until the callback runs, the advertisement
    // is the sole call.
    services.heldClosing();
    EXPECT_EQ(services.calls.back(), "Results");
}

TEST_F(HangarStartTest, TheOpeningStepFollowsTheEntryTheTutorialAndTheConnection) {
    struct Case {
        const char* name;
        Game title;
        Tutorials lastDone;  // the tutorials after it are not done
        int connectionFailed;
        std::vector<std::string> calls;
    };
    // With every tutorial done the advertisement leads to the results, unless the last connection
    // failed, which stops at the main menu. The last two rows have the same progress under
    // different titles: Ugrastan counts it one step further and shows the advertisement, Lokmara
    // goes straight to the results.
    const Case cases[] = {
        {"past every tutorial", Game::Ugrastan, Tutorials::buySuperWeapons, 0, {"Advertisement 0", "Results"}},
        {"a failed connection", Game::Ugrastan, Tutorials::buySuperWeapons, 1, {"Advertisement 0"}},
        {"index 5 counts as 6 here", Game::Ugrastan, Tutorials::buyCamouflage, 0, {"Advertisement 0", "Results"}},
        {"index 5 elsewhere", Game::Lokmara, Tutorials::buyCamouflage, 0, {"Results"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameData::SetCurrentGame(c.title);
        HangarController::SetFirstEnter(false);
        ProfileInfo::accomplishedTutorials.clear();
        // Marks the tutorials from index 0 up to and including lastDone; the map was emptied
        // first, so later ones stay undone.
        for (int i = 0; i <= static_cast<int>(c.lastDone); ++i) ProfileInfo::accomplishedTutorials[static_cast<Tutorials>(i)] = true;
        // Written for each case, because the statistics are static and the 1 of the second case
        // would otherwise reach the third.
        BattleStatisticsManager::BattleStats()["ConnectionFailed"] = c.connectionFailed;
        services.calls.clear();
        MakeHangar();
        Frames(3);
        For(0.6f);
        EXPECT_EQ(services.calls, c.calls);
        if (c.connectionFailed == 1) {
            EXPECT_EQ(ActivePage(), "MainMenu");
        }
        // Ends this case's hangar before the next is built, so that there is one controller at a
        // time.
        engine::Object::DestroyImmediate(hangar->gameObject());
    }
    // The title is static too, and the loop leaves it at Lokmara.
    GameData::SetCurrentGame(Game::Ugrastan);
}

TEST_F(HangarStartTest, AReloadedHangarOpensTheMainMenuAndTheQueueOnly) {
    HangarController::SetFirstEnter(false);
    services.reloadRequired = true;
    kr_test::EventLog events{EventId::OnReadyToStartWindowsQueue};
    MakeHangar();
    Frames(3);
    For(0.6f);
    // The exact list also shows what a reload skips: no advertisement, no results, no nickname
    // window.
    EXPECT_EQ(services.calls, std::vector<std::string>{"ClearReload"});
    EXPECT_EQ(ActivePage(), "MainMenu");
    EXPECT_EQ(events.entries.size(), 1u);
}

TEST_F(HangarStartTest, AnImportantUpdateLeavesTheHangarUninitialised) {
    ProfileInfo::SetImportantUpdate(true);
    kr_test::EventLog events{EventId::GameUpdateRequired, EventId::AfterHangarInit};
    MakeHangar();
    // Three seconds is far longer than the frames and the half second a normal start takes, so a
    // missing AfterHangarInit means the start was stopped, not late.
    For(3.0f);
    EXPECT_EQ(events.entries, std::vector<std::string>{"GameUpdateRequired: null"});
    EXPECT_FALSE(hangar->IsInitialized());
}

// Answers any scene name with a scene without objects, so the loading scene can be opened without
// its assets.
class EmptyScenesForTheStart : public engine::SceneSource {
public:
    std::optional<SceneFile> Read(std::string_view) override { return SceneFile{R"({"objects": []})", "test"}; }
};

// Built on the bare engine fixture, so nothing marks the server data as received.
class HangarWithoutServerDataTest : public kr_test::EngineTest {};

TEST_F(HangarWithoutServerDataTest, OnlyTheLoadingSceneIsAskedFor) {
    const kr_test::SceneSourceScope scenes(std::make_shared<EmptyScenesForTheStart>());
    kr_test::EventLog events{EventId::AfterLocalizationLoad, EventId::AfterHangarInit};
    engine::GameObject::Create("ControllerHangarUG")->AddComponent<HangarController>();
    // The controller refuses to become the instance as soon as it wakes; the change of scene
    // follows in the frames after.
    EXPECT_EQ(HangarController::Instance(), nullptr);
    Frames(5);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), Loading::kLoadingScene);
    EXPECT_TRUE(events.entries.empty());
}

TEST_F(HangarStartTest, ADestroyedControllerRunsNothingMore) {
    kr_test::EventLog events{EventId::AfterHangarInit};
    MakeHangar();
    // One frame leaves the start waiting for its next frame, after the localisation event and
    // before initialisation.
    Frames(1);
    engine::Object::DestroyImmediate(hangar->gameObject());
    Frames(5);
    EXPECT_TRUE(events.entries.empty()) << "destroyed between the frame waits";
    EXPECT_EQ(ActivePage(), "<none>");

    MakeHangar();
    // The second hangar gets through initialisation, so this time the destruction falls into the
    // half-second wait.
    Frames(3);
    engine::Object::DestroyImmediate(hangar->gameObject());
    For(1.0f);
    // The delayed part of the start still looks for the instance, finds none, logs this and stops.
    // The text is matched literally, so rewording it in the controller means changing it here.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "1.HangarController.Instance is null!!! exit RealStart()"));
    EXPECT_TRUE(services.calls.empty()) << "destroyed during the half second: no opening step";
}

TEST_F(HangarStartTest, AnAdvertisementClosingAfterTheHangarWentDoesNothing) {
    HangarController::SetFirstEnter(false);
    services.holdAdvertisement = true;
    MakeHangar();
    Frames(3);
    For(0.6f);
    ASSERT_TRUE(services.heldClosing);
    // The closing callback outlives the controller, so it must check that a hangar still exists
    // before it opens the results.
    engine::Object::DestroyImmediate(hangar->gameObject());
    services.heldClosing();
    EXPECT_EQ(services.calls, std::vector<std::string>{"Advertisement 0"});
}

TEST_F(HangarStartTest, FuelGrowsForTheTimeAwayAndEveryTick) {
    // The sums below rest on 300 seconds a unit, so the test stops here if the options change.
    ASSERT_EQ(GameData::refuellingTime, 300);
    // 900 seconds at 300 a unit make 3 units, which with the 1 in the tank give 4. The tolerance
    // leaves room for the seconds that pass during the start.
    ProfileInfo::lastVisit = GameData::CurrentTimeStamp() - 900.0;
    MakeHangar();
    Frames(3);
    EXPECT_NEAR(ProfileInfo::Fuel(), 4.0, 0.01) << "900 s away at 300 s a unit";
    // However many ticks the second holds, together they add its share.
    Tick();
    // The tick before this reading brings the fuel up to date, so the difference covers just the
    // time that follows.
    const double before = ProfileInfo::Fuel();
    Frames(10);
    Tick();
    EXPECT_NEAR(ProfileInfo::Fuel() - before, 1.0 / 300.0, 1e-5);

    engine::Object::DestroyImmediate(hangar->gameObject());
    // Set after the destruction, because a hangar that goes writes the last visit itself and would
    // overwrite this. 3600 seconds make 12 units; with the 1 in the tank that is 13, above the
    // maximum of 10.
    ProfileInfo::lastVisit = GameData::CurrentTimeStamp() - 3600.0;
    ProfileInfo::fuel = 1.0;
    MakeHangar();
    Frames(3);
    EXPECT_DOUBLE_EQ(ProfileInfo::Fuel(), 10.0) << "12 units clamped to the tank";
}

TEST_F(HangarStartTest, ARefuellingTimeOfNothingOrABadTimeAddsNoFuel) {
    GameData::refuellingTime = 0;
    // Dividing by a refuelling time of 0 would make the fuel infinite. The call must add nothing
    // and report the problem once, however often it is repeated; hence two calls and one log line.
    HangarController::RefuelByTime(600.0);
    HangarController::RefuelByTime(600.0);
    EXPECT_DOUBLE_EQ(ProfileInfo::Fuel(), 1.0);
    EXPECT_TRUE(std::isfinite(ProfileInfo::Fuel()));
    EXPECT_EQ(Lines(engine::LogLevel::Error, "refuelling time 0"), 1);

    // A valid refuelling time again, so that the seconds alone are at fault. Negative,
    // not-a-number and infinite values must each leave the fuel at 1.
    GameData::refuellingTime = 300;
    for (const double seconds : {-600.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        HangarController::RefuelByTime(seconds);
    }
    EXPECT_DOUBLE_EQ(ProfileInfo::Fuel(), 1.0);
}

TEST_F(HangarStartTest, AKitDiscountThatEndsIsAnnouncedOnceAndTheDayChangeOpensTheBonus) {
    MakeHangar();
    Frames(3);
    // Listening starts after the hangar's start, so the events counted come from the ticks below.
    kr_test::EventLog events{EventId::DiscountStateChanged};
    ASSERT_TRUE(GameData::consumableKitInfos);
    const std::shared_ptr<ConsumableKitInfo>& kit = GameData::consumableKitInfos->at(2);
    // The discount ends 10 seconds from now and is marked as running when last checked. An
    // announcement is due when a check finds a state different from the remembered one.
    auto ending = std::make_shared<DiscountInfo>(static_cast<std::int64_t>(GameData::CorrectedCurrentTimeStamp()) + 10, 35);
    ending->SetLastCheckDiscountState(true);
    kit->SetDiscount(ending);
    services.calls.clear();
    services.friendsUpdates = 0;
    Tick();
    EXPECT_TRUE(events.entries.empty());
    // The clock moves 20 seconds on, 10 past the end. The first tick sees the change, announces it
    // and remembers the discount as over; the second sees nothing new. The next day is still far
    // off, so no bonus opens yet.
    GameData::SetCurrentTimeStamp(GameData::CurrentTimeStamp() + 20.0);
    Tick();
    Tick();
    ASSERT_EQ(events.entries.size(), 1u);
    EXPECT_FALSE(ending->LastCheckDiscountState());
    EXPECT_EQ(std::count(services.calls.begin(), services.calls.end(), "DailyBonus"), 0);

    // Puts the day change one second into the past, so the next tick has to open the bonus.
    ProfileInfo::nextDayServerTime = GameData::CorrectedCurrentTimeStamp() - 1.0;
    Tick();
    EXPECT_EQ(std::count(services.calls.begin(), services.calls.end(), "DailyBonus"), 1);
    // One update for each of the four ticks sent by hand since the counter was reset.
    EXPECT_EQ(services.friendsUpdates, 4);
}

TEST_F(HangarStartTest, TheShopStickersShowTheLargestDiscountOfEachShop) {
    MakeHangar();
    Frames(3);
    For(0.6f);
    // Reading the controller's own fields also checks that it found its three buttons. The texts
    // are the fixture's sales of 30, 40 and 15 percent put through the sticker's format.
    const std::pair<SaleSticker*, const char*> stickers[] = {{hangar->btnVehicleShopSaleSticker.Get(), "-30%"},
                                                            {hangar->btnPatternShopSaleSticker.Get(), "-40%"},
                                                            {hangar->btnDecalShopSaleSticker.Get(), "-15%"}};
    for (const auto& [sticker, text] : stickers) {
        ASSERT_NE(sticker, nullptr);
        EXPECT_TRUE(sticker->sprSaleSticker->activeSelf());
        EXPECT_EQ(sticker->lblSaleText->text(), text);
    }
}

TEST_F(HangarStartTest, TheBackKeyFollowsTheActivePageAndTheFlags) {
    struct Case {
        const char* page;
        bool waitingForSaving;
        bool vehicleLoading;
        bool webPlatform;
        std::string pageAfter;
        std::vector<std::string> calls;
    };
    // The main menu leads to the quit page, except while saving or on the web platform. Settings,
    // the wheel's page and the garage lead back to the main menu, though a vehicle still loading
    // keeps settings and garage open. A chat showing a friend's chat stays open and switches to
    // its friends tab.
    const Case cases[] = {
        {"MainMenu", false, false, false, "QuitGame", {}},
        {"MainMenu", true, false, false, "MainMenu", {}},
        {"MainMenu", true, true, false, "MainMenu", {}},
        {"MainMenu", false, false, true, "MainMenu", {}},
        {"Settings", false, false, false, "MainMenu", {}},
        {"Settings", false, true, false, "Settings", {}},
        {"FortunePage", false, false, false, "MainMenu", {}},
        {"Chat", false, false, false, "Chat", {"FriendsTab"}},
        {"Garage", false, false, false, "MainMenu", {}},
        {"Garage", false, true, false, "Garage", {}},
    };
    MakeHangar();
    Frames(3);
    For(0.6f);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.page) + (c.waitingForSaving ? " saving" : "") + (c.vehicleLoading ? " loading" : "") +
                     (c.webPlatform ? " web" : ""));
        GUIPager::ClearHistory();
        // The main menu goes into the emptied history first, so that going back from the tested
        // page has somewhere to lead. One hangar serves all cases, which is why each of them sets
        // every flag anew.
        GUIPager::SetActivePage("MainMenu", true, -1);
        GUIPager::SetActivePage(c.page, true, -1);
        services.calls.clear();
        services.webPlatform = c.webPlatform;
        services.friendChat = std::string(c.page) == "Chat";
        hangar->isWaitingForSaving = c.waitingForSaving;
        hangar->isVehicleStillNotLoad = c.vehicleLoading;
        hangar->OnBackClick(HangarController::kBackButtonName);
        Frames(1);
        EXPECT_EQ(ActivePage(), c.pageAfter);
        EXPECT_EQ(services.calls, c.calls);
    }
    services.wheelTurning = true;
    GUIPager::SetActivePage("FortunePage", true, -1);
    // The last case of the loop left this flag set. Cleared, it cannot be what keeps the page
    // open, and the turning wheel is the one reason left.
    hangar->isVehicleStillNotLoad = false;
    hangar->OnBackClick(HangarController::kBackButtonName);
    Frames(1);
    EXPECT_EQ(ActivePage(), "FortunePage") << "the wheel turns";
}

TEST_F(HangarStartTest, NoToTheQuitQuestionLeavesTheQuitPageAndYesQuitsAfterTheAdvertisement) {
    MakeHangar();
    Frames(3);
    For(0.6f);
    hangar->OnBackClick(HangarController::kBackButtonName);
    Frames(1);
    ASSERT_EQ(ActivePage(), "QuitGame");
    services.calls.clear();
    // The answer is handed straight to the handler, without a message box. No goes back from the
    // quit page and must not request a quit.
    HangarController::QuitGame(MessageBox::Answer::No);
    Frames(1);
    EXPECT_EQ(ActivePage(), "MainMenu");
    EXPECT_FALSE(engine::Application::IsQuitRequested());
    // No frame is needed in between: the advertisement is not held, so it closes within the call,
    // and the notifications and the quit request follow at once. The request is just a flag here,
    // so the test runs on.
    HangarController::QuitGame(MessageBox::Answer::Yes);
    EXPECT_EQ(services.calls, (std::vector<std::string>{"Advertisement 2", "Notifications"}));
    EXPECT_TRUE(engine::Application::IsQuitRequested());
}

TEST_F(HangarStartTest, DestructionWritesTheLastVisitUnlessTheClockIsInError) {
    MakeHangar();
    Frames(3);
    // Zero is far from the present, so a value near the clock afterwards can only have been
    // written by the destruction.
    ProfileInfo::lastVisit = 0.0;
    engine::Object::DestroyImmediate(hangar->gameObject());
    EXPECT_NEAR(ProfileInfo::lastVisit, GameData::CurrentTimeStamp(), 1.0);
    EXPECT_FALSE(HangarController::FirstEnter());

    // The first destruction cleared this mark. Set again, it shows whether the second one leaves
    // it alone.
    HangarController::SetFirstEnter(true);
    MakeHangar();
    Frames(3);
    // The clock is broken after the start, so the hangar itself starts under a good one and the
    // error matters only when it is destroyed.
    GameData::ReceiveServerTime(1'000'000'000);  // a year before the device's: the clock is in error
    GameData::InitTime();
    ASSERT_TRUE(GameData::TimeGettingError());
    ProfileInfo::lastVisit = 0.0;
    engine::Object::DestroyImmediate(hangar->gameObject());
    // With a clock in error neither the last visit nor the first-entry mark may change, since a
    // wrong time would spoil the reckoning of the time away.
    EXPECT_EQ(ProfileInfo::lastVisit, 0.0);
    EXPECT_TRUE(HangarController::FirstEnter());
}

TEST_F(HangarStartTest, TheStatisticsButtonFollowsTheTitle) {
    MakeHangar();
    Frames(3);
    services.calls.clear();
    // Under Zundrak the button sets up the statistics buttons; under Ugrastan it opens the
    // statistics directly. The recorded order tells the two apart.
    GameData::SetCurrentGame(Game::Zundrak);
    hangar->ShowCommonStat(nullptr);
    GameData::SetCurrentGame(Game::Ugrastan);
    hangar->ShowCommonStat(nullptr);
    EXPECT_EQ(services.calls, (std::vector<std::string>{"StatisticsButtons", "Statistics"}));
}

TEST_F(HangarStartTest, TheUserInfoShowsLevelNameVehicleBarAndExperience) {
    // The culture decides how numbers are grouped; en-US turns 1250 into "1,250".
    data->cultureInfo = engine::Culture::Create("en-US");
    ASSERT_TRUE(GameData::vehicleInfos && GameData::vehicleInfos->contains(1));
    // The underscores must appear as spaces in the label.
    GameData::vehicleInfos->at(1)->vehicleName = "T_34_85";
    ProfileInfo::currentVehicle = 1;
    ProfileInfo::level = 3;
    ProfileInfo::playerName = "Ivan";
    // The bar shows the progress within the level: (1250 - 1000) / (2000 - 1000) = 0.25.
    ProfileInfo::experience = 1250;
    ProfileInfo::prevExperience = 1000;
    ProfileInfo::nextExperience = 2000;
    HangarController& made = MakeHangar();
    const auto label = [] { return engine::GameObject::Create("Label")->AddComponent<ui::TextMesh>(); };
    // The labels are attached after the controller woke but before its first frame, in time for
    // the user info drawn in that frame.
    made.lblUserLevel = label();
    made.lblUserName = label();
    made.lblVehicleName = label();
    made.experienceLabel = label();
    made.userLevelBar = engine::GameObject::Create("Bar")->AddComponent<ProgressBar>();
    Frames(1);
    EXPECT_EQ(made.lblUserLevel->text(), "3");
    EXPECT_EQ(made.lblUserName->text(), "Ivan");
    EXPECT_EQ(made.lblVehicleName->text(), "T 34 85");
    EXPECT_EQ(made.experienceLabel->text(), "1,250");
    EXPECT_FLOAT_EQ(made.userLevelBar->Percentage(), 0.25f);
}

}  // namespace
