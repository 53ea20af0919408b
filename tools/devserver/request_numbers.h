// The "requestNum" each device's client has used in its run: a signed body sent again (a replay,
// or the same body on another path) carries a number already used and is refused. The client's
// counter starts again with each run, at 1, usually with the options' load; a load or a number 1
// therefore opens a new run, and a load is itself never refused. Any thread.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <string>

namespace devserver {

class RequestNumbers {
public:
    void NewRun(const std::string& device);
    // False when the device has used `number` in its run; recorded otherwise.
    bool Use(const std::string& device, std::int64_t number);

private:
    std::mutex m_lock;
    std::map<std::string, std::set<std::int64_t>> m_used;
};

}  // namespace devserver
