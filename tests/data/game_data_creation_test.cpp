/*
 * Covers what GameData sets up when it is created and what it looks up in the open scene. The
 * atlas size is chosen once per process and is therefore tested in child processes; the other
 * tests run in the usual engine fixture. They check that one quality manager is found or made,
 * that the forced GUID needs a live component, and that the push notification object is made once.
 * The last test fakes three scene controllers to check whose cameras are used.
 */
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/application.h"
#include "platform/engine/game_object.h"
#include "platform/engine/resources.h"
#include "platform/engine/screen.h"
#include "platform/engine/system_info.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_camera.h"
#include "src/core/dispatcher.h"
#include "src/core/game_state_lookup.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/data/gui_camera_source.h"
#include "src/data/quality_manager.h"
#include "tests/testing/engine_fixture.h"

namespace {

using engine::LogLevel;

// Screen width and system memory go in; platform is the atlas name expected to come out.
struct AtlasCase {
    int width;
    int memory;
    const char* platform;
};

class AtlasChoiceTest : public kr_test::EngineTest, public ::testing::WithParamInterface<AtlasCase> {};

// The choice is made once per process, so each case makes it in a fresh process of its own (a
// death-test child that runs this test alone) and says what it saw on its way out.
TEST_P(AtlasChoiceTest, NarrowScreensAndSmallMemoryGetTheSmallAtlas) {
    // This style starts the binary again for the child. The fast style would fork, and the child
    // would inherit a choice already made in the parent.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child reports on stderr because that is the text EXPECT_EXIT matches, and it flushes
    // first because _Exit need not write out buffers. After the choice the screen shrinks to 800
    // by 600 and the choice is asked for again; the same name has to appear twice, so a 2x stays a
    // 2x.
    EXPECT_EXIT(
        {
            engine::Screen::SetResolution(GetParam().width, 720, true);
            engine::DeviceInfo device = engine::SystemInfo::Current();
            device.systemMemorySize = GetParam().memory;
            engine::SystemInfo::Set(device);
            engine::GameObject::Create("GameData")->AddComponent<GameData>();
            const std::string chosen = ui::UICamera::CurrentPlatform();
            engine::Screen::SetResolution(800, 600, true);
            GameData::SetGuiAtlasAccordingRamAndRes();
            std::fprintf(stderr, "chosen %s, then %s\n", chosen.c_str(), std::string(ui::UICamera::CurrentPlatform()).c_str());
            std::fflush(stderr);
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), std::string("chosen ") + GetParam().platform + ", then " + GetParam().platform + "\n");
}

// Both bounds are inclusive: 1280 wide with 700 of memory still gets 2x, while one less in either
// gives 1x.
INSTANTIATE_TEST_SUITE_P(Bounds, AtlasChoiceTest,
                         ::testing::Values(AtlasCase{1280, 700, "2x"}, AtlasCase{1279, 700, "1x"},
                                           AtlasCase{1280, 699, "1x"}, AtlasCase{1920, 4096, "2x"}));

class GameDataCreationTest : public kr_test::EngineTest {};

TEST_F(GameDataCreationTest, InitFindsOrMakesOneQualityManagerAndNamesTheTitle) {
    // The scene's manager exists before GameData does, so it has to be taken over and not joined
    // by a second one.
    engine::GameObject* scene = engine::GameObject::Create("QualityManager");
    QualityManager* sceneManager = scene->AddComponent<QualityManager>();
    engine::GameObject::Create("GameData")->AddComponent<GameData>();
    EXPECT_TRUE(GameData::inited());
    EXPECT_EQ(QualityManager::instance(), sceneManager);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "<color=yellow>Game = Ugrastan</color>"));
    // A repeated Init does nothing more: the title line remains the single warning.
    GameData::Init();
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST_F(GameDataCreationTest, TheContentTemplateGivesTheQualityManager) {
    // Points at the content folder of the source tree, so the real files are read; a count of no
    // errors shows that they load.
    engine::Application::SetStreamingAssetsPath(KR_SOURCE_DIR "/content");
    GameData::Init();
    ASSERT_NE(QualityManager::instance(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(GameDataCreationTest, InitWithoutASceneManagerMakesOne) {
    // Neither a scene object nor a content path is set here, and a manager still has to come out,
    // on an object of the expected name.
    GameData::Init();
    ASSERT_NE(QualityManager::instance(), nullptr);
    EXPECT_EQ(QualityManager::instance()->gameObject()->name(), "QualityManager");
}

TEST_F(GameDataCreationTest, ForcedGuidOnlyFromTheLiveComponentAndWhenSet) {
    // Nothing is returned without a component, nor with one whose field is still empty.
    EXPECT_EQ(GameData::GetForcedGUID(), std::nullopt);
    GameData* data = engine::GameObject::Create("GameData")->AddComponent<GameData>();
    EXPECT_EQ(GameData::GetForcedGUID(), std::nullopt);
    data->forcedGUID = "guid-1";
    EXPECT_EQ(GameData::GetForcedGUID(), "guid-1");
}

TEST_F(GameDataCreationTest, TheFirstHangarMakesThePushNotificationObjectOnce) {
    engine::Resources::SetRoot(dataDir.Path());
    std::filesystem::create_directories(dataDir / "Common");
    // The temporary stream closes at the end of the statement, so the file is complete before
    // anything loads it. Its object is called Push, while the object made from it has to carry the
    // name PushNotifications.
    std::ofstream(dataDir / "Common" / "PushNotifications.template.json")
        << R"({ "objects": [ { "name": "Push" } ] })";
    engine::GameObject::Create("Dispatcher")->AddComponent<Dispatcher>();
    engine::GameObject::Create("GameData")->AddComponent<GameData>();
    Frames(1);
    Dispatcher::SendLocalEvent(EventId::AfterHangarInit);
    engine::GameObject* made = GameData::instance()->pushNotifications.Get();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->name(), "PushNotifications");
    // A second visit to the hangar has to find the first object and keep it.
    Dispatcher::SendLocalEvent(EventId::AfterHangarInit);
    EXPECT_EQ(GameData::instance()->pushNotifications.Get(), made);
}

// One scene controller's cameras, as its layer reports them.
template <class Kind>
class FakeCameras : public Kind {
public:
    // Makes real camera components and then installs itself as the link's target for its kind.
    explicit FakeCameras(const char* name) {
        engine::GameObject* object = engine::GameObject::Create(name);
        gui = object->AddComponent<render::Camera>();
        sprite = object->AddComponent<ui::UICamera>();
        UpwardLink<Kind>::Install(this);
    }
    // Clears the link, which would otherwise point at a destroyed fake in the next test.
    ~FakeCameras() override { UpwardLink<Kind>::Install(nullptr); }

    bool Exists() const override { return exists; }
    // Without hasGui just this camera is missing and the sprite camera stays, which lets the test
    // see that the two lookups fall back separately.
    render::Camera* GuiCamera() const override { return exists && hasGui ? gui : nullptr; }
    ui::UICamera* SpriteGuiCamera() const override { return exists ? sprite : nullptr; }

    // Starts as absent, so that a test can bring the controllers in one at a time, lowest rank
    // first.
    bool exists = false;
    bool hasGui = true;
    render::Camera* gui = nullptr;
    ui::UICamera* sprite = nullptr;
};

// The hangar's cameras before the battle interface's, those before the loading scene's; the loading
// scene's sprite camera only while it has its interface camera.
TEST_F(GameDataCreationTest, TheOpenScenesCamerasComeFromTheFirstControllerThatIsThere) {
    FakeCameras<HangarGuiCameras> hangar("Hangar");
    FakeCameras<BattleGuiCameras> battle("Battle");
    FakeCameras<LoadingGuiCameras> loading("Loading");
    // All three are installed but none exists yet; an installed link alone gives no camera.
    EXPECT_EQ(GameData::CurSceneGuiCamera(), nullptr);
    EXPECT_EQ(GameData::CurSceneSpriteGuiCamera(), nullptr);

    loading.exists = true;
    EXPECT_EQ(GameData::CurSceneGuiCamera(), loading.gui);
    EXPECT_EQ(GameData::CurSceneSpriteGuiCamera(), loading.sprite);
    loading.hasGui = false;
    EXPECT_EQ(GameData::CurSceneSpriteGuiCamera(), nullptr);
    loading.hasGui = true;

    battle.exists = true;
    EXPECT_EQ(GameData::CurSceneGuiCamera(), battle.gui);
    EXPECT_EQ(GameData::CurSceneSpriteGuiCamera(), battle.sprite);
    battle.hasGui = false;  // its sprite camera still wins, its missing interface camera does not
    EXPECT_EQ(GameData::CurSceneGuiCamera(), loading.gui);
    EXPECT_EQ(GameData::CurSceneSpriteGuiCamera(), battle.sprite);

    // The other two still exist, so this shows rank and not mere presence.
    hangar.exists = true;
    EXPECT_EQ(GameData::CurSceneGuiCamera(), hangar.gui);
    EXPECT_EQ(GameData::CurSceneSpriteGuiCamera(), hangar.sprite);
}

}  // namespace
