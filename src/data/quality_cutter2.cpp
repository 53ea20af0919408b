/*
 * Shows or hides each listed object according to its own range of quality levels. Start applies
 * the ranges once, and the event handler applies them again after a change, reading the level from
 * the engine rather than from the event. No result is stored between passes.
 */
#include "src/data/quality_cutter2.h"

#include "platform/engine/component_registry.h"
#include "platform/render/quality_settings.h"
#include "src/core/dispatcher.h"

KR_RECORD(ObjectsForQualityCutting, KR_FIELD(targetObject), KR_FIELD(minQuality), KR_FIELD(maxQuality));
KR_COMPONENT(QualityCutter2, KR_FIELD(objectsForQualityCheck));

void QualityCutter2::Awake() {
    Dispatcher::Subscribe(EventId::QualityLevelChanged, {this, &QualityCutter2::OnQualityLevelChanged},
                          Dispatcher::NORMAL_PRIORITY);
}

void QualityCutter2::Start() { CheckAndRepaintAll(); }

void QualityCutter2::OnDestroy() {
    Dispatcher::Unsubscribe(EventId::QualityLevelChanged, {this, &QualityCutter2::OnQualityLevelChanged});
}

void QualityCutter2::OnQualityLevelChanged(EventId, EventInfo*) {
    if (!objectsForQualityCheck.empty()) CheckAndRepaintAll();
}

void QualityCutter2::CheckAndRepaintAll() {
    const std::int32_t quality = render::QualitySettings::GetQualityLevel();
    for (const ObjectsForQualityCutting& record : objectsForQualityCheck) {
        // Both ends count: a range of 1 to 2 gives true at levels 1 and 2, false at 0 and 3.
        SmartSetActivity(record.targetObject.Get(), record.minQuality <= quality && quality <= record.maxQuality);
    }
}

void QualityCutter2::SmartSetActivity(engine::GameObject* targetObj, bool needState) {
    if (targetObj != nullptr && targetObj->activeInHierarchy() != needState) targetObj->SetActive(needState);
}
