/*
 * Passes volume changes to the mixer, picks a graphics level from the preferences or the device,
 * and applies it to the loaded level. A quality change runs from `SetQuality` through
 * `ApplyQuality` to `ChangeLevelMaterials`, which looks up the level root by the name
 * `LevelRootName` builds. The state is static, so a later call finds the material change an
 * earlier one started and cancels it through the shared `cts`.
 */
#include "src/data/settings.h"

#include <algorithm>

#include <fmt/format.h>
#include "platform/engine/debug.h"
#include "platform/engine/prefs.h"
#include "platform/engine/system_info.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/help_tools.h"
#include "src/core/upward_link.h"
#include "src/data/audio_volumes.h"
#include "src/data/battle_maps.h"
#include "src/data/battle_sound_settings.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/data/quality_manager.h"

void Settings::SetMusicVolume(float value) {
    musicvolume = value;
    UpwardLink<AudioVolumes>::Get().SetVolume(AudioVolumes::VARIABLE_MUSIC, value);
}

float Settings::SoundVolume() {
    if (Instance() != nullptr) return soundVolume;
    return UpwardLink<BattleSoundSettings>::Get().SoundVolume();
}

void Settings::SetSoundVolume(float value) {
    // The tolerance keeps a repeated or rounded value from raising the event: 0.5 followed by
    // 0.5000005 sends nothing, though the new value is still stored and passed to the mixer.
    if (!HelpTools::Approximately(soundVolume, value, 1e-6f)) {
        EventInfo_SimpleEvent info;
        Dispatcher::SendLocalEvent(EventId::SoundVolumeChanged, &info);
    }
    soundVolume = value;
    UpwardLink<AudioVolumes>::Get().SetVolume(AudioVolumes::VARIABLE_SFX, value);
}

::GraphicsLevel Settings::DefaultGraphicsLevel() {
    const engine::DeviceType type = engine::SystemInfo::deviceType();
    if (type == engine::DeviceType::Desktop || type == engine::DeviceType::Console) return ::GraphicsLevel::highQuality;
    const int memory = engine::SystemInfo::systemMemorySize();
    // Both limits are exclusive: a device reporting exactly 2000 gets `mediumQuality`, and one
    // reporting exactly 700 gets `lowQuality`.
    if (memory > 2000) return ::GraphicsLevel::normalQuality;
    if (memory > 700) return ::GraphicsLevel::mediumQuality;
    return ::GraphicsLevel::lowQuality;
}

::GraphicsLevel Settings::StoredGraphicsLevel() {
    const engine::Prefs* prefs = engine::Prefs::Instance();
    if (prefs == nullptr || !prefs->HasKey(PREF_GRAPHICS_LEVEL)) return DefaultGraphicsLevel();
    const int stored = prefs->GetInt(PREF_GRAPHICS_LEVEL, static_cast<int>(DefaultGraphicsLevel()));
    // The stored number may lie outside the enumeration, so it is clamped before the cast; a
    // stored -1 becomes level 0.
    return static_cast<::GraphicsLevel>(std::clamp(stored, 0, static_cast<int>(::GraphicsLevel::ultraQuality)));
}

namespace {

engine::Task<> ApplyQuality() {
    // The materials come first, so listeners of the event find both the materials and the engine
    // level switched. Without a level root the awaited task ends early, and the two later steps
    // still run.
    co_await Settings::ChangeLevelMaterials();
    QualityManager::SetQualityLevel(static_cast<int>(Settings::GraphicsLevel()));
    EventInfo_SimpleEvent info;
    Dispatcher::SendLocalEvent(EventId::QualitySettingsChanged, &info);
}

}  // namespace

void Settings::SetQuality() {
    // The task runs on from the frame loop; a failure in it is logged when it ends unobserved.
    ApplyQuality();
}

std::string Settings::LevelRootName() {
    if (GameData::IsHangarScene()) {
        return fmt::format("Hangar_{0}_{1}", EnumNames::Name(GameData::ClearGameFlags(GameData::CurrentGame())),
                           ProfileInfo::IsPlayerVIP() ? "Premium" : "Standart");
    }
    std::string map = UpwardLink<BattleMaps>::Get().CurrentMapName();
    // Removes every "scnb_" (five characters), searching from the start again after each removal;
    // "scnb_desert" gives "Level_desert".
    for (size_t at = map.find("scnb_"); at != std::string::npos; at = map.find("scnb_")) map.erase(at, 5);
    return fmt::format("{0}_{1}", LEVEL_OBJECT_PREFIX, map);
}

engine::Task<> Settings::ChangeLevelMaterials() {
    if (changingObjectMaterialTask) {
        // A change still under way is cancelled before a new one starts, so two changes don't work
        // on the level's materials with live tokens at once.
        cts.Cancel();
        changingObjectMaterialTask.reset();
    }
    engine::GameObject* root = engine::GameObject::Find(LevelRootName());
    // A scene whose root carries no map name is found by the bare prefix "Level".
    if (root == nullptr) root = engine::GameObject::Find(LEVEL_OBJECT_PREFIX);
    levelObject = root;
    if (root == nullptr) {
        engine::Debug::LogWarning("Level wrapper object not found! Skipping materials changing.");
        co_return;
    }
    cts = engine::CancellationSource();
    changingObjectMaterialTask = QualityManager::ObjectMaterialsChanging(root, cts.Token());
    // The coroutine waits on its own copy of the task, because another call may reset
    // `changingObjectMaterialTask` while this one is suspended.
    const engine::Task<> running = *changingObjectMaterialTask;
    co_await running;
}

std::string Settings::SerializedTransferableSettings() {
    return ProfileInfo::PlayerName() + ", " + (ProfileInfo::isHideMyFlag ? "True" : "False");
}
