/*
 * Loads the bot settings template from packed bundles and checks which object then serves as the
 * shared instance. OpenBundles has to run before Load, which carries the loading task forward
 * frame by frame. The instance is global state: a settings component takes the place when it is
 * added and gives it up when its object is destroyed.
 */
#include "src/bots/bot_settings.h"

#include <typeinfo>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "src/bots/bot_settings_ug.h"
#include "tests/testing/engine_fixture.h"
#include "tests/vehicles/support/shell_bundle.h"

namespace kr_test {
namespace {

class BotSettingsTest : public EngineTest {
protected:
    // Packs the content's "vehicles" bundle (or none) and opens the bundles.
    void OpenBundles(bool withVehicles) {
        // Without the vehicles a bundle named "other" is packed instead, so the missing template
        // is met with bundles open.
        kr_test::OpenTitleBundles(dataDir, {withVehicles ? "vehicles" : "other"});
        Frames(1);
    }

    void Load() {
        const engine::Task<> loading = BotSettings::AssetLoading();
        // Twenty frames bound the wait, so a load that hangs fails the assertion instead of
        // blocking the run.
        for (int i = 0; i < 20 && !loading.isDone(); ++i) Frames(1);
        ASSERT_TRUE(loading.isDone());
    }
};

TEST_F(BotSettingsTest, TheTemplateLoadsAsThisTitlesSettings) {
    OpenBundles(true);
    Load();
    BotSettings* settings = BotSettings::Instance();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->gameObject()->name(), "BotSettings");
    BotSettingsUG* ug = BotSettings::GetInstanceOfType<BotSettingsUG>();
    // The typed lookup returns the shared instance itself, cast to the subclass, not a second
    // object.
    ASSERT_EQ(ug, settings);
    EXPECT_GT(ug->stuckAngle, 0.0f);
    EXPECT_FLOAT_EQ(ug->moveBackSpeeds.Min(), 0.5f);
    EXPECT_FLOAT_EQ(ug->timesToMoveBack.Max(), 2.5f);
    EXPECT_FLOAT_EQ(ug->xAxisControlMultiplier, 1.65f);
    EXPECT_FLOAT_EQ(ug->targetBotRevengeChance, 85.0f);

    // Immediate destruction lets the next line see the cleared instance without running a frame.
    engine::Object::DestroyImmediate(settings->gameObject());
    EXPECT_EQ(BotSettings::Instance(), nullptr);
}

TEST_F(BotSettingsTest, AMissingTemplateLogsAndKeepsTheSettingsInUse) {
    OpenBundles(false);
    BotSettings* inScene = engine::GameObject::Create("Scene settings")->AddComponent<BotSettings>();
    ASSERT_EQ(BotSettings::Instance(), inScene);
    Load();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "BotSettings wasn't loaded!"));
    EXPECT_EQ(BotSettings::Instance(), inScene);
}

TEST_F(BotSettingsTest, ASubclassOfPlainSettingsIsAFailedConversion) {
    // The lookup has two kinds of failure: null while no settings exist, and std::bad_cast once an
    // instance of the wrong type does.
    EXPECT_EQ(BotSettings::GetInstanceOfType<BotSettingsUG>(), nullptr);
    BotSettings* plain = engine::GameObject::Create("Plain")->AddComponent<BotSettings>();
    EXPECT_EQ(BotSettings::GetInstanceOfType<BotSettings>(), plain);
    EXPECT_THROW(BotSettings::GetInstanceOfType<BotSettingsUG>(), std::bad_cast);
    EXPECT_FLOAT_EQ(plain->clearWaypointSqrDistance, 1.0f);
    EXPECT_FLOAT_EQ(plain->bonusSeekingRadius, 20.0f);
}

}  // namespace
}  // namespace kr_test
