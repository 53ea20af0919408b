// The analytics reports of a battle join, one line each: events as "category|action|label|value",
// screens as "screen <title>". Installed through `UpwardLink<AnalyticsMetrics>` for its life; the
// link it replaced comes back after it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "src/core/upward_link.h"
#include "src/services/base/analytics_wrapper.h"

namespace kr_test {

struct JoinReports : AnalyticsMetrics {
    JoinReports() : replaced(UpwardLink<AnalyticsMetrics>::Installed()) { UpwardLink<AnalyticsMetrics>::Install(this); }
    ~JoinReports() override { UpwardLink<AnalyticsMetrics>::Install(replaced); }
    JoinReports(const JoinReports&) = delete;
    JoinReports& operator=(const JoinReports&) = delete;

    void LogEvent(const AnalyticsEventParameters& event) override {
        lines.push_back(event.aEParameters[0].param + "|" + event.aEParameters[1].param + "|" +
                        event.aEParameters[2].param + "|" + std::to_string(event.value));
    }
    void LogScreen(std::string_view title) override { lines.push_back("screen " + std::string(title)); }

    // The five lines of a join to `map` in a battle of `mode`.
    static std::vector<std::string> Join(const std::string& map, const std::string& mode, int level, int fuel,
                                         int vehicle, int quality) {
        const std::string head = "Join Battle |Map Name " + map + "|";
        const std::string lv = std::to_string(level);
        return {head + "Vehicle ID " + std::to_string(vehicle) + "|" + lv,
                head + "Player Level " + lv + "|" + std::to_string(fuel),
                head + "Game Mode " + mode + "|" + lv,
                head + "Quality Level|" + std::to_string(quality),
                "screen Battle"};
    }

    std::vector<std::string> lines;
    AnalyticsMetrics* replaced;
};

}  // namespace kr_test
