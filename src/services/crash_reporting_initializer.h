// `CrashReportingInitializer`: starts the crash-report service when the project context is
// built, on its own object, for the run, and once its dependency check has passed gives it the
// player's id, nickname, region and version at every hangar start and profile load. Owned by its
// object; main thread only (the check's answer only sets a flag).
#pragma once

#include <atomic>

#include "platform/engine/behaviour.h"
#include "src/core/event_id.h"

class EventInfo;

class CrashReportingInitializer : public engine::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;

    bool CrashReportInitialized() const { return m_crashReportInitialized.load(); }

private:
    void OnProfileKnown(EventId id, EventInfo* info);

    std::atomic<bool> m_crashReportInitialized{false};
};
