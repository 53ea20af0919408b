#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/application.h"
#include "platform/engine/game_object.h"
#include "platform/engine/resources.h"
#include "platform/engine/screen.h"
#include "platform/engine/system_info.h"
#include "platform/ui/ui_camera.h"
#include "src/core/dispatcher.h"
#include "src/data/game_data.h"
#include "src/data/quality_manager.h"
#include "tests/testing/engine_fixture.h"

namespace {

using engine::LogLevel;

struct AtlasCase {
    int width;
    int memory;
    const char* platform;
};

// Each case runs in a process of its own, since the choice is made once per process.
class AtlasChoiceTest : public kr_test::EngineTest, public ::testing::WithParamInterface<AtlasCase> {};

TEST_P(AtlasChoiceTest, NarrowScreensAndSmallMemoryGetTheSmallAtlas) {
    engine::Screen::SetResolution(GetParam().width, 720, true);
    engine::DeviceInfo device = engine::SystemInfo::Current();
    device.systemMemorySize = GetParam().memory;
    engine::SystemInfo::Set(device);
    engine::GameObject::Create("GameData")->AddComponent<GameData>();
    EXPECT_EQ(ui::UICamera::CurrentPlatform(), GetParam().platform);
    engine::Screen::SetResolution(800, 600, true);
    GameData::SetGuiAtlasAccordingRamAndRes();
    EXPECT_EQ(ui::UICamera::CurrentPlatform(), GetParam().platform) << "chosen once per process";
}

INSTANTIATE_TEST_SUITE_P(Bounds, AtlasChoiceTest,
                         ::testing::Values(AtlasCase{1280, 700, "2x"}, AtlasCase{1279, 700, "1x"},
                                           AtlasCase{1280, 699, "1x"}, AtlasCase{1920, 4096, "2x"}));

class GameDataCreationTest : public kr_test::EngineTest {};

TEST_F(GameDataCreationTest, InitFindsOrMakesOneQualityManagerAndNamesTheTitle) {
    engine::GameObject* scene = engine::GameObject::Create("QualityManager");
    QualityManager* sceneManager = scene->AddComponent<QualityManager>();
    engine::GameObject::Create("GameData")->AddComponent<GameData>();
    EXPECT_TRUE(GameData::inited());
    EXPECT_EQ(QualityManager::instance(), sceneManager);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "<color=yellow>Game = Ugrastan</color>"));
    GameData::Init();
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST_F(GameDataCreationTest, TheContentTemplateGivesTheQualityManager) {
    engine::Application::SetStreamingAssetsPath(KR_SOURCE_DIR "/content");
    GameData::Init();
    ASSERT_NE(QualityManager::instance(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(GameDataCreationTest, InitWithoutASceneManagerMakesOne) {
    GameData::Init();
    ASSERT_NE(QualityManager::instance(), nullptr);
    EXPECT_EQ(QualityManager::instance()->gameObject()->name(), "QualityManager");
}

TEST_F(GameDataCreationTest, ForcedGuidOnlyFromTheLiveComponentAndWhenSet) {
    EXPECT_EQ(GameData::GetForcedGUID(), std::nullopt);
    GameData* data = engine::GameObject::Create("GameData")->AddComponent<GameData>();
    EXPECT_EQ(GameData::GetForcedGUID(), std::nullopt);
    data->forcedGUID = "guid-1";
    EXPECT_EQ(GameData::GetForcedGUID(), "guid-1");
}

TEST_F(GameDataCreationTest, TheFirstHangarMakesThePushNotificationObjectOnce) {
    engine::Resources::SetRoot(dataDir.Path());
    std::filesystem::create_directories(dataDir / "Common");
    std::ofstream(dataDir / "Common" / "PushNotifications.template.json")
        << R"({ "objects": [ { "name": "Push" } ] })";
    engine::GameObject::Create("Dispatcher")->AddComponent<Dispatcher>();
    engine::GameObject::Create("GameData")->AddComponent<GameData>();
    Frames(1);
    Dispatcher::SendLocalEvent(EventId::AfterHangarInit);
    engine::GameObject* made = GameData::instance()->pushNotifications.Get();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->name(), "PushNotifications");
    Dispatcher::SendLocalEvent(EventId::AfterHangarInit);
    EXPECT_EQ(GameData::instance()->pushNotifications.Get(), made);
}

}  // namespace
