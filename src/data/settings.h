// `Settings`: the client's settings model, kept in static members that outlive every page and
// scene: volumes, graphics level, language index, submitted nickname and calibrated acceleration,
// and the one running change of the level root's materials. The hangar page "Settings" derives
// from it and is its `Instance` while it exists. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/cancellation.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/engine/task.h"
#include "platform/engine/vector3.h"
#include "src/data/graphics_level.h"

class Settings {
public:
    static constexpr float DEFAULT_MUSIC_VOLUME = 0.2f;
    static constexpr float DEFAULT_SOUND_VOLUME = 0.5f;
    static constexpr float DEFAULT_TURRET_ROTATION_SENSITIVITY = 0.5f;
    static constexpr std::int32_t DEFAULT_TURRET_ROTATION_INDICATOR_ACTIVITY = 1;
    static constexpr float DEFAULT_VEHICLE_CAMERA_DISTANCE = 0.5f;
    static constexpr float DEFAULT_CAM_TO_TANK_DISTANCE = 1.0f;
    static constexpr std::int32_t DEFAULT_SWAP_CONTROLS_VALUE = 0;
    static constexpr std::int32_t DEFAULT_TURRET_CONTROL_TYPE = 0;  // FloatSpeedXYJoystick::TypeJoystick::floatingX
    static constexpr std::int32_t MAX_NAME_LENGTH = 14;
    static constexpr float SOUND_VOLUME_SCROLLER_MULTIPLIER = 1.0f;
    static constexpr std::string_view LEVEL_OBJECT_PREFIX = "Level";

    // The stored preferences of the settings.
    static constexpr const char* PREF_MUSIC_VOLUME = "MusicVolume";
    static constexpr const char* PREF_SOUND_VOLUME = "SoundVolume";
    static constexpr const char* PREF_GRAPHICS_LEVEL = "GraphicsLevel";
    static constexpr const char* PREF_TURRET_BUTTON_ACTIVE = "TurretButtonActive";
    static constexpr const char* PREF_SWAP_CONTROLS = "SwapControls";

    virtual ~Settings() = default;

    // The page while it exists, else null.
    static Settings* Instance() { return s_instance; }

    static const std::string& PlayerName() { return s_playerName; }
    static void SetPlayerName(std::string name) { s_playerName = std::move(name); }
    static engine::Vector3 InitialAcceleration() { return s_initialAcceleration; }
    static void SetInitialAcceleration(engine::Vector3 value) { s_initialAcceleration = value; }

    static float MusicVolume() { return musicvolume; }
    // Stores the volume and sets the mixer's music parameter.
    static void SetMusicVolume(float value);
    // The page's volume while it exists, else the battle settings window's, else 0.
    static float SoundVolume();
    // Sends `SoundVolumeChanged` first when the value moves by 1e-6 or more; then stores it and
    // sets the mixer's sound parameter.
    static void SetSoundVolume(float value);

    // The stored "GraphicsLevel", clamped into the levels, or the device's default when absent.
    static ::GraphicsLevel StoredGraphicsLevel();
    // 3 on desktops and consoles; otherwise by memory: above 2000 MB 2, above 700 MB 1, else 0.
    static ::GraphicsLevel DefaultGraphicsLevel();
    // The chosen level (the type is named with "::" in this class, whose property shares its name).
    static ::GraphicsLevel GraphicsLevel() { return graphicsLevel; }

    // Switches the level root's materials, applies the engine quality level and sends
    // `QualitySettingsChanged`; returns at once, the rest follows over frames.
    static void SetQuality();
    static engine::Task<> ChangeLevelMaterials();

    // "<nickname>, True" or "<nickname>, False" after the profile's hidden-flag switch.
    static std::string SerializedTransferableSettings();

    inline static std::int32_t languageIndex = 0;
    inline static bool isCalibrating = false;
    inline static engine::Ref<engine::GameObject> levelObject;

protected:
    // The page registers itself when made and clears itself when it ends.
    static void SetInstance(Settings* page) { s_instance = page; }

    inline static float soundVolume = 0.0f;
    inline static float musicvolume = 0.0f;
    inline static ::GraphicsLevel graphicsLevel = ::GraphicsLevel::lowQuality;

private:
    static std::string LevelRootName();

    inline static Settings* s_instance = nullptr;
    inline static std::string s_playerName;
    inline static engine::Vector3 s_initialAcceleration{};
    inline static std::optional<engine::Task<>> changingObjectMaterialTask;
    inline static engine::CancellationSource cts;
};
