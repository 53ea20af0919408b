/*
 * Waits for the crash-report service's dependency check and copies the player's identity to it on
 * two bus events. `Awake` starts the check and subscribes one handler to both events; the check's
 * answer opens the gate which that handler tests.
 */
#include "src/services/crash_reporting_initializer.h"

#include <string>

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/sdk/crash_reports.h"
#include "src/core/dispatcher.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/services/metrics_wrapper.h"

KR_COMPONENT(CrashReportingInitializer);

void CrashReportingInitializer::Awake() {
    sdk::CrashReports::Current().CheckDependencies([this](std::string_view status) {
        if (status == "available") {
            m_crashReportInitialized = true;
        } else {
            engine::Debug::LogError(fmt::format("Could not resolve all crash-report dependencies: {0}", status));
        }
    });
    Dispatcher::Subscribe(EventId::AfterHangarInit, {this, &CrashReportingInitializer::OnProfileKnown},
                          Dispatcher::NORMAL_PRIORITY);
    Dispatcher::Subscribe(EventId::ProfileInfoLoadedFromServer, {this, &CrashReportingInitializer::OnProfileKnown},
                          Dispatcher::NORMAL_PRIORITY);
}

void CrashReportingInitializer::OnDestroy() {
    // These pairs must mirror the ones in `Awake`, since a subscription left behind would point to
    // a destroyed component.
    Dispatcher::Unsubscribe(EventId::AfterHangarInit, {this, &CrashReportingInitializer::OnProfileKnown});
    Dispatcher::Unsubscribe(EventId::ProfileInfoLoadedFromServer, {this, &CrashReportingInitializer::OnProfileKnown});
}

void CrashReportingInitializer::OnProfileKnown(EventId, EventInfo*) {
    // An event that comes before the check has passed is dropped, not kept; the player's details
    // then wait for the next of the two events.
    if (!m_crashReportInitialized) return;
    sdk::CrashReports& reports = sdk::CrashReports::Current();
    // The values are read afresh at each event, so a changed nickname or region is passed on the
    // next time.
    reports.SetUserId(std::to_string(ProfileInfo::profileId));
    reports.SetCustomKey("Nickname", ProfileInfo::PlayerName());
    reports.SetCustomKey("Region", MetricsWrapper::RegionName());
    reports.SetCustomKey("Version", GameData::GetBundleVersion());
}
