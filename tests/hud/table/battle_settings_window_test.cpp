// The battle settings window in a battle of the test room: the first battle's values, the volume
// bars and the camera slider acting at once (the slider on the own vehicle's camera anchor),
// storing on close and damaged stored values.
#include "src/hud/table/battle_settings.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/prefs.h"
#include "platform/ui/scrollbar.h"
#include "src/battle/battle_controller.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/data/settings.h"
#include "tests/hud/hud_tree.h"
#include "tests/vehicles/support/vehicle_fixture.h"

namespace {

// Lets a test supply the turret transform directly, so the camera anchor can hang under a turret
// without a full vehicle model.
class SettingsTurretVehicle : public kr_test::TestVehicle {
public:
    engine::Transform* Turret() const override { return turret; }
    engine::Transform* turret = nullptr;
};

class BattleSettingsWindowTest : public kr_test::VehicleTest {
protected:
    // The scroll bars and the wrapper are assigned while the object is off. The window wakes on
    // the last SetActive and finds them all in place to set their starting values.
    BattleSettings* MakeWindow() {
        engine::GameObject* object = engine::GameObject::Create("BattleSettings");
        object->SetActive(false);
        settings = object->AddComponent<BattleSettings>();
        settings->wrapper = kr_test::At(object, "Wrapper");
        settings->soundVolumeScrollbar = kr_test::At(object, "Wrapper/Sound")->AddComponent<ui::Scrollbar>();
        settings->musicVolumeScrollbar = kr_test::At(object, "Wrapper/Music")->AddComponent<ui::Scrollbar>();
        settings->camToTankDistanceScrollbar = kr_test::At(object, "Wrapper/Camera")->AddComponent<ui::Scrollbar>();
        object->SetActive(true);
        return settings;
    }
    // The own vehicle: its camera anchor 6 behind the turret, the far end point above the turret.
    void MakeOwnVehicle() {
        engine::GameObject* object = engine::GameObject::Create("Mine");
        auto* vehicle = object->AddComponent<SettingsTurretVehicle>();
        vehicle->turret = kr_test::At(object, "Turret")->transform();
        engine::Transform* anchor = kr_test::At(object, "Turret/ForCamera")->transform();
        // Anchor and end point share x and y and differ by 6 along z, the translation axis set
        // below, so the slider's effect can be read from z alone.
        anchor->SetLocalPosition({0.0f, 2.0f, -6.0f});
        engine::Transform* end = kr_test::At(object, "Turret/End")->transform();
        end->SetLocalPosition({0.0f, 2.0f, 0.0f});
        vehicle->SetCameraEndPoint(end);
        vehicle->CameraTranslationAxis = {0.0f, 0.0f, 1.0f};
        SetUpPlayerVehicle(*vehicle, 1);
        battle->myVehicle = vehicle;
        mine = vehicle;
        // Sent last, once the battle knows the vehicle and its anchor and end point are set, so
        // that whoever handles the event finds a complete vehicle.
        Dispatcher::SendLocalEvent(EventId::MainTankAppeared);
    }

    // The first battle's values: music 0.2, sound 0.5, sensitivity 0.5, camera 1, control type 0.
    void ExpectDefaults() const {
        EXPECT_FLOAT_EQ(settings->MusicVolume(), 0.2f);
        EXPECT_FLOAT_EQ(settings->SoundVolume(), 0.5f);
        EXPECT_FLOAT_EQ(settings->TurretRotationSensitivity(), 0.5f);
        EXPECT_FLOAT_EQ(settings->CamToTankScrollValue(), 1.0f);
        EXPECT_EQ(settings->TurretControlType(), TypeJoystick::floatingX);
    }

    // Tests that need stored values write them here before MakeWindow, since a window reads them
    // when it wakes.
    engine::Prefs prefs{dataDir.Path()};
    BattleSettings* settings = nullptr;
    SettingsTurretVehicle* mine = nullptr;
};

TEST_F(BattleSettingsWindowTest, AFirstBattleHasItsDefaultsAndTheSettingsModelHearsTheSoundVolume) {
    MakeWindow();
    MakeOwnVehicle();
    ExpectDefaults();
    // The window passes its volume on to the settings model by itself, with no settings page
    // present to do it.
    EXPECT_FLOAT_EQ(Settings::SoundVolume(), 0.5f) << "no settings page in battle";
    EXPECT_FLOAT_EQ(settings->soundVolumeScrollbar->Value(), 0.5f);
}

// The slider scales the distance between the end point at z 0 and the anchor's default at z -6:
// value 1 leaves -6, and 0.5 gives 0.5 x -6 = -3. The anchor moves while the window is open, but
// the preference key appears only after the close.
TEST_F(BattleSettingsWindowTest, TheCameraSliderMovesTheAnchorAtOnceAndIsStoredWhenTheWindowCloses) {
    MakeWindow();
    MakeOwnVehicle();
    EXPECT_NEAR(mine->ForCam()->localPosition().z, -6.0f, 1e-4f) << "value 1: the default distance";
    BattleSettings::SetActive(true);
    settings->camToTankDistanceScrollbar->SetValue(0.5f);
    EXPECT_NEAR(mine->ForCam()->localPosition().z, -3.0f, 1e-4f);
    EXPECT_FALSE(prefs.HasKey("CamToTankScrollValue")) << "stored only on close";
    BattleSettings::SetActive(false);
    EXPECT_FLOAT_EQ(prefs.GetFloat("CamToTankScrollValue"), 0.5f);
}

// The window is closed here by an event and not by its own SetActive(false), and it must store its
// values all the same. Both bars are moved away from their defaults of 0.5 and 0.2, so the stored
// numbers can come only from this session.
TEST_F(BattleSettingsWindowTest, ABonusNoticeClosesTheOpenWindowAndStoresItsValues) {
    MakeWindow();
    BattleSettings::SetActive(true);
    settings->soundVolumeScrollbar->SetValue(0.9f);
    settings->musicVolumeScrollbar->SetValue(0.7f);
    EXPECT_FLOAT_EQ(settings->SoundVolume(), 0.9f) << "the bars act at once";
    EXPECT_FLOAT_EQ(settings->MusicVolume(), 0.7f);
    // The true payload says that a notice has appeared. It lives on the stack, and the checks
    // right after the send rely on the handlers having run within the call.
    EventInfo_B notice(true);
    Dispatcher::SendLocalEvent(EventId::OnNotifierChangeVisibility, &notice);
    EXPECT_FALSE(BattleSettings::OnScreen());
    EXPECT_FLOAT_EQ(prefs.GetFloat("SoundVolume"), 0.9f);
    EXPECT_FLOAT_EQ(prefs.GetFloat("MusicVolume"), 0.7f);
}

// Every stored value is out of range: 1.5, 2.0 and 7.0 are too high, -0.5 is too low and 4 is no
// control type. Each falls back to its own default and is not clamped: the music volume becomes
// 0.2, not 1.
TEST_F(BattleSettingsWindowTest, DamagedStoredValuesReadTheirDefaultsWithOneLineEach) {
    prefs.SetFloat("MusicVolume", 1.5f);
    prefs.SetFloat("SoundVolume", 2.0f);
    prefs.SetFloat("TurretRotationSensitivity", -0.5f);
    prefs.SetFloat("CamToTankScrollValue", 7.0f);
    prefs.SetInt("TurretControlType", 4);
    MakeWindow();
    MakeOwnVehicle();
    ExpectDefaults();
    int lines = 0;
    // Counts by the start of the text, so unrelated log lines do not matter. Five damaged values
    // must give exactly five lines.
    for (const auto& entry : log.Entries()) lines += entry.text.starts_with("BattleSettings: stored") ? 1 : 0;
    EXPECT_EQ(lines, 5);
}

}  // namespace
