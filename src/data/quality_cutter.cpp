/*
 * Picks one entry of `settings` for the engine's quality level and applies its two object lists.
 * Start makes the first pass and the event handler repeats it, both through Refresh, which has
 * FindCurrentSetting store an index and then acts on it. Objects in neither list of the chosen
 * entry are left as they are.
 */
#include "src/data/quality_cutter.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/render/quality_settings.h"
#include "src/core/dispatcher.h"
#include "src/core/misc_tools.h"

KR_RECORD(QualityCutter::QualityCutterSetting, KR_FIELD(qualityLevel), KR_FIELD(objectsToEnable), KR_FIELD(objectsToDisable));
KR_COMPONENT(QualityCutter, KR_FIELD(settings));

namespace {

void SetActivity(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active) {
    std::vector<engine::GameObject*> live;
    live.reserve(objects.size());
    for (const auto& object : objects) live.push_back(object.Get());
    MiscTools::SetObjectsActivity(live, active);
}

}  // namespace

void QualityCutter::Awake() {
    Dispatcher::Subscribe(EventId::QualityLevelChanged, {this, &QualityCutter::OnQualityLevelChanged},
                          Dispatcher::NORMAL_PRIORITY);
}

void QualityCutter::Start() { Refresh(); }

void QualityCutter::OnDestroy() {
    Dispatcher::Unsubscribe(EventId::QualityLevelChanged, {this, &QualityCutter::OnQualityLevelChanged});
}

void QualityCutter::OnQualityLevelChanged(EventId, EventInfo*) { Refresh(); }

void QualityCutter::Refresh() {
    FindCurrentSetting();
    if (currentSetting < 0) return;
    const QualityCutterSetting& setting = settings[static_cast<size_t>(currentSetting)];
    // Disabling comes first, so an object named in both lists ends up active.
    SetActivity(setting.objectsToDisable, false);
    SetActivity(setting.objectsToEnable, true);
}

void QualityCutter::FindCurrentSetting() {
    if (settings.empty()) {
        engine::Debug::LogError("Quality cutter settings not found! (" + gameObject()->name() + ")");
        currentSetting = -1;
        return;
    }
    const std::int32_t quality = render::QualitySettings::GetQualityLevel();
    currentSetting = 0;
    std::int32_t best = 0;
    // With setting levels 0, 1, 3, 5 and engine level 4, index 1 is taken, then index 2 because 3
    // exceeds `best`, and 5 is passed over. Of two equal levels in this loop the earlier wins.
    for (size_t i = 1; i < settings.size(); ++i) {
        const std::int32_t level = settings[i].qualityLevel;
        if (level == quality) {
            currentSetting = static_cast<int>(i);
            return;
        }
        if (level < quality && level > best) {
            currentSetting = static_cast<int>(i);
            best = level;
        }
    }
}
