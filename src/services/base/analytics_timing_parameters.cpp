/*
 * Fills a timing record and checks it before it is reported; `Validate` hands back either the
 * object or null, so a caller must test the result before passing it on.
 */
#include "src/services/base/analytics_timing_parameters.h"

#include "platform/engine/debug.h"
#include "src/services/base/optional_text.h"

AnalyticsTimingParameters& AnalyticsTimingParameters::SetTimingCategory(std::optional<std::string_view> value) {
    AssignIfGiven(timingCategory, value);
    return *this;
}

AnalyticsTimingParameters& AnalyticsTimingParameters::SetTimingName(std::optional<std::string_view> value) {
    AssignIfGiven(timingName, value);
    return *this;
}

AnalyticsTimingParameters& AnalyticsTimingParameters::SetTimingLabel(std::optional<std::string_view> value) {
    AssignIfGiven(timingLabel, value);
    return *this;
}

// The pointer is to this object, not to a copy, so it is good only while the object lives.
const AnalyticsTimingParameters* AnalyticsTimingParameters::Validate() const {
    if (timingCategory.empty()) {
        engine::Debug::LogError("No timing category provided - Timing hit cannot be sent");
        return nullptr;
    }
    if (timingInterval == 0) engine::Debug::LogError("Interval in timing hit is 0.");
    return this;
}
