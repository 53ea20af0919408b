#include "src/services/analytics_wrapper.h"

#include <string>

#include "platform/engine/debug.h"

void AnalyticsWrapper::LogScreen(std::string_view title) {
    engine::Debug::Log("[Analytics] screen " + std::string(title));
}
