// `BattleSettings`: the battle's settings window. Its content is `wrapper`; the window is on screen
// while the wrapper is active. It offers the music and sound volumes, the turret rotation
// sensitivity and control type, the camera distance behind the own vehicle, automatic aiming (on
// handheld devices), inverted backward steering and, when an announcer voice exists, switching the
// voice off. Volumes and the camera act at once; everything is stored when the open window closes.
// The rest of the battle reads the current values from it (the aiming controls the turret values,
// the settings model the sound volume). Each opening and closing is announced with
// `OnBattleSettingsChangeVisibility`. Handles `OnStatTableChangeVisibility`,
// `MessageBoxChangeVisibility`, `OnNotifierChangeVisibility`, `OnBattleChatCommandsChangeVisibility`
// (priority 3) and `MainTankAppeared` (priority 4), from creation to destruction. One per battle
// interface, reached through `Instance`; main thread only.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/engine/task.h"
#include "src/core/event_id.h"
#include "src/data/battle_sound_settings.h"
#include "src/hud/input/type_joystick.h"

class EventInfo;
namespace ui {
class Scrollbar;
class ToggleButton;
class UIItem;
}  // namespace ui

class BattleSettings : public engine::Behaviour, public BattleSoundSettings {
public:
    static constexpr const char* PREF_MUSIC_VOLUME = "MusicVolume";
    static constexpr const char* PREF_SOUND_VOLUME = "SoundVolume";
    static constexpr const char* PREF_TURRET_ROTATION_SENSITIVITY = "TurretRotationSensitivity";
    static constexpr const char* PREF_TURRET_CONTROL_TYPE = "TurretControlType";
    static constexpr const char* PREF_CAM_TO_TANK_SCROLL_VALUE = "CamToTankScrollValue";
    static constexpr float kDefaultMusicVolume = 0.2f;
    static constexpr float kDefaultSoundVolume = 0.5f;
    static constexpr float kDefaultTurretRotationSensitivity = 0.5f;
    static constexpr float kDefaultCamToTankScrollValue = 1.0f;

    engine::Ref<engine::GameObject> wrapper;
    engine::Ref<ui::Scrollbar> musicVolumeScrollbar;
    engine::Ref<ui::Scrollbar> soundVolumeScrollbar;
    engine::Ref<ui::Scrollbar> camToTankDistanceScrollbar;
    engine::Ref<ui::Scrollbar> turretRotationSensitivityScrollbar;
    engine::Ref<ui::ToggleButton> voiceDisabled;
    engine::Ref<ui::ToggleButton> backwardInversion;
    engine::Ref<ui::ToggleButton> turretControlTypeCheckbox;
    engine::Ref<ui::ToggleButton> autoAimingTypeCheckbox;
    // The HUD button that opens and closes the window.
    engine::Ref<ui::UIItem> btnOpenSettings;

    // The live one, or null.
    static BattleSettings* Instance();
    // False without a window or a wrapper.
    static bool OnScreen();
    // Applies the values first when an open window closes; then switches the wrapper and sends
    // `OnBattleSettingsChangeVisibility` with `en`, also when the state does not change. Nothing
    // without a window.
    static void SetActive(bool en);

    float SoundVolume() const override { return soundVolume; }
    // Sends `SoundVolumeChanged` when the value moves by 1e-6 or more; sets the mixer.
    void SetSoundVolume(float value);
    float MusicVolume() const { return musicvolume; }
    void SetMusicVolume(float value);
    float TurretRotationSensitivity() const { return turretRotationSensitivity; }
    TypeJoystick TurretControlType() const { return turretControlType; }
    float CamToTankScrollValue() const { return camToTankScrollValue; }

    // Handlers of the opening button and the window's own controls, which the window binds.
    void OpenBattleSettings();
    void OnSubmitClick();
    void SetMusicVolumeFromScrollbar();
    void SetSoundVolumeFromScrollbar();
    void SetTurretRotationSensitivity();
    void OnChangeCamToTankDistance(ui::Scrollbar* scrollbar);

    // Takes `Instance`, switches the wrapper off and reads the stored values.
    void Awake() override;
    void OnDestroy() override;

private:
    void ReadStoredValues();
    void ApplySettings();
    static engine::Task<> ShowVoiceToggle(engine::Ref<BattleSettings> self);
    void OnCloseOnShown(EventId id, EventInfo* info);
    void OnCloseOpenOnShown(EventId id, EventInfo* info);
    void OnMainTankAppeared(EventId id, EventInfo* info);
    void Subscribe(bool subscribe);
    // The window's own buttons and bars, bound to the handlers above.
    void BindControls(bool bind);
    void OnBarScroll(ui::Scrollbar* bar);

    float soundVolume = kDefaultSoundVolume;
    float musicvolume = kDefaultMusicVolume;
    float turretRotationSensitivity = kDefaultTurretRotationSensitivity;
    float camToTankScrollValue = 0.0f;
    float camToTankDefaultDistance = 0.0f;
    TypeJoystick turretControlType = TypeJoystick::floatingX;
    bool voiceShown = false;
    bool cameraBound = false;
};
