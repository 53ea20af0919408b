// `sdk::EventAnalytics`: the event-analytics service as the client uses it: a dependency check
// whose answer may come later (on any thread), the collection switch, and named events with
// typed parameters. This build has no such service: the production form answers the check with
// "unavailable" and drops events. A test installs `FakeEventAnalytics` through `SetCurrent`.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace sdk {

class EventAnalytics {
public:
    using Parameter = std::pair<std::string, std::variant<std::string, std::int64_t, double>>;

    virtual ~EventAnalytics() = default;

    // Calls `answered` with the status, "available" when the service can work.
    virtual void CheckDependencies(std::function<void(std::string_view status)> answered) { answered("unavailable"); }
    virtual void SetCollectionEnabled(bool enabled) { (void)enabled; }
    virtual void LogEvent(std::string_view name, const std::vector<Parameter>& parameters) {
        (void)name;
        (void)parameters;
    }

    // The installed service, the unavailable one by default; null restores it.
    static EventAnalytics& Current();
    static void SetCurrent(EventAnalytics* service);
};

class FakeEventAnalytics : public EventAnalytics {
public:
    struct Event {
        std::string name;
        std::vector<Parameter> parameters;
    };

    std::string status = "available";
    bool collecting = false;
    std::vector<Event> events;

    void CheckDependencies(std::function<void(std::string_view status)> answered) override { answered(status); }
    void SetCollectionEnabled(bool enabled) override { collecting = enabled; }
    void LogEvent(std::string_view name, const std::vector<Parameter>& parameters) override {
        events.push_back({std::string(name), parameters});
    }
};

}  // namespace sdk
