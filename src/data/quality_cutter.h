// `QualityCutter`: switches sets of scene objects on and off by the setting that best matches the
// engine's quality level, again on every `QualityLevelChanged`. Lives with its scene object;
// main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "src/core/event_id.h"

class EventInfo;

class QualityCutter : public engine::Behaviour {
public:
    struct QualityCutterSetting {
        std::int32_t qualityLevel = 0;
        std::vector<engine::Ref<engine::GameObject>> objectsToEnable;
        std::vector<engine::Ref<engine::GameObject>> objectsToDisable;
    };

    std::vector<QualityCutterSetting> settings;
    // Index into `settings` of the setting last applied, -1 for none.
    int currentSetting = -1;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void Refresh();
    // The first setting is the fallback; after it an exact level wins, else the highest level
    // below the engine's.
    void FindCurrentSetting();

private:
    void OnQualityLevelChanged(EventId id, EventInfo* info);
};
