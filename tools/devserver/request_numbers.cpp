/*
 * Keeps a set of used numbers for each device in memory; a failed insert marks a repeated number.
 */
#include "tools/devserver/request_numbers.h"

namespace devserver {

void RequestNumbers::NewRun(const std::string& device) {
    const std::lock_guard lock(m_lock);
    m_used[device].clear();
}

bool RequestNumbers::Use(const std::string& device, std::int64_t number) {
    const std::lock_guard lock(m_lock);
    return m_used[device].insert(number).second;
}

}  // namespace devserver
