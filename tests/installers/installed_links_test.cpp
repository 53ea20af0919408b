// The links the lower layers ask for, as the program installs them: each lower-layer question goes
// through `LinksInstaller` to the subsystem above that answers it, and the pages' hooks reach the
// social hub and the analytics front.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "src/core/upward_link.h"
#include "src/data/battle_maps.h"
#include "src/data/dynamic_pages.h"
#include "src/data/game_data.h"
#include "src/data/material_variants.h"
#include "src/data/profile_info.h"
#include "src/data/settings.h"
#include "src/fx/effects/hangar_shadow_planes.h"
#include "src/gui/pages/gui_pager.h"
#include "src/hangar/advice_manager.h"
#include "src/hangar/hangar_services.h"
#include "src/hangar/pages/pages_services.h"
#include "src/hangar/purchase_analytics.h"
#include "src/installers/links_installer.h"
#include "src/server/manager.h"
#include "src/social/social_service.h"
#include "src/social/social_settings.h"
#include "src/startup/advice_source.h"
#include "src/startup/loading.h"
#include "src/startup/localization_overrides.h"
#include "src/startup/localizer.h"
#include "src/battle/battle_tutorial.h"
#include "src/data/bonus_type.h"
#include "src/services/base/analytics_timing_parameters.h"
#include "src/services/push_notifications.h"
#include "src/tutorials/battle/battle_tutorial.h"
#include "src/vehicles/air_sea/flight_services.h"
#include "src/vehicles/base/vehicle_hud_services.h"
#include "tests/services/support/report_lines.h"
#include "tests/testing/engine_fixture.h"

namespace {

// A scene source that knows a single name and answers it from inline JSON, so the test needs no
// scene file. Any other name gives nullopt, which tells the caller that this source does not have
// the scene.
class NamedScenes : public engine::SceneSource {
public:
    std::optional<SceneFile> Read(std::string_view name) override {
        if (name != "scnb_ug_arizona") return std::nullopt;
        return SceneFile{R"({"objects": [{"name": "Level_ug_arizona"}]})", "test"};
    }
};

// The links are installed in the constructor, once the engine fixture underneath is built, so each
// test body starts with them in place. Fixtures derived from this one may then replace single
// links.
class InstalledLinksTest : public kr_test::EngineTest {
protected:
    InstalledLinksTest() { LinksInstaller::Install(); }
};

TEST_F(InstalledLinksTest, EveryAskedLinkHasItsImplementation) {
    EXPECT_NE(UpwardLink<BattleMaps>::Installed(), nullptr);
    EXPECT_NE(UpwardLink<DynamicPages>::Installed(), nullptr);
    EXPECT_NE(UpwardLink<MaterialVariants>::Installed(), nullptr);
    EXPECT_NE(UpwardLink<AdviceSource>::Installed(), nullptr);
    EXPECT_NE(UpwardLink<LocalizationOverrides>::Installed(), nullptr);
    EXPECT_NE(UpwardLink<HangarShadowPlanes>::Installed(), nullptr);
    EXPECT_NE(UpwardLink<PurchaseAnalytics>::Installed(), nullptr);
}

TEST_F(InstalledLinksTest, TheMapTableChecksTheServersIdsAndTheBattleFindsItsLevelRoot) {
    const BattleMaps& maps = UpwardLink<BattleMaps>::Get();
    // Three kinds of id are asked: 23 is in the table, 99999 lies far outside it, and -1 shows
    // that a negative id is answered with false as well.
    EXPECT_TRUE(maps.IsMapId(23));  // scnh_ug_standart
    EXPECT_FALSE(maps.IsMapId(99999));
    EXPECT_FALSE(maps.IsMapId(-1));

    // The source has to be added before LoadScene, because the scene's content comes from it.
    engine::SceneManager::AddSceneSource(std::make_shared<NamedScenes>());
    engine::SceneManager::LoadScene("scnb_ug_arizona");
    EXPECT_EQ(maps.CurrentMapName(), "scnb_ug_arizona");
    // The loaded scene scnb_ug_arizona holds one root, Level_ug_arizona. The absent warning and
    // the filled levelObject together show that this root was found through the installed map
    // table.
    Settings::ChangeLevelMaterials();
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "Level wrapper object not found!"));
    // An ASSERT rather than an EXPECT, since the next line dereferences the object.
    ASSERT_NE(Settings::levelObject.Get(), nullptr);
    EXPECT_EQ(Settings::levelObject->name(), "Level_ug_arizona");
}

TEST_F(InstalledLinksTest, ASwitchedOffPageJoinsThePagersDisabledPages) {
    // The set is static and outlives the test. It is emptied first so that the count of 1 can only
    // come from Disable, and emptied again at the end so that later tests find no page switched
    // off.
    GUIPager::disabledDynamicPages.clear();
    UpwardLink<DynamicPages>::Get().Disable("ConsumablesPage");
    EXPECT_EQ(GUIPager::disabledDynamicPages.count("ConsumablesPage"), 1u);
    GUIPager::disabledDynamicPages.clear();
}

TEST_F(InstalledLinksTest, TheSplashAdviceComesFromTheAdviceHolder) {
    // HolderExists follows the AdviceManager component: false before one is created, true
    // afterwards.
    EXPECT_FALSE(UpwardLink<AdviceSource>::Get().HolderExists());
    auto* manager = engine::GameObject::Create("Advices")->AddComponent<AdviceManager>();
    // With a single entry the random choice has one possible outcome, so the answer can be
    // compared exactly: advice 7 gives the text under the key "advice_7".
    manager->advices = {7};
    EXPECT_TRUE(UpwardLink<AdviceSource>::Get().HolderExists());
    EXPECT_EQ(UpwardLink<AdviceSource>::Get().RandomAdvice(), Localizer::GetText("advice_7"));
}

TEST_F(InstalledLinksTest, TheTranslationsComeFromTheChosenServerUnderTheOptionsStamp) {
    const LocalizationOverrides& overrides = UpwardLink<LocalizationOverrides>::Get();
    // The stamp becomes a folder of the remote path: "20240315-1" with English gives
    // /translations/20240315-1/client.en.json. It is static data, so the test clears it at the
    // end.
    GameData::localizationStamp = "20240315-1";
    EXPECT_EQ(overrides.Stamp(), "20240315-1");
    EXPECT_EQ(Localizer::LangToRemotePath(Localizer::LocalizationLanguage::English), "/translations/20240315-1/client.en.json");
    // The address is optional because the server part comes from Http::Manager. Until that
    // component exists the answer is nullopt; afterwards it is the current server followed by the
    // given path, unchanged.
    EXPECT_EQ(overrides.ServerUrl("/translations/x"), std::nullopt) << "no game-server client yet";
    engine::GameObject::Create("HTTP Manager")->AddComponent<Http::Manager>();
    EXPECT_EQ(overrides.ServerUrl("/translations/x"), Http::Manager::CurrentServer() + "/translations/x");
    GameData::localizationStamp.clear();
}


// A logged-in network that counts its invitations and posts.
class InvitingNetwork : public SocialService {
public:
    bool IsLoggedIn() const override { return true; }
    bool IsInitialized() const override { return true; }
    SocialPlatform Platform() const override { return SocialPlatform::Vkontakte; }
    void InviteFriend() override { ++invitations; }
    // Pictures are counted apart from texts, so a post that arrives without its picture can be
    // told from a complete one.
    void Post(const std::string& text, std::shared_ptr<engine::Texture2D> picture) override {
        posts.push_back(text);
        pictures += picture != nullptr ? 1 : 0;
    }
    // Raises the login event by hand, as no real sign-in takes place. The test calls it only after
    // the hub has received the service and a frame has passed.
    void ReportLogin() { LoginSucceed.Invoke(this); }
    int invitations = 0;
    int pictures = 0;
    std::vector<std::string> posts;
};

class InstalledPagesServicesTest : public InstalledLinksTest {
protected:
    // This body runs after the base constructor has installed the program's links, so the recorder
    // is the metrics link in force during the test.
    InstalledPagesServicesTest() { UpwardLink<AnalyticsMetrics>::Install(&reports); }
    // The link holds a plain pointer to the member reports. The destructor body runs before
    // members are destroyed, so the pointer is taken back while the recorder still exists.
    ~InstalledPagesServicesTest() override { UpwardLink<AnalyticsMetrics>::Install(nullptr); }

    kr_test::ReportLines reports;
    // Initialised after the base constructor, which is what makes Get() usable here: the link is
    // already installed by then.
    PagesServices& pages = UpwardLink<PagesServices>::Get();
};

TEST_F(InstalledPagesServicesTest, TheSocialHubAnswersLoginInvitationAndTheBattlesPost) {
    EXPECT_FALSE(pages.IsSocialLoggedIn());
    auto* hub = engine::GameObject::Create("Social")->AddComponent<SocialSettings>();
    auto service = std::make_unique<InvitingNetwork>();
    // The plain pointer is taken before the unique_ptr is moved into the hub, since service is
    // empty after the move. It is valid only as long as the hub keeps the network.
    InvitingNetwork* network = service.get();
    hub->AddService(std::move(service));
    Frames(1);
    network->ReportLogin();
    EXPECT_TRUE(pages.IsSocialLoggedIn());
    pages.InviteFriends();
    EXPECT_EQ(network->invitations, 1);
    pages.PostBattleStatistic();
    ASSERT_EQ(network->posts.size(), 1u);
    EXPECT_EQ(network->posts[0], Localizer::GetText("textBattleStatisticPost"));
    EXPECT_EQ(network->pictures, 1);
    EXPECT_FALSE(pages.IsBonusForInviteAvailable()) << "no hangar";
}

TEST_F(InstalledPagesServicesTest, TheFuelWindowAndTheBattlesEarningsAreReported) {
    // The first argument is told as the player level and the second as the closing value: (4, 120,
    // 30) gives "Player Level 4|120", and closing the window with (4, 90) gives "Player Level
    // 4|90".
    pages.LogFuelBought(4, 120, 30);
    pages.LogFuelWindowClosed(4, 90);
    pages.LogEarnedInBattle(500, 0, 40);
    // Gold of 0 is not earned; each amount is told with the map left last and again with the vehicle.
    const std::string map = "Map Name " + Loading::PreviousScene();
    // Map and vehicle are read from the live state instead of being written out, so the expected
    // lines hold whichever scene and vehicle are current.
    const std::string vehicle = "Vehicle ID " + std::to_string(ProfileInfo::InstalledVehicle());
    EXPECT_EQ(reports.lines, (std::vector<std::string>{"Fuel Buying |Bought |Player Level 4|120",
                                                       "buying 0 Fuel",
                                                       "Fuel Buying |Closed Window |Player Level 4|90",
                                                       "Silver Earned In Battle |" + map + "|Silver Amount 500|1",
                                                       "Silver Earned In Battle |" + vehicle + "|Silver Amount 500|1",
                                                       "Experience Earned In Battle |" + map + "|Experience Amount 40|1",
                                                       "Experience Earned In Battle |" + vehicle + "|Experience Amount 40|1",
                                                       "earned Silver=500 Experience=40"}));
}

TEST_F(InstalledPagesServicesTest, APickedUpBonusIsReportedWithItsTypeAndAgainWithTheVehicle) {
    // One pickup makes two lines. Map 101 and the value 3 stand in both, while the third field is
    // the bonus type in the first line and vehicle 7 in the second.
    UpwardLink<VehicleHudServices>::Get().LogPickedUpBonus(BonusType::Silver, 101, 3, 7);
    EXPECT_EQ(reports.lines, (std::vector<std::string>{"Picked Up Bonus |Map Name 101|Bonus Type Silver|3",
                                                       "Picked Up Bonus |Map Name 101|Vehicle ID 7|3"}));
}

// Keeps each timing as category and interval joined by a space, so ("Loading", 1234) is stored as
// "Loading 1234".
struct TimingMetrics : AnalyticsMetrics {
    void LogTiming(const AnalyticsTimingParameters& timing) override {
        timings.push_back(timing.GetTimingCategory() + " " + std::to_string(timing.GetTimingInterval()));
    }
    std::vector<std::string> timings;
};

TEST_F(InstalledLinksTest, TheHangarsLoadTimeNotificationsAndChatReachTheirServices) {
    HangarServices& hangar = UpwardLink<HangarServices>::Get();
    TimingMetrics metrics;
    UpwardLink<AnalyticsMetrics>::Install(&metrics);
    hangar.LogTiming("Loading", 1234);
    // The link points at a local object, so it is emptied before metrics goes out of scope.
    UpwardLink<AnalyticsMetrics>::Install(nullptr);
    EXPECT_EQ(metrics.timings, std::vector<std::string>{"Loading 1234"});

    // Without the notifications' object nothing is scheduled; with it, the schedule waits for a hangar.
    hangar.ScheduleLocalNotifications();
    // The error-level line "IsScheduled = " serves as the trace of the call: it is absent while no
    // PushNotifications component exists and appears once the component receives the same call.
    EXPECT_FALSE(log.ContainsPart(engine::LogLevel::Error, "IsScheduled = "));
    engine::GameObject::Create("PushNotifications")->AddComponent<PushNotifications>();
    hangar.ScheduleLocalNotifications();
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "IsScheduled = "));

    EXPECT_FALSE(hangar.ChatShowsFriendChat()) << "no chat";
    // There is nothing to expect here: the step passes if the call returns normally with no chat
    // present.
    hangar.SwitchChatToFriendsTab();
}

TEST_F(InstalledLinksTest, AFlyingVehicleIsInTheFireLessonOnlyWhileTheBattleTutorialTeachesFire) {
    FlightServices& flight = UpwardLink<FlightServices>::Get();
    // The tutorial record is static, so a copy is kept and put back at the end.
    const auto tutorialsBefore = ProfileInfo::accomplishedTutorials;
    ProfileInfo::accomplishedTutorials[Tutorials::battleTutorial] = false;
    ASSERT_TRUE(ProfileInfo::IsBattleTutorial());
    // The tutorial is running, but the lesson is not yet fire, so the first of the two conditions
    // alone is not enough.
    EXPECT_FALSE(flight.IsFireLesson());
    tutorials::BattleTutorial::SetCurrentBattleLesson(BattleTutorial::BattleLessons::fire);
    EXPECT_TRUE(flight.IsFireLesson());
    // The lesson stays at fire, so the change to false comes from the finished tutorial alone.
    ProfileInfo::accomplishedTutorials[Tutorials::battleTutorial] = true;
    EXPECT_FALSE(flight.IsFireLesson()) << "the tutorial is over";
    ProfileInfo::accomplishedTutorials = tutorialsBefore;
    // The current lesson is shared state too. It is left at greetings so that a later test does
    // not start in the fire lesson.
    tutorials::BattleTutorial::SetCurrentBattleLesson(BattleTutorial::BattleLessons::greetings);
}

struct SelectionMetrics : AnalyticsMetrics {
    void LogSelection(AnalyticsEnums::Screens screen, bool yes) override { selections.push_back({screen, yes}); }
    std::vector<std::pair<AnalyticsEnums::Screens, bool>> selections;
};

TEST_F(InstalledLinksTest, TheLicenceNameAndRatingChoicesAreReported) {
    SelectionMetrics metrics;
    UpwardLink<AnalyticsMetrics>::Install(&metrics);
    // The pages name the screen with their own enum and the metrics with another. The two calls
    // check that each value is carried over to its counterpart and that the yes or no arrives
    // unchanged.
    UpwardLink<PagesServices>::Get().LogSelection(PagesServices::SelectionScreen::Eula, true);
    UpwardLink<PagesServices>::Get().LogSelection(PagesServices::SelectionScreen::RateThisGame, false);
    UpwardLink<AnalyticsMetrics>::Install(nullptr);
    const std::vector<std::pair<AnalyticsEnums::Screens, bool>> expected{{AnalyticsEnums::Screens::Eula, true},
                                                                          {AnalyticsEnums::Screens::RateThisGame, false}};
    // Comparing whole vectors also checks the order and that no choice was reported twice.
    EXPECT_EQ(metrics.selections, expected);
}

}  // namespace
