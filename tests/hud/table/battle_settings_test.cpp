/*
 * Checks how the battle settings window takes its stored values and how its static calls behave
 * with and without a window. Each test writes preferences first and then wakes a window, because
 * the values are read at that point; a changed preference therefore needs a new window. The same
 * values are also read through VehicleHudLink, which has none to give while no window exists.
 * Visibility is followed through the event that the window's SetActive raises.
 */
#include "src/hud/table/battle_settings.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/prefs.h"
#include "src/hud/shell/battle_gui.h"
#include "src/hud/vehicle_hud_link.h"
#include "tests/hud/bool_event_recorder.h"
#include "tests/testing/engine_fixture.h"

namespace {

class BattleSettingsTest : public kr_test::EngineTest {
protected:
    // The object is switched off while the component is added, so the window wakes on the last
    // SetActive with its wrapper already assigned.
    BattleSettings* MakeWindow() {
        auto* object = engine::GameObject::Create("BattleSettings");
        auto* wrapper = engine::GameObject::Create("wrapper");
        wrapper->transform()->SetParent(object->transform(), false);
        object->SetActive(false);
        auto* settings = object->AddComponent<BattleSettings>();
        settings->wrapper = wrapper;
        object->SetActive(true);
        return settings;
    }

    // Opened on the test's own data directory, so a test starts without stored values unless it
    // writes some.
    engine::Prefs prefs{dataDir.Path()};
};

TEST_F(BattleSettingsTest, AFirstBattleHasTheDefaultTurretValuesAndStoredOnesAreRead) {
    BattleSettings* fresh = MakeWindow();
    EXPECT_FLOAT_EQ(fresh->TurretRotationSensitivity(), 0.5f);
    EXPECT_EQ(fresh->TurretControlType(), TypeJoystick::floatingX);
    // The first window has to go before the second is made, which then reads the values stored
    // below.
    engine::Object::DestroyImmediate(fresh->gameObject());

    prefs.SetFloat("TurretRotationSensitivity", 0.8f);
    prefs.SetInt("TurretControlType", 1);
    BattleSettings* stored = MakeWindow();
    EXPECT_FLOAT_EQ(stored->TurretRotationSensitivity(), 0.8f);
    EXPECT_EQ(stored->TurretControlType(), TypeJoystick::speed);
    EXPECT_EQ(VehicleHudLink().TurretRotationSensitivity(), 0.8f) << "the vehicles read the window's value";
}

TEST_F(BattleSettingsTest, AStoredControlTypeOutsideTheModesReadsFloatingXWithOneLogLine) {
    // One value lies below the modes and one above them, so both ends of the range check are
    // covered.
    for (const int stored : {-1, 4}) {
        prefs.SetInt("TurretControlType", stored);
        // Only the window's own lines: the voice toggle's bundle lookup may log what an earlier
        // test's bundles lacked.
        const auto typeLines = [this] {
            int lines = 0;
            for (const auto& entry : log.Entries()) {
                lines += entry.level == engine::LogLevel::Error && entry.text.find("TurretControlType") != std::string::npos;
            }
            return lines;
        };
        // The log carries over from one pass to the next, so the check compares against the count
        // before this window: the second pass already starts with the line of the first.
        const int before = typeLines();
        BattleSettings* settings = MakeWindow();
        EXPECT_EQ(settings->TurretControlType(), TypeJoystick::floatingX) << stored;
        EXPECT_EQ(typeLines(), before + 1) << stored;
        engine::Object::DestroyImmediate(settings->gameObject());
    }
}

TEST_F(BattleSettingsTest, SetActiveSwitchesTheWrapperAndAnnouncesEveryCall) {
    kr_test::BoolEventRecorder visibility(EventId::OnBattleSettingsChangeVisibility);
    BattleSettings::SetActive(true);
    EXPECT_TRUE(visibility.values.empty()) << "nothing without a window";
    EXPECT_FALSE(BattleSettings::OnScreen());
    EXPECT_EQ(VehicleHudLink().TurretRotationSensitivity(), std::nullopt);

    BattleSettings* settings = MakeWindow();
    EXPECT_FALSE(BattleSettings::OnScreen()) << "the window starts closed";
    BattleSettings::SetActive(true);
    EXPECT_TRUE(BattleSettings::OnScreen());
    EXPECT_TRUE(BattleGUI::IsWindowOnScreen());
    BattleSettings::SetActive(false);
    // Closing a closed window changes nothing on screen but is announced again, which gives the
    // second false in the recorded list.
    BattleSettings::SetActive(false);
    EXPECT_FALSE(BattleSettings::OnScreen());
    EXPECT_EQ(visibility.values, (std::vector<bool>{true, false, false}));

    engine::Object::DestroyImmediate(settings->gameObject());
    // Destroying the window also clears the static instance, so later calls meet the same state as
    // at the start of this test.
    EXPECT_EQ(BattleSettings::Instance(), nullptr);
}

}  // namespace
