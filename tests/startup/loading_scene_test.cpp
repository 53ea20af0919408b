// The loading scene as the client opens it first: the game data it holds prepares the process.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/application.h"
#include "platform/engine/culture.h"
#include "platform/engine/device.h"
#include "platform/engine/game_object.h"
#include "platform/engine/locale.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/screen.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_camera.h"
#include "src/core/game_state_lookup.h"
#include "src/core/misc_tools.h"
#include "src/core/routine_helper.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/data/game_titles.h"
#include "src/data/profile_info.h"
#include "src/data/screen_extensions.h"
#include "src/fx/audio/screenplays_switcher.h"
#include "src/gui/pages/message_box.h"
#include "src/startup/asset_bundle_manager.h"
#include "src/startup/hangar_entry.h"
#include "src/startup/kroval_splash_screen.h"
#include "src/startup/loading.h"
#include "src/startup/loading_gui_cameras.h"
#include "tests/data/support/event_log.h"
#include "tests/startup/bundle_tree.h"
#include "tests/testing/engine_fixture.h"
#include "tests/testing/locale_scope.h"

namespace {

// A Linux device that reports German as its locale and inherits the rest, so the test using it
// does not depend on the machine's language settings.
class GermanDevice : public engine::LinuxDevice {
public:
    std::optional<LocaleParts> DefaultLocale() override { return LocaleParts{"de", "DE"}; }
};

class LoadingSceneTest : public kr_test::EngineTest {
protected:
    // Scenes are read from the content folder of the source tree unless a test points the
    // streaming path elsewhere.
    LoadingSceneTest() { engine::Application::SetStreamingAssetsPath(std::filesystem::path(KR_SOURCE_DIR) / "content"); }
    // The device is process-wide, so one installed by a test has to be taken out again before the
    // next test.
    ~LoadingSceneTest() override { engine::Device::Set(nullptr); }
};

TEST_F(LoadingSceneTest, TheGameDataOfTheSceneGivesCoreTheCultureAndThePlayersState) {
    // Installed before the scene loads, because the locale is taken from the device as the scene
    // opens.
    engine::Device::Set(std::make_unique<GermanDevice>());
    engine::SceneManager::LoadScene("LoadingScene");
    ASSERT_NE(GameData::instance(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Log, "Loaded locale de-DE"));
    EXPECT_EQ(MiscTools::GetCultureSpecificFormatOfNumber(1234567), "1.234.567");
    // Parsing and formatting for data stay invariant.
    EXPECT_EQ(engine::Culture::Current().Name(), "");

    engine::GameObject* vipOnly = engine::GameObject::Create("VipOnly");
    engine::GameObject* sandboxOnly = engine::GameObject::Create("SandboxOnly");
    const std::vector<engine::GameObject*> vip{vipOnly};
    const std::vector<engine::GameObject*> sandbox{sandboxOnly};
    // The two states are set opposite to each other, so a check that read the wrong one would fail
    // in both passes. The objects are passed in the first list, the one shown while its state
    // holds.
    for (const bool state : {true, false}) {
        ProfileInfo::SetIsPlayerVIP(state);
        GameData::isFreeSandboxRespawn = !state;
        MiscTools::CheckBtnVipState(vip, {});
        MiscTools::CheckNewbieSandBoxState(sandbox, {});
        EXPECT_EQ(vipOnly->activeSelf(), state);
        EXPECT_EQ(sandboxOnly->activeSelf(), !state);
    }
}

// The program-wide routine runner comes with the first scene and outlives it; a second pass through
// the scene keeps the first runner.
TEST_F(LoadingSceneTest, TheRoutineRunnerComesWithTheSceneOnceAndOutlivesIt) {
    engine::SceneManager::LoadScene("LoadingScene");
    RoutineHelper* runner = RoutineHelper::instance();
    ASSERT_NE(runner, nullptr);
    // Being a survivor is what carries the runner over the second load, where it must remain the
    // instance.
    EXPECT_TRUE(engine::SceneManager::IsSurvivor(*runner->gameObject()));
    engine::SceneManager::LoadScene("LoadingScene");
    Frames(1);
    EXPECT_EQ(RoutineHelper::instance(), runner);
}

// While the loading scene is open its controller's cameras are the scene's, for core's screen
// helpers too.
TEST_F(LoadingSceneTest, TheLoadingScenesCamerasAreTheOpenScenesUntilItCloses) {
    // The link lives on this test's stack while its registration is process-wide, so it is taken
    // out again at the end of the test.
    LoadingGuiCamerasLink link;
    UpwardLink<LoadingGuiCameras>::Install(&link);
    engine::SceneManager::LoadScene("LoadingScene");
    ASSERT_NE(Loading::Instance(), nullptr);
    render::Camera* gui = Loading::Instance()->GuiCamera();
    ASSERT_NE(gui, nullptr);
    EXPECT_EQ(gui->gameObject(), Loading::Instance()->gameObject());
    EXPECT_EQ(GameData::CurSceneGuiCamera(), gui);
    EXPECT_EQ(GameStateLookup::CurSceneGuiCamera(), gui);
    EXPECT_EQ(GameData::CurSceneSpriteGuiCamera(), Loading::Instance()->SpriteGuiCamera());
    EXPECT_NE(GameData::CurSceneSpriteGuiCamera(), nullptr);

    // A scene with no objects has no controller, so once it is open the cameras must read as null
    // and not point into the closed scene.
    kr_test::WriteTextFile(dataDir.Path(), "scenes/Empty.json", R"({ "objects": [] })");
    engine::Application::SetStreamingAssetsPath(dataDir.Path().string());
    engine::SceneManager::LoadScene("Empty");
    EXPECT_EQ(GameData::CurSceneGuiCamera(), nullptr);
    EXPECT_EQ(GameData::CurSceneSpriteGuiCamera(), nullptr);
    UpwardLink<LoadingGuiCameras>::Install(nullptr);
}

// The scene's screen watcher brings a screen wider than 16:9 back to it, and announces the
// resolution once for the change and once for its own fix.
TEST_F(LoadingSceneTest, TheScreenWatcherBringsAWideScreenBackTo16By9) {
    engine::SceneManager::LoadScene("LoadingScene");
    ASSERT_NE(engine::FindObjectOfType<ScreenExtensions>(), nullptr);
    // One frame first, so that announcements made while the scene starts are over before the event
    // log begins.
    Frames(1);
    kr_test::EventLog events{EventId::ResolutionChanged};
    // 2340 by 1080 is 19.5:9; at the same height 16:9 gives 1080 * 16 / 9 = 1920.
    engine::Screen::SetResolution(2340, 1080, true);
    Frames(12);
    EXPECT_EQ(engine::Screen::width(), 1920);
    EXPECT_EQ(engine::Screen::height(), 1080);
    EXPECT_EQ(events.entries, (std::vector<std::string>{"ResolutionChanged: null", "ResolutionChanged: null"}));
}

// No test device is installed here. The log then names Error as the locale, and digits are grouped
// with commas as in en-US.
TEST_F(LoadingSceneTest, AnUnknownLocaleFallsBackToEnUs) {
    engine::SceneManager::LoadScene("LoadingScene");
    ASSERT_NE(GameData::instance(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Log, "Loaded locale Error"));
    EXPECT_EQ(MiscTools::GetCultureSpecificFormatOfNumber(1234567), "1,234,567");
}

TEST_F(LoadingSceneTest, WithoutAnOverlayTheMessageBoxStandsAlone) {
    const std::filesystem::path resources = std::filesystem::path(KR_SOURCE_DIR) / "content" / "resources";
    const std::string box = "Ugrastan/GUIPrefabs/Common/MessageBoxUG.template.json";
    // Only the message box template is copied, so there is no overlay template to load. The
    // folders come first because copy_file does not make them.
    std::filesystem::create_directories((dataDir / box).parent_path());
    std::filesystem::copy_file(resources / box, dataDir / box);
    engine::Resources::SetRoot(dataDir.Path());
    engine::SceneManager::LoadScene("LoadingScene");
    Frames(1);
    EXPECT_EQ(KrovalSplashScreen::Instance(), nullptr);
    EXPECT_NE(MessageBox::Instance(), nullptr);
    EXPECT_FALSE(log.ContainsPart(engine::LogLevel::Error, "MessageBox not found"));
}

// The scene asked for stays the next pass's target until it has opened, so a load that failed is
// asked for again instead of the hangar.
TEST_F(LoadingSceneTest, TheSceneAskedForIsKeptUntilItOpens) {
    // A loading scene with no objects has no controller to open the target, which leaves the
    // request pending as after a failed load.
    kr_test::WriteTextFile(dataDir.Path(), "scenes/LoadingScene.json", R"({ "objects": [] })");
    kr_test::WriteTextFile(dataDir.Path(), "scenes/scnb_map.json", R"({ "objects": [] })");
    engine::Application::SetStreamingAssetsPath(dataDir.Path().string());
    Loading::LoadScene("scnb_map");
    Frames(2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "LoadingScene");
    EXPECT_EQ(Loading::SceneToLoad(), "scnb_map");
    // A second pass through the loading scene names no target and must not drop the one still
    // waiting.
    Loading::GotoLoadingScene();
    Frames(2);
    EXPECT_EQ(Loading::SceneToLoad(), "scnb_map");
    // Opening the target clears the request and records that scene as the previous one.
    engine::SceneManager::LoadScene("scnb_map");
    EXPECT_EQ(Loading::SceneToLoad(), std::nullopt);
    EXPECT_EQ(Loading::PreviousScene(), "scnb_map");
}

TEST(LoadingDownloadQuestionTest, TextFollowsTheSystemLanguage) {
    const kr_test::LocaleScope keepLocale;
    struct Case {
        const char* locale;
        const char* text;
    };
    // The size is passed as finished text and placed in the sentence unchanged. Polish has no text
    // of its own and gets the English one.
    for (const Case c : {Case{"ru_RU", "Для запуска игры необходимо скачать дополнительно 12.5 МБ"},
                         Case{"ko_KR", "게임을 시작하려면 추가로 12.5Mb를 다운로드해야 합니다"},
                         Case{"zh_CN", "要下载游戏，您需要额外下载 12.5 Mb"},
                         Case{"pl_PL", "To start the game you need to download additional 12.5 Mb"}}) {
        engine::Locale::Set(c.locale);
        EXPECT_EQ(Loading::GetCurrentLanguageText("12.5"), c.text) << c.locale;
    }
}

TEST_F(LoadingSceneTest, DownloadAnswerYesAgreesAndAnyOtherQuits) {
    engine::SceneManager::LoadScene("LoadingScene");
    ASSERT_NE(Loading::Instance(), nullptr);
    // Yes is tried first because a quit request, once made, would hide whether this answer had
    // caused it.
    Loading::ShowDownloadSplashMessageBox(MessageBox::Answer::Yes);
    EXPECT_TRUE(Loading::Instance()->isUserAgreeToDownload);
    EXPECT_FALSE(engine::Application::IsQuitRequested());
    Loading::ShowDownloadSplashMessageBox(MessageBox::Answer::No);
    EXPECT_TRUE(engine::Application::IsQuitRequested());
}

// Past the first hangar entry, as when a battle is asked for.
class ReturningPlayer : public HangarEntry {
public:
    bool FirstEnter() const override { return false; }
};

// In Vyndral a battle's load opens the title's loading scene, which shows its first screenplay with
// its sound track; only a VIP player has the carrier's screenplay after it. Bound for the hangar,
// the scene shows the splash and no screenplay or track stays.
TEST_F(LoadingSceneTest, TheVyndralLoadingSceneShowsItsScreenplaysWithTheirSoundTracksBeforeABattle) {
    GameTitles::SetCurrentGame(Game::Vyndral);
    // Installed by address, so the object must stay alive until the link is cleared at the end of
    // the test.
    ReturningPlayer returning;
    UpwardLink<HangarEntry>::Install(&returning);
    // Gives the name of the clip now playing, or empty text when the audio object, its source or
    // its clip is missing or the source is not playing.
    const auto track = [] {
        engine::GameObject* audioObject = engine::GameObject::Find("ScreenplaysAudioGO");
        const auto* sound = audioObject != nullptr ? audioObject->GetComponent<audio::AudioSource>() : nullptr;
        return sound != nullptr && sound->isPlaying() && sound->clip() != nullptr ? sound->clip()->name() : "";
    };
    for (const bool vip : {true, false}) {
        // Set before the load, so that the scene opens with the right number of screenplays: two
        // for a VIP player, one otherwise.
        ProfileInfo::SetIsPlayerVIP(vip);
        Loading::LoadScene("scnb_vy_vulcan");
        Frames(2);
        ASSERT_EQ(engine::SceneManager::GetActiveScene().name(), Loading::kLoadingSceneVY);
        ASSERT_NE(ScreenplaysSwitcher::Instance(), nullptr);
        EXPECT_EQ(ScreenplaysSwitcher::CountSp(), vip ? 2 : 1);
        EXPECT_GT(ScreenplaysSwitcher::Delay(), 0);
        EXPECT_TRUE(engine::GameObject::Find("Screenplay_Runway") != nullptr);
        // The second screenplay has no object until the switch below, and then for a VIP player
        // only.
        EXPECT_EQ(engine::GameObject::Find("Screenplay_Carrier"), nullptr);
        EXPECT_EQ(track(), "wind_arizona");
        ScreenplaysSwitcher::SwitchScreenplay();
        EXPECT_EQ(engine::GameObject::Find("Screenplay_Carrier") != nullptr, vip);
        // Clears this pass's screenplays, so that the next pass does not find their objects left
        // over.
        ScreenplaysSwitcher::ScreenplaysOff();
        Frames(1);
    }
    // The same route with the hangar as its target: neither the screenplay's object nor a playing
    // track may be left.
    Loading::LoadScene(GameData::HangarSceneName());
    Frames(2);
    EXPECT_EQ(engine::GameObject::Find("Screenplay_Runway"), nullptr);
    EXPECT_EQ(track(), "");
    UpwardLink<HangarEntry>::Install(nullptr);
}

// Each source a build may choose gives the bundle manager its base address, platform folder last.
TEST_F(LoadingSceneTest, EachContentSourceGivesItsBaseAddress) {
    Loading::contentHost = "https://cdn.test:8443";
    Loading::developmentContentHost = "http://dev.test:8080";
    engine::Application::SetStreamingAssetsPath("/opt/ugrastan/content");
    // Takes the title and version by itself and joins them, after the content host and an assets
    // folder, with the platform and a closing slash.
    Loading::InitializeSourceURL();
    EXPECT_EQ(AssetBundleManager::BaseDownloadingURL(), "https://cdn.test:8443/assets/ugrastan/1.0.0/Linux/");
    // Uses the development host, puts a files folder in front of assets, and takes the title and
    // version from its arguments.
    Loading::SetUrlForDevelopmentBuild("vyndral", "2.3.4");
    EXPECT_EQ(AssetBundleManager::BaseDownloadingURL(), "http://dev.test:8080/files/assets/vyndral/2.3.4/Linux/");
    // Gives a file address under the streaming assets path; the title and version passed in do not
    // appear in it, and no slash ends it.
    Loading::SetUrlForEditor("vyndral", "2.3.4");
    EXPECT_EQ(AssetBundleManager::BaseDownloadingURL(), "file:///opt/ugrastan/content/AssetBundles/Linux");
}

}  // namespace
