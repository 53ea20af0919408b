// `QualityCutter2`: switches single scene objects on exactly while the engine's quality level is
// within each one's range, again on every `QualityLevelChanged`. Lives with its scene object;
// main thread only.
#pragma once

#include <vector>

#include "platform/engine/behaviour.h"
#include "src/core/event_id.h"
#include "src/data/quality/objects_for_quality_cutting.h"

class EventInfo;

class QualityCutter2 : public engine::Behaviour {
public:
    std::vector<ObjectsForQualityCutting> objectsForQualityCheck;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void CheckAndRepaintAll();
    // Sets the object's own flag only when its state in the hierarchy differs from `needState`.
    static void SmartSetActivity(engine::GameObject* targetObj, bool needState);

private:
    void OnQualityLevelChanged(EventId id, EventInfo* info);
};
