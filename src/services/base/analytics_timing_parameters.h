// `AnalyticsTimingParameters`: one measured duration (category, name, label and the interval in
// the caller's unit), filled by chained setters. Short-lived; main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class AnalyticsTimingParameters {
public:
    // Each text setter keeps the old text when given none.
    AnalyticsTimingParameters& SetTimingCategory(std::optional<std::string_view> value);
    AnalyticsTimingParameters& SetTimingName(std::optional<std::string_view> value);
    AnalyticsTimingParameters& SetTimingLabel(std::optional<std::string_view> value);
    AnalyticsTimingParameters& SetTimingInterval(std::int64_t value) {
        timingInterval = value;
        return *this;
    }

    const std::string& GetTimingCategory() const { return timingCategory; }
    std::int64_t GetTimingInterval() const { return timingInterval; }
    const std::string& GetTimingName() const { return timingName; }
    const std::string& GetTimingLabel() const { return timingLabel; }

    // Null with an error line when there is no category; an interval of 0 is logged and passes.
    const AnalyticsTimingParameters* Validate() const;

    std::string timingCategory;
    std::string timingName;
    std::string timingLabel;
    std::int64_t timingInterval = 0;
};
