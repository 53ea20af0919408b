#include "src/services/analytics_wrapper.h"

#include <string>

#include <fmt/format.h>

#include "platform/engine/debug.h"

void AnalyticsWrapper::LogScreen(std::string_view title) {
    engine::Debug::Log("[Analytics] screen " + std::string(title));
}

void AnalyticsWrapper::LogError(const AnalyticsErrorParameters& report) {
    engine::Debug::Log(fmt::format("[Analytics] error {0} {1}.{2} object \"{3}\" scene \"{4}\": {5}",
                                   EnumNames::Name(report.type), report.script, report.method, report.object,
                                   report.scene, report.message));
}
