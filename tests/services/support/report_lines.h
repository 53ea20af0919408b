// The metrics side of the analytics front for tests: each report as one line, events as
// "category|action|label|value", the others by kind ("start <step>", "level up 4 2000 4",
// "earned Silver=100 Gold=2"). Installed by the test through `UpwardLink<AnalyticsMetrics>`.
// Test thread only.
#pragma once

#include <string>
#include <vector>

#include "src/services/base/analytics_wrapper.h"

namespace kr_test {

struct ReportLines : AnalyticsMetrics {
    void LogEvent(const AnalyticsEventParameters& event) override {
        lines.push_back(event.aEParameters[0].param + "|" + event.aEParameters[1].param + "|" +
                        event.aEParameters[2].param + "|" + std::to_string(event.value));
    }
    void LogStartTutorialStep(const AnalyticsTutorialStep& step) override { lines.push_back("start " + step.name); }
    void LogEndTutorialStep(const AnalyticsTutorialStep& step) override { lines.push_back("end " + step.name); }
    void LogBattleLessonsSkip() override { lines.push_back("skip"); }
    void LogBuying(const AnalyticsBuyingParameters& purchase) override {
        lines.push_back("buying " + purchase.GetId() + " " + purchase.GetType_());
    }
    void LogLevelUp(std::int32_t level, std::int32_t silver, std::int32_t gold) override {
        lines.push_back("level up " + std::to_string(level) + " " + std::to_string(silver) + " " + std::to_string(gold));
    }
    void LogCurrencyEarned(const AnalyticsCurrencyParameters& earned) override {
        std::string line = "earned";
        for (const auto& [name, amount] : earned.Result()) line += " " + name + "=" + std::to_string(amount);
        lines.push_back(line);
    }
    std::vector<std::string> lines;
};

}  // namespace kr_test
