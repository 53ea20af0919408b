/*
 * Lets the player change volumes, steering, aiming and camera distance during the battle, and
 * applies the choices for good when the window closes. `Awake` loads the stored values into the
 * fields and controls; the camera distance follows in `OnMainTankAppeared`, as it needs the own
 * vehicle. Scrollbars act at once through their handlers, while the checkboxes are read in
 * `ApplySettings`, which `SetActive` runs when an open window is closed. Show events of other
 * windows close this one through the same path.
 */
#include "src/hud/table/battle_settings.h"

#include <cmath>
#include <string_view>

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/prefs.h"
#include "platform/engine/system_info.h"
#include "platform/engine/transform.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/toggle_button.h"
#include "platform/ui/ui_item.h"
#include "src/battle_state/battle_state.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/help_tools.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/fx/audio/audio_dispatcher.h"
#include "src/fx/audio/game_sound_data.h"
#include "src/fx/audio/music_box.h"
#include "src/fx/audio/voice_switcher.h"
#include "src/fx/cameras/ground_camera.h"
#include "src/vehicles/base/vehicle_controller.h"

KR_COMPONENT(BattleSettings, KR_FIELD(wrapper), KR_FIELD(musicVolumeScrollbar), KR_FIELD(soundVolumeScrollbar),
             KR_FIELD(camToTankDistanceScrollbar), KR_FIELD(turretRotationSensitivityScrollbar),
             KR_FIELD(voiceDisabled), KR_FIELD(backwardInversion), KR_FIELD(turretControlTypeCheckbox),
             KR_FIELD(autoAimingTypeCheckbox), KR_FIELD(btnOpenSettings));

namespace {

engine::Ref<BattleSettings> g_battleSettings;

// `AutoAimingType`: `WithoutAutoAiming` 0, `DefaultAutoAiming` 1.
constexpr std::int32_t kDefaultAutoAiming = 1;

// A stored fraction of 0..1, else the default with one log line.
float StoredFraction(const engine::Prefs& prefs, std::string_view key, float fallback) {
    // A stored 1.5 or a NaN is logged and replaced by the fallback; 0 and 1 themselves are
    // accepted.
    const float stored = prefs.GetFloat(key, fallback);
    if (std::isfinite(stored) && stored >= 0.0f && stored <= 1.0f) return stored;
    engine::Debug::LogError(fmt::format("BattleSettings: stored {0} {1} is outside 0 to 1; {2} is used", key, stored, fallback));
    return fallback;
}

bool Shown(EventInfo* info) {
    const auto* shown = dynamic_cast<const EventInfo_B*>(info);
    return shown != nullptr && shown->bool1;
}

}  // namespace

BattleSettings* BattleSettings::Instance() { return g_battleSettings.Get(); }

bool BattleSettings::OnScreen() {
    const BattleSettings* settings = g_battleSettings.Get();
    return settings != nullptr && settings->wrapper && settings->wrapper->activeSelf();
}

// Static: works on the live window, whichever object calls it. Every call that finds one is
// announced, even if the window was already in the wanted state, so a caller that wants no
// repeated event tests `OnScreen` first.
void BattleSettings::SetActive(bool en) {
    BattleSettings* settings = g_battleSettings.Get();
    if (settings == nullptr) return;
    // Must come before the wrapper is switched, since `OnScreen` reads that wrapper; afterwards a
    // close would no longer be recognised and nothing would be stored.
    if (OnScreen() && !en) settings->ApplySettings();
    if (settings->wrapper) settings->wrapper->SetActive(en);
    EventInfo_B visibility(en);
    // Sent after the switch because `BattleChatPanel` asks `OnScreen` in its handler and would
    // otherwise read the old state.
    Dispatcher::SendLocalEvent(EventId::OnBattleSettingsChangeVisibility, &visibility);
}

void BattleSettings::SetSoundVolume(float value) {
    // The event marks a real change: going from 0.5 to 0.5 sends nothing, from 0.5 to 0.6 sends
    // it. The volume is passed to the audio dispatcher either way.
    if (!HelpTools::Approximately(soundVolume, value, 1e-6f)) Dispatcher::SendLocalEvent(EventId::SoundVolumeChanged);
    soundVolume = value;
    AudioDispatcher::SetVolume(GameSoundData::VARIABLE_SFX, value);
}

void BattleSettings::SetMusicVolume(float value) {
    musicvolume = value;
    AudioDispatcher::SetVolume(GameSoundData::VARIABLE_MUSIC, value);
}

void BattleSettings::OpenBattleSettings() { SetActive(!OnScreen()); }

void BattleSettings::OnSubmitClick() { SetActive(false); }

void BattleSettings::SetMusicVolumeFromScrollbar() {
    if (!musicVolumeScrollbar) return;
    SetMusicVolume(musicVolumeScrollbar->Value());
    // The music box gets the volume as well, which `SetMusicVolume` alone doesn't do.
    MusicBox::Volume(musicvolume);
}

void BattleSettings::SetSoundVolumeFromScrollbar() {
    if (soundVolumeScrollbar) SetSoundVolume(soundVolumeScrollbar->Value());
}

void BattleSettings::SetTurretRotationSensitivity() {
    if (turretRotationSensitivityScrollbar) turretRotationSensitivity = turretRotationSensitivityScrollbar->Value();
}

void BattleSettings::OnChangeCamToTankDistance(ui::Scrollbar* scrollbar) {
    if (scrollbar == nullptr) return;
    // Taken before the vehicle checks, so a scroll without an own vehicle is still stored on
    // closing.
    camToTankScrollValue = scrollbar->Value();
    VehicleController* mine = BattleState::MyVehicle();
    if (mine == nullptr) return;
    engine::Transform* anchor = mine->ForCam();
    engine::Transform* end = mine->CameraEndPoint();
    if (anchor == nullptr || end == nullptr) return;
    // The anchor is placed from the camera end point each time, not moved from where it is, so
    // repeated scrolls don't add up. With a default distance of 8, a scroll value of 0.25 and an
    // axis of length 1 it lies 2 units from that point, against the axis; at 0 it lies on the
    // point.
    anchor->SetLocalPosition(end->localPosition() - mine->CameraTranslationAxis * (camToTankDefaultDistance * camToTankScrollValue));
    if (auto* camera = dynamic_cast<GroundCamera*>(BattleCamera::Instance())) camera->SetCamDeltaPosition(anchor->position());
}

void BattleSettings::ApplySettings() {
    engine::Prefs* prefs = engine::Prefs::Instance();
    if (prefs != nullptr) {
        prefs->SetFloat(PREF_MUSIC_VOLUME, musicvolume);
        prefs->SetFloat(PREF_SOUND_VOLUME, soundVolume);
        prefs->SetFloat(PREF_TURRET_ROTATION_SENSITIVITY, turretRotationSensitivity);
        prefs->SetFloat(PREF_CAM_TO_TANK_SCROLL_VALUE, camToTankScrollValue);
    }
    if (turretControlTypeCheckbox) {
        // Checked means `speed`, unchecked `floatingX`; without the checkbox the loaded type
        // stays.
        turretControlType = turretControlTypeCheckbox->IsOn() ? TypeJoystick::speed : TypeJoystick::floatingX;
        if (prefs != nullptr) prefs->SetInt(PREF_TURRET_CONTROL_TYPE, static_cast<int>(turretControlType));
    }
    if (autoAimingTypeCheckbox) ProfileInfo::SetAutoAimingType(autoAimingTypeCheckbox->IsOn() ? kDefaultAutoAiming : 0);
    if (prefs != nullptr) prefs->Save();
    if (backwardInversion) ProfileInfo::isInvert = backwardInversion->IsOn();
    // `voiceShown` is set by `ShowVoiceToggle`; without this test a toggle never filled from the
    // profile would overwrite the profile's value.
    if (voiceShown && voiceDisabled) ProfileInfo::isVoiceDisabled = voiceDisabled->IsOn();
    // Last, so handlers find all the new values in place.
    Dispatcher::SendLocalEvent(EventId::BattleSettingsSubmited);
}

void BattleSettings::ReadStoredValues() {
    const engine::Prefs* prefs = engine::Prefs::Instance();
    if (prefs == nullptr) return;
    SetMusicVolume(StoredFraction(*prefs, PREF_MUSIC_VOLUME, kDefaultMusicVolume));
    soundVolume = -1.0f;  // the first setting always announces itself
    SetSoundVolume(StoredFraction(*prefs, PREF_SOUND_VOLUME, kDefaultSoundVolume));
    turretRotationSensitivity = StoredFraction(*prefs, PREF_TURRET_ROTATION_SENSITIVITY, kDefaultTurretRotationSensitivity);
    const int stored = prefs->GetInt(PREF_TURRET_CONTROL_TYPE, 0);
    // The input settings page stores every joystick mode in the same key, this window only 0 and 1.
    if (stored < 0 || stored > static_cast<int>(TypeJoystick::floatingY)) {
        engine::Debug::LogError(fmt::format("BattleSettings: stored {0} {1} is no turret control type; 0 is used",
                                            PREF_TURRET_CONTROL_TYPE, stored));
        return;
    }
    turretControlType = static_cast<TypeJoystick>(stored);
}

// Takes a reference rather than using `this`, since the window can be destroyed while the check is
// awaited; it is tested again after the wait.
engine::Task<> BattleSettings::ShowVoiceToggle(engine::Ref<BattleSettings> self) {
    const bool available = co_await VoiceSwitcher::AvailabilityChecking();
    if (self == nullptr || !self->voiceDisabled) co_return;
    self->voiceShown = available;
    self->voiceDisabled->gameObject()->SetActive(available);
    if (available) self->voiceDisabled->SetIsOn(ProfileInfo::isVoiceDisabled);
}

void BattleSettings::OnCloseOnShown(EventId /*id*/, EventInfo* info) {
    // Closes without asking `OnScreen`, so the hide is announced even if the window was closed
    // already.
    if (Shown(info)) SetActive(false);
}

void BattleSettings::OnCloseOpenOnShown(EventId /*id*/, EventInfo* info) {
    // Acts only on an open window. The command panel closes when this window shows and this one
    // closes when that panel shows; both ignore hide events, which ends the exchange after one
    // step.
    if (Shown(info) && OnScreen()) SetActive(false);
}

void BattleSettings::OnMainTankAppeared(EventId /*id*/, EventInfo* /*info*/) {
    if (!camToTankDistanceScrollbar) return;
    // Guards against adding the handler again if the event repeats.
    if (!cameraBound) camToTankDistanceScrollbar->OnScroll += {this, &BattleSettings::OnChangeCamToTankDistance};
    cameraBound = true;
    VehicleController* mine = BattleState::MyVehicle();
    engine::Transform* anchor = mine != nullptr ? mine->ForCam() : nullptr;
    engine::Transform* turret = mine != nullptr ? mine->Turret() : nullptr;
    if (anchor != nullptr && turret != nullptr) {
        // The distance is measured along the turret's own z axis: an anchor at (0, 3, -8) in
        // turret space gives 8, the full travel for a scroll value of 1.
        camToTankDefaultDistance = std::abs(turret->InverseTransformPoint(anchor->position()).z);
    }
    const engine::Prefs* prefs = engine::Prefs::Instance();
    camToTankScrollValue = prefs != nullptr ? StoredFraction(*prefs, PREF_CAM_TO_TANK_SCROLL_VALUE, kDefaultCamToTankScrollValue)
                                            : kDefaultCamToTankScrollValue;
    camToTankDistanceScrollbar->SetValue(camToTankScrollValue);
}

void BattleSettings::Subscribe(bool subscribe) {
    const auto on = [subscribe, this](EventId id, void (BattleSettings::*handler)(EventId, EventInfo*), int priority) {
        if (subscribe) Dispatcher::Subscribe(id, {this, handler}, priority);
        else Dispatcher::Unsubscribe(id, {this, handler});
    };
    on(EventId::OnStatTableChangeVisibility, &BattleSettings::OnCloseOnShown, 3);
    on(EventId::MessageBoxChangeVisibility, &BattleSettings::OnCloseOnShown, 3);
    on(EventId::OnNotifierChangeVisibility, &BattleSettings::OnCloseOpenOnShown, 3);
    on(EventId::OnBattleChatCommandsChangeVisibility, &BattleSettings::OnCloseOpenOnShown, 3);
    on(EventId::MainTankAppeared, &BattleSettings::OnMainTankAppeared, 4);
}

void BattleSettings::OnBarScroll(ui::Scrollbar* bar) {
    if (bar == nullptr) return;
    // One handler serves three bars and tells them apart by address. The camera distance bar isn't
    // among them; it has its own handler.
    if (bar == musicVolumeScrollbar.Get()) SetMusicVolumeFromScrollbar();
    else if (bar == soundVolumeScrollbar.Get()) SetSoundVolumeFromScrollbar();
    else if (bar == turretRotationSensitivityScrollbar.Get()) SetTurretRotationSensitivity();
}

void BattleSettings::BindControls(bool bind) {
    if (ui::UIItem* button = btnOpenSettings.Get()) {
        if (bind) button->OnClick += {this, &BattleSettings::OpenBattleSettings};
        else button->OnClick -= {this, &BattleSettings::OpenBattleSettings};
    }
    for (ui::Scrollbar* bar : {musicVolumeScrollbar.Get(), soundVolumeScrollbar.Get(), turretRotationSensitivityScrollbar.Get()}) {
        if (bar == nullptr) continue;
        if (bind) bar->OnScroll += {this, &BattleSettings::OnBarScroll};
        else bar->OnScroll -= {this, &BattleSettings::OnBarScroll};
    }
}

void BattleSettings::Awake() {
    g_battleSettings = this;
    UpwardLink<BattleSoundSettings>::Install(this);
    if (wrapper) wrapper->SetActive(false);
    Subscribe(true);
    ReadStoredValues();
    // The fields must be loaded first, as these lines copy them into the controls.
    if (musicVolumeScrollbar) musicVolumeScrollbar->SetValue(musicvolume);
    if (soundVolumeScrollbar) soundVolumeScrollbar->SetValue(soundVolume);
    if (turretRotationSensitivityScrollbar) turretRotationSensitivityScrollbar->SetValue(turretRotationSensitivity);
    if (camToTankDistanceScrollbar) camToTankDistanceScrollbar->SetValue(camToTankScrollValue);
    ShowVoiceToggle(this);
    // Bound after the bars got their values, so setting those can't reach `OnBarScroll`.
    BindControls(true);
    if (backwardInversion) backwardInversion->SetIsOn(ProfileInfo::isInvert);
    if (turretControlTypeCheckbox) turretControlTypeCheckbox->SetIsOn(turretControlType == TypeJoystick::speed);
    if (autoAimingTypeCheckbox) {
        autoAimingTypeCheckbox->SetIsOn(ProfileInfo::AutoAimingType() != 0);
        // Off handhelds the checkbox is hidden but still set, because `ApplySettings` reads it on
        // every device.
        autoAimingTypeCheckbox->gameObject()->SetActive(engine::SystemInfo::deviceType() == engine::DeviceType::Handheld);
    }
}

void BattleSettings::OnDestroy() {
    Subscribe(false);
    BindControls(false);
    // This handler was added in `OnMainTankAppeared`, outside `BindControls`, so it is removed
    // separately.
    if (cameraBound && camToTankDistanceScrollbar) {
        camToTankDistanceScrollbar->OnScroll -= {this, &BattleSettings::OnChangeCamToTankDistance};
    }
    // The link and the reference are cleared only if they still point here; a newer window may
    // have installed itself.
    if (UpwardLink<BattleSoundSettings>::Installed() == this) UpwardLink<BattleSoundSettings>::Install(nullptr);
    if (g_battleSettings.Get() == this) g_battleSettings = nullptr;
}
