// The achievements against a scripted game service: what the hangar start earns and takes back,
// the sign-in and its reports, and when no sign-in happens at all.
#include "src/progression/achievements.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/application.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_manager.h"
#include "platform/sdk/play_games.h"
#include "src/battle/battle_statistics_manager.h"
#include "src/core/dispatcher.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/data/profile_server.h"
#include "src/progression/achievements_ids.h"
#include "tests/data/support/event_log.h"
#include "tests/testing/engine_fixture.h"
#include "tests/testing/scene_source_scope.h"

namespace {

using Id = AchievementsIds::Id;

// Counts error entries whose whole text equals the given one. A line that merely contains it does
// not count, so the tests also fix the exact wording of each message.
int ErrorLines(const kr_test::LogCapture& log, std::string_view text) {
    int count = 0;
    for (const auto& entry : log.Entries()) count += entry.level == engine::LogLevel::Error && entry.text == text ? 1 : 0;
    return count;
}

// Answers any name with an empty scene, so a test can move between the hangar and a battle scene
// by name alone.
class NamedScenes : public engine::SceneSource {
public:
    std::optional<SceneFile> Read(std::string_view) override { return SceneFile{R"({"objects": []})", "test"}; }
};

// Takes the place of the profile server and counts the posts to the save path. It returns true but
// never calls the answer handler, so nothing that waits for a save's answer will run in these
// tests.
class CountedSaves : public ProfileServer {
public:
    bool Post(std::string_view path, const Fields&, AnswerHandler) override {
        saves += path == "/player/save" ? 1 : 0;
        return true;
    }
    int saves = 0;
};

class AchievementsTest : public kr_test::EngineTest {
protected:
    // The members declared further down are already constructed when this body runs, so the
    // address of server can be handed out here.
    AchievementsTest() {
        engine::Resources::SetRoot(KR_SOURCE_DIR "/content/resources");
        engine::Application::SetPlatform(engine::RuntimePlatform::Android);
        auto fake = std::make_unique<sdk::FakePlayGames>();
        service = fake.get();
        sdk::PlayGames::Set(std::move(fake));
        UpwardLink<ProfileServer>::Install(&server);
        // Profile data is static and outlives a test, so each test starts from the same values:
        // the battle tutorial done, since no sign-in happens without it, nothing saved, and level
        // 40, at which these tests expect no level achievement to be added.
        ProfileInfo::accomplishedTutorials[Tutorials::battleTutorial] = true;
        ProfileInfo::savedAchievements = Json::object();
        ProfileInfo::level = 40;
        scenes.emplace(std::make_shared<NamedScenes>());
        engine::SceneManager::LoadScene(GameData::GetHangarSceneName(false));
        Frames(1);
    }
    ~AchievementsTest() override {
        // This body runs before the members are destroyed, so the link never points at a dead
        // server.
        UpwardLink<ProfileServer>::Install(nullptr);
        sdk::PlayGames::Set(nullptr);
        engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
        // The ids were read for the Android service; the run's catalogue is made once.
        AchievementsIds::Reset();
    }

    Achievements* Make() {
        engine::GameObject* object = engine::GameObject::Create("Achievements");
        // Keeps the component alive when a test loads another scene while a sign-in is still
        // pending.
        engine::DontDestroyOnLoad(object);
        return object->AddComponent<Achievements>();
    }
    // A hangar start, and frames for the service's answers.
    void HangarStart(int frames = 5) {
        Dispatcher::SendLocalEvent(EventId::AfterHangarInit);
        Frames(frames);
    }
    // A missing entry reads as null, not as false, because false has a meaning of its own: earned
    // but not yet confirmed by the service.
    static Json Saved(const std::string& name) {
        const auto found = ProfileInfo::savedAchievements.find(name);
        return found == ProfileInfo::savedAchievements.end() ? Json() : *found;
    }
    // Init comes first so that a test can ask for store ids before the component has loaded them.
    // The answer depends on the platform and the game set at that time.
    static std::string StoreId(Id id) {
        AchievementsIds::Init();
        return AchievementsIds::GetAchievementIdFromDataDic(id);
    }

    sdk::FakePlayGames* service = nullptr;
    CountedSaves server;
    std::optional<kr_test::SceneSourceScope> scenes;
};

TEST_F(AchievementsTest, ThousandBattlesAreEarnedUnconfirmedAndTheSignInConfirmsThemAndSavesOnce) {
    // A thousand battles reach all three battle achievements at once: Newbie, Experienced and
    // Professional.
    BattleStatisticsManager::OverallBattleStats()["BattlesCount"] = 1000;
    Make();
    // The check runs inside this call: the entries are there before a frame has passed, and stay
    // false until the service answers.
    Dispatcher::SendLocalEvent(EventId::AfterHangarInit);
    EXPECT_EQ(ProfileInfo::savedAchievements, (Json{{"Professional", false}, {"Experienced", false}, {"Newbie", false}}))
        << "before the service answers";

    Frames(5);
    EXPECT_EQ(ProfileInfo::savedAchievements, (Json{{"Professional", true}, {"Experienced", true}, {"Newbie", true}}));
    EXPECT_EQ(service->activations, 1);
    EXPECT_EQ(service->reports.size(), 3u);
    EXPECT_EQ(service->reports[0].second, 100.0);
    ASSERT_EQ(service->scores.size(), 1u);
    EXPECT_EQ(service->scores[0].second, AchievementsIds::GetLeaderboardId());
    EXPECT_TRUE(Achievements::AchievementsToReport().empty());
    // Three achievements were reported, yet there is one save: it follows the whole run, not each
    // report.
    EXPECT_EQ(server.saves, 1);
}

TEST_F(AchievementsTest, TheHangarStartTakesBackWhatTheValuesNoLongerJustify) {
    struct Case {
        const char* name;
        std::int32_t level;
        Json saved;
        Json kept;
    };
    // One battle short of Professional, but enough for Experienced and Newbie, which therefore
    // appear in each case below.
    BattleStatisticsManager::OverallBattleStats()["BattlesCount"] = 999;
    // In the first case Professional goes although it was confirmed, while Fan stays. At level 5,
    // ReachedLevel9 goes, ReachedLevel5 keeps its confirmation, and levels 2 to 4 are filled in as
    // unconfirmed. In the last case the three saved names go, and the right spelling of Newbie
    // comes in as a new, unconfirmed entry.
    const Case cases[] = {
        {"999 battles", 40, {{"Professional", true}, {"Fan", true}}, {{"Experienced", false}, {"Newbie", false}, {"Fan", true}}},
        {"level 5", 5, {{"ReachedLevel9", true}, {"ReachedLevel5", true}},
         {{"ReachedLevel5", true}, {"Experienced", false}, {"Newbie", false}, {"ReachedLevel2", false}, {"ReachedLevel3", false},
          {"ReachedLevel4", false}}},
        {"misspelt and other-case keys", 40, {{"Profesional", true}, {"newbie", true}, {"ReachedLevel1", false}},
         {{"Experienced", false}, {"Newbie", false}}},
    };
    for (const Case& c : cases) {
        ProfileInfo::level = c.level;
        ProfileInfo::savedAchievements = c.saved;
        AchievementsIds::Init();
        Achievements::CheckForDeadAchievementIds();
        Achievements::CheckForCompletedAchievements();
        Json kept = Json::object();
        for (const auto& [key, value] : c.kept.items()) kept[key] = value;
        // The loop below walks the expected keys and cannot see a surplus entry; comparing the
        // sizes catches one.
        EXPECT_EQ(ProfileInfo::savedAchievements.size(), kept.size()) << c.name << ": " << ProfileInfo::savedAchievements.dump();
        for (const auto& [key, value] : kept.items()) EXPECT_EQ(Saved(key), value) << c.name << ": " << key;
    }
}

// Mended: stored statistics that lack a key stopped the check before the sign-in.
TEST_F(AchievementsTest, MissingStatisticsReadZeroAndTheRunStillSignsIn) {
    // With both tables emptied the counts are absent, not zero, so each lookup has to cope with a
    // missing key. The level does not come from these tables, and still earns its achievement.
    BattleStatisticsManager::OverallBattleStats().clear();
    BattleStatisticsManager::BattleStats().clear();
    ProfileInfo::level = 3;
    Make();
    HangarStart();
    EXPECT_EQ(Saved("ReachedLevel3"), Json(true));
    EXPECT_EQ(service->signIns, 1);
    EXPECT_EQ(server.saves, 1);
}

TEST_F(AchievementsTest, SurvivorNeedsAProperEndAFullRoomAndNoDeath) {
    struct Case {
        int properEnd;
        bool roomFull;
        int deaths;
        bool earned;
    };
    // The first row meets all three conditions. Each of the others breaks just one: no proper end,
    // a room that was not full, or one death.
    for (const Case c : {Case{1, true, 0, true}, Case{0, true, 0, false}, Case{1, false, 0, false}, Case{1, true, 1, false}}) {
        // Emptied for each row, so that an entry earned in the first cannot pass for one earned
        // later.
        ProfileInfo::savedAchievements = Json::object();
        BattleStatisticsManager::BattleStats()["ProperEndBattle"] = c.properEnd;
        BattleStatisticsManager::BattleStats()["Deaths"] = c.deaths;
        BattleStatisticsManager::isRoomFull = c.roomFull;
        Achievements::CheckForCompletedAchievements();
        EXPECT_EQ(ProfileInfo::savedAchievements.contains("Survivor"), c.earned)
            << c.properEnd << " " << c.roomFull << " " << c.deaths;
    }
}

TEST_F(AchievementsTest, TheServicesRecordsReconcileTheSavedEntries) {
    // The saved side: Newbie and Experienced are confirmed, Gamer is earned but unconfirmed. The
    // service's list below disagrees with each of them in a different way.
    ProfileInfo::savedAchievements = {{"Newbie", true}, {"Experienced", true}, {"Gamer", false}};
    ProfileInfo::daysInARow = 10;
    BattleStatisticsManager::OverallBattleStats()["BattlesCount"] = 100;
    service->signedIn = true;
    // Newbie is held half done, Gamer complete, Fan complete but not saved here, and one id is not
    // in the catalogue. Experienced is missing from the list altogether.
    service->held = {{StoreId(Id::Newbie), 50.0, false, "2026-12-01"},
                     {StoreId(Id::Gamer), 100.0, true, "2026-12-01"},
                     {StoreId(Id::Fan), 100.0, true, "2026-12-01"},
                     {"unknown-store-id", 100.0, true, "2026-12-01"}};
    service->failingReports = {StoreId(Id::Newbie)};
    Make();
    HangarStart();
    // Held incomplete: reported again (and failed, so it stays unconfirmed); held complete: confirmed
    // without a report; held but never earned here: not added.
    EXPECT_EQ(Saved("Newbie"), Json(false));
    EXPECT_EQ(Saved("Gamer"), Json(true));
    // The service said nothing about Experienced, so the saved confirmation stands and no report
    // is sent for it.
    EXPECT_EQ(Saved("Experienced"), Json(true));
    EXPECT_FALSE(ProfileInfo::savedAchievements.contains("Fan"));
    ASSERT_EQ(service->reports.size(), 1u);
    EXPECT_EQ(service->reports[0].first, StoreId(Id::Newbie));
    // An id that maps to no achievement is logged and passed over; the run still goes on to its
    // save.
    EXPECT_EQ(ErrorLines(log, "!!! storeIdToEnum doesn't contain key unknown-store-id !!!"), 1);
    EXPECT_EQ(server.saves, 1);
    EXPECT_EQ(service->activations, 0) << "already signed in";
}

TEST_F(AchievementsTest, NothingToReportStillSavesOnce) {
    BattleStatisticsManager::OverallBattleStats().clear();
    ProfileInfo::level = 40;
    Make();
    HangarStart();
    EXPECT_TRUE(service->reports.empty());
    // The save closes the run whether or not there was something to report.
    EXPECT_EQ(server.saves, 1);
}

// Mended: a pending name that could not be resolved was never answered, so the run never saved.
TEST_F(AchievementsTest, AchievementsWithoutAStoreIdAreLeftOutAndTheRunSaves) {
    GameData::SetCurrentGame(Game::Dunmire);  // its Google Play listing has no achievement ids
    // Loaded again after the change of game, so that the scene in use is the hangar GameData now
    // names. A sign-in answered elsewhere would report nothing.
    engine::SceneManager::LoadScene(GameData::GetHangarSceneName(false));
    // Ten battles earn Newbie and nothing more, so one name is expected in the error line. Newbie
    // stays saved as unconfirmed, because no report could confirm it.
    BattleStatisticsManager::OverallBattleStats()["BattlesCount"] = 10;
    ProfileInfo::level = 40;
    Make();
    HangarStart();
    EXPECT_TRUE(service->reports.empty());
    EXPECT_EQ(Saved("Newbie"), Json(false));
    EXPECT_EQ(ErrorLines(log, "Achievements without a store id are not reported: Newbie"), 1);
    EXPECT_EQ(server.saves, 1);
}

TEST_F(AchievementsTest, NoSignInInDevelopmentOrStoreBuildsOrBeforeTheBattleTutorial) {
    struct Case {
        const char* name;
        bool debug;
        Game game;
        bool tutorialDone;
    };
    // Each row leaves one obstacle standing and clears the other two, so a failure points at a
    // single condition.
    const Case cases[] = {{"development build", true, Game::Ugrastan, true},
                          {"store build", false, Game::UgrastanAmazon, true},
                          {"battle tutorial pending", false, Game::Ugrastan, false}};
    Achievements* achievements = Make();
    for (const Case& c : cases) {
        engine::Debug::SetDebugBuild(c.debug);
        GameData::SetCurrentGame(c.game);
        ProfileInfo::accomplishedTutorials[Tutorials::battleTutorial] = c.tutorialDone;
        bool answered = false;
        achievements->AuthenticateIfNeeded([&](bool) { answered = true; });
        Frames(2);
        // A sign-in that is not allowed is silent: the callback is not called at all, not even
        // with false. Callers cannot count on an answer.
        EXPECT_FALSE(answered) << c.name;
        EXPECT_EQ(service->signIns, 0) << c.name;
    }
    engine::Debug::SetDebugBuild(false);
}

TEST_F(AchievementsTest, ASignInAnsweredOutsideTheHangarCallsBackAndReportsNothing) {
    Achievements* achievements = Make();
    // An optional tells a callback that never came from one that came with false.
    std::optional<bool> answer;
    achievements->AuthenticateIfNeeded([&](bool success) { answer = success; });
    // The scene changes after the request but before its answer, which needs frames to arrive. The
    // caller still hears of the success, but the service's achievements are not loaded.
    engine::SceneManager::LoadScene("scnb_ug_arizona");
    Frames(3);
    EXPECT_EQ(answer, true);
    EXPECT_EQ(service->loads, 0);
    EXPECT_EQ(ErrorLines(log, "Ignore social authenticating, bacause we are not in hangar."), 1);
}

TEST_F(AchievementsTest, WithoutAGameServiceTheComponentAnnouncesItOnceAndGoes) {
    // Undoes the fixture's Android setting before the component is made, since Linux has no game
    // service.
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    kr_test::EventLog events{EventId::GameCenterDisabled};
    Make();
    Frames(3);
    // Three frames pass but one event is expected, so the announcement is not repeated from frame
    // to frame.
    EXPECT_EQ(events.entries.size(), 1u);
    EXPECT_EQ(Achievements::Instance(), nullptr);
    HangarStart();
    EXPECT_EQ(service->signIns, 0);
}

TEST_F(AchievementsTest, TheServiceScreensOpenAfterASignIn) {
    Achievements* achievements = Make();
    // Nobody is signed in yet, so this call signs in first and the screen opens with the answer,
    // some frames later. The leaderboard call below finds the sign-in done and needs no frame.
    achievements->ShowMyAchievments();
    Frames(2);
    EXPECT_EQ(service->achievementScreens, 1);
    achievements->ShowMyLeaderboard();
    EXPECT_EQ(service->leaderboardScreens, 1) << "signed in already: at once";
    // Without a local user the request opens nothing, so the count stays at the 1 from the first
    // call.
    service->hasLocalUser = false;
    achievements->ShowMyAchievments();
    EXPECT_EQ(service->achievementScreens, 1);
}

TEST(AchievementsPostTest, EachTitleFamilyPostsUnderItsOwnPrefix) {
    // The family's mark sits between "text" and the achievement's name: YV for Vyndral, Yorvath
    // and GorvintAmazon, CL for CorvellAmazon, none for Ugrastan and Dunmire. A new title needs
    // its family settled here too.
    const std::pair<Game, const char*> cases[] = {{Game::Ugrastan, "textNewbiePost"},    {Game::Vyndral, "textYVNewbiePost"},
                                                  {Game::Yorvath, "textYVNewbiePost"},   {Game::GorvintAmazon, "textYVNewbiePost"},
                                                  {Game::CorvellAmazon, "textCLNewbiePost"}, {Game::Dunmire, "textNewbiePost"}};
    for (const auto& [game, key] : cases) {
        GameData::SetCurrentGame(game);
        EXPECT_EQ(Achievements::WebPostKey(Id::Newbie), key) << EnumNames::Name(game);
    }
}

// The VK photos of every shipped title are keyed by the names the posts send, one per web achievement.
TEST(AchievementsPostTest, EveryTitlesVkPhotosAreKeyedByTheWebAchievementsNames) {
    std::vector<std::string> webNames;
    for (const auto& member : EnumNames::Members<Id>()) {
        // Ids numbered from Newbie upwards count as web achievements. Adding one there means
        // adding a photo under the same name to each title's options, or the comparison below
        // fails.
        if (static_cast<std::int32_t>(member.value) >= static_cast<std::int32_t>(Id::Newbie)) webNames.emplace_back(member.name);
    }
    std::size_t titles = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(KR_SOURCE_DIR) / "content" / "options")) {
        std::ifstream file(entry.path());
        // Each entry of the directory is taken for an options file. One that is not valid JSON, or
        // lacks the photo section, makes the parse or an at() call throw and fails the test.
        const Json options = Json::parse(file);
        const Json& photos = options.at("SocialSettings").at("vkImages").at("achievements");
        std::vector<std::string> keys;
        for (const auto& [key, value] : photos.items()) keys.push_back(key);
        std::ranges::sort(keys);
        std::vector<std::string> expected = webNames;
        // The file's keys and the enum come in different orders, so both lists are sorted.
        // Comparing them whole finds missing photos as well as surplus ones.
        std::ranges::sort(expected);
        EXPECT_EQ(keys, expected) << entry.path();
        ++titles;
    }
    // With an empty directory the loop would compare nothing and pass; this makes sure that
    // several titles were read.
    EXPECT_GT(titles, 1u);
}

TEST(AchievementsIdsTest, TheServiceFollowsThePlatformAndTheStoreBuild) {
    struct Case {
        engine::RuntimePlatform platform;
        Game game;
        AchievementsIds::PlayServiceType service;
    };
    using S = AchievementsIds::PlayServiceType;
    // The store build outranks the platform: on Android, Ugrastan gets Google Play, but the Amazon
    // and Xiaomi builds get no service.
    const Case cases[] = {{engine::RuntimePlatform::Android, Game::Ugrastan, S::GooglePlay},
                          {engine::RuntimePlatform::Android, Game::UgrastanAmazon, S::Disabled},
                          {engine::RuntimePlatform::Android, Game::LokmaraXiaomi, S::Disabled},
                          {engine::RuntimePlatform::IPhonePlayer, Game::Ugrastan, S::IOSGameCenter},
                          {engine::RuntimePlatform::WebGLPlayer, Game::Ugrastan, S::SocialNetworks},
                          {engine::RuntimePlatform::LinuxPlayer, Game::Ugrastan, S::Disabled}};
    for (const Case& c : cases) {
        engine::Application::SetPlatform(c.platform);
        GameData::SetCurrentGame(c.game);
        // Asked right after each change with no Init in between, so the answer must come from the
        // current platform and game, not from a loaded catalogue.
        EXPECT_EQ(AchievementsIds::CurrentPlayService(), c.service) << EnumNames::Name(c.game);
    }
    // This test has no fixture to put the platform back, so it does so itself.
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
}

// A lighter fixture for the id catalogue alone, which needs the resource files and a platform but
// no game service or profile. Both the platform and the catalogue are static, so the destructor
// resets them for the next test.
class AchievementsIdsFileTest : public kr_test::EngineTest {
protected:
    AchievementsIdsFileTest() { engine::Resources::SetRoot(KR_SOURCE_DIR "/content/resources"); }
    ~AchievementsIdsFileTest() override {
        engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
        AchievementsIds::Reset();
    }
};

TEST_F(AchievementsIdsFileTest, EveryListingMapsAllFiftyOneNamesBothWays) {
    engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    AchievementsIds::Init();
    ASSERT_TRUE(AchievementsIds::IsInited());
    for (const auto& member : EnumNames::Members<Id>()) {
        const auto id = AchievementsIds::GetAchieveIdFromEnumString(member.name);
        // Has to be an assertion that stops the test: the next line dereferences the optional,
        // which is empty for an unknown name.
        ASSERT_EQ(id, member.value) << member.name;
        // Goes from name to id to store id and back. Two achievements sharing a store id would
        // fail here, since that id can lead back to only one of them.
        EXPECT_EQ(AchievementsIds::GetAchievementIdFromStoreId(AchievementsIds::GetAchievementIdFromDataDic(*id)), member.value);
    }
    EXPECT_EQ(EnumNames::Members<Id>().size(), 51u);
    EXPECT_FALSE(AchievementsIds::GetLeaderboardId().empty());
    EXPECT_FALSE(AchievementsIds::GetAchieveIdFromEnumString("newbie")) << "names are case-sensitive";
}

TEST_F(AchievementsIdsFileTest, ListingsWithoutIdsLogAndStayEmpty) {
    engine::Application::SetPlatform(engine::RuntimePlatform::WebGLPlayer);
    AchievementsIds::Init();
    // The second call must try again and log again: a failed Init is not remembered as done, hence
    // the two error lines below.
    AchievementsIds::Init();
    EXPECT_FALSE(AchievementsIds::IsInited());
    EXPECT_EQ(ErrorLines(log, "!!! YOU MUST DEFINE ACHIEVEMENTS IDs !!!"), 2);
    // Asking for the leaderboard without a catalogue gives an empty id and an error, not a
    // failure, so callers have to check for empty.
    EXPECT_EQ(AchievementsIds::GetLeaderboardId(), "");
    EXPECT_EQ(ErrorLines(log, "!!! YOU MUST DEFINE LEADERBOARD ID !!!"), 1);

    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    GameData::SetCurrentGame(Game::Dolquay);
    AchievementsIds::Init();
    EXPECT_FALSE(AchievementsIds::IsInited());

    // All of Dunmire's Google Play ids are empty: one store id "" for the last achievement.
    GameData::SetCurrentGame(Game::Dunmire);
    AchievementsIds::Init();
    ASSERT_TRUE(AchievementsIds::IsInited());
    EXPECT_EQ(AchievementsIds::GetAchievementIdFromStoreId(""), Id::Survivor);
    // Names resolve without any help from the store ids, so a listing with no usable ids still
    // recognises its saved achievements.
    EXPECT_EQ(AchievementsIds::GetAchieveIdFromEnumString("ReachedLevel12"), Id::ReachedLevel12);
}

}  // namespace
