// The input settings: multiple-click counts by press times, and the tuning values with their
// defaults, stored on every change and by a reset.
#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/prefs.h"
#include "src/hud/input/input_settings_save_load.h"
#include "src/hud/input/input_wrapper.h"
#include "tests/testing/engine_fixture.h"

namespace {

using kr_test::EngineTest;

// Counts are kept per action name, and a check with GetButtonDown needs a real press; CountPress
// alone does not make a button down.
TEST_F(EngineTest, PressesCountOnWithinAQuarterSecondAndStartAgainLater) {
    auto* wrapper = engine::GameObject::Create("Input")->AddComponent<InputWrapper>();
    EXPECT_EQ(InputWrapper::Instance(), wrapper);
    struct Press {
        float time;
        std::int32_t count;
    };
    // The gap is measured from the previous press, not from the first: 1.4 lies 0.4 after 1.0 but
    // only 0.2 after 1.2, so it still counts 3. The gap of 0.3 before 1.7 starts again at 1, while
    // exactly 0.25 before 1.95 still counts on.
    for (const Press p : {Press{1.0f, 1}, {1.2f, 2}, {1.4f, 3}, {1.7f, 1}, {1.95f, 2}, {2.5f, 1}}) {
        EXPECT_EQ(wrapper->CountPress("Launch IRCM", p.time), p.count) << p.time;
    }
    // Only 0.1 after the last press of the other action, so a counter shared between actions would
    // give 2 here.
    EXPECT_EQ(wrapper->CountPress("Fire Primary", 2.6f), 1) << "each action counts alone";
    EXPECT_FALSE(InputWrapper::GetButtonDown("Launch IRCM", 1)) << "not pressed: nothing counted";
}

TEST_F(EngineTest, TheTuningValuesStartAtTheirDefaultsAndAreStoredOnChange) {
    engine::Prefs prefs(dataDir.Path());
    auto* settings = engine::GameObject::Create("Settings")->AddComponent<InputSettingsSaveLoad>();
    EXPECT_EQ(settings->TurretTypeIndex(), 0);
    EXPECT_FLOAT_EQ(settings->TurretSensibility(), 0.5f);
    EXPECT_FLOAT_EQ(settings->DeadZoneX(), 0.07f);
    EXPECT_FLOAT_EQ(settings->DeadZoneY(), 0.3f);
    EXPECT_FLOAT_EQ(settings->SensetivityX(), 0.5f);
    EXPECT_FLOAT_EQ(settings->SensetivityY(), 0.5f);
    EXPECT_FALSE(prefs.HasKey("MoveJDeadZoneX")) << "reading stores nothing";

    settings->SetTurretTypeIndex(2);
    settings->SetDeadZoneX(0.2f);
    EXPECT_EQ(prefs.GetInt("TurretControlType"), 2);
    EXPECT_FLOAT_EQ(prefs.GetFloat("MoveJDeadZoneX"), 0.2f);
    // A new component starts from the stored value, so 2 instead of the default 0 shows that the
    // setter's write is read back.
    auto* again = engine::GameObject::Create("Again")->AddComponent<InputSettingsSaveLoad>();
    EXPECT_EQ(again->TurretTypeIndex(), 2);

    settings->ResetToDefault();
    for (const auto& [key, value] : {std::pair{"TurretSensibility", 0.5f}, {"MoveJDeadZoneX", 0.07f},
                                     {"MoveJDeadZoneY", 0.3f}, {"MoveJXSensibility", 0.5f}, {"MoveJYSensibility", 0.5f}}) {
        // The fallback of -1 is no default, so a key that the reset removed or skipped fails here,
        // including keys that no setter has touched.
        EXPECT_FLOAT_EQ(prefs.GetFloat(key, -1.0f), value) << key;
    }
    EXPECT_EQ(prefs.GetInt("TurretControlType", -1), 0);
    EXPECT_FLOAT_EQ(settings->DeadZoneX(), 0.07f);
}

}  // namespace
