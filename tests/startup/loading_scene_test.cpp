// The loading scene as the client opens it first: the game data it holds prepares the process.
#include <filesystem>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/application.h"
#include "platform/engine/culture.h"
#include "platform/engine/device.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "src/core/misc_tools.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "tests/testing/engine_fixture.h"

namespace {

class GermanDevice : public engine::LinuxDevice {
public:
    std::optional<LocaleParts> DefaultLocale() override { return LocaleParts{"de", "DE"}; }
};

class LoadingSceneTest : public kr_test::EngineTest {
protected:
    LoadingSceneTest() { engine::Application::SetStreamingAssetsPath(std::filesystem::path(KR_SOURCE_DIR) / "content"); }
    ~LoadingSceneTest() override { engine::Device::Set(nullptr); }
};

TEST_F(LoadingSceneTest, TheGameDataOfTheSceneGivesCoreTheCultureAndThePlayersState) {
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
    for (const bool state : {true, false}) {
        ProfileInfo::SetIsPlayerVIP(state);
        GameData::isFreeSandboxRespawn = !state;
        MiscTools::CheckBtnVipState(vip, {});
        MiscTools::CheckNewbieSandBoxState(sandbox, {});
        EXPECT_EQ(vipOnly->activeSelf(), state);
        EXPECT_EQ(sandboxOnly->activeSelf(), !state);
    }
}

TEST_F(LoadingSceneTest, AnUnknownLocaleFallsBackToEnUs) {
    engine::SceneManager::LoadScene("LoadingScene");
    ASSERT_NE(GameData::instance(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Log, "Loaded locale Error"));
    EXPECT_EQ(MiscTools::GetCultureSpecificFormatOfNumber(1234567), "1,234,567");
}

}  // namespace
