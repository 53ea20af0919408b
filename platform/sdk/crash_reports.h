// `sdk::CrashReports`: the crash-report service as the client uses it: a dependency check whose
// answer may come later (on any thread), the user id, named custom keys, log lines and non-fatal
// errors. This build has no such
// service: the production form answers the check with "unavailable" and drops the data. A test
// installs `FakeCrashReports` through `SetCurrent`.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace sdk {

class CrashReports {
public:
    virtual ~CrashReports() = default;

    virtual void CheckDependencies(std::function<void(std::string_view status)> answered) { answered("unavailable"); }
    virtual void SetUserId(std::string_view id) { (void)id; }
    virtual void SetCustomKey(std::string_view key, std::string_view value) { (void)key, (void)value; }
    // A line of the log sent with the next report.
    virtual void Log(std::string_view line) { (void)line; }
    virtual void RecordNonFatal(std::string_view message) { (void)message; }

    // The installed service, the unavailable one by default; null restores it.
    static CrashReports& Current();
    static void SetCurrent(CrashReports* service);
};

class FakeCrashReports : public CrashReports {
public:
    std::string status = "available";
    std::string userId;
    std::map<std::string, std::string, std::less<>> keys;
    std::vector<std::string> lines;
    std::vector<std::string> nonFatals;

    void CheckDependencies(std::function<void(std::string_view status)> answered) override { answered(status); }
    void SetUserId(std::string_view id) override { userId = std::string(id); }
    void SetCustomKey(std::string_view key, std::string_view value) override {
        keys.insert_or_assign(std::string(key), std::string(value));
    }
    void Log(std::string_view line) override { lines.emplace_back(line); }
    void RecordNonFatal(std::string_view message) override { nonFatals.emplace_back(message); }
};

}  // namespace sdk
