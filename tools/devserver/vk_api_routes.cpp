/*
 * Replays scripted replies by method name, counting the calls of each method under one lock.
 */
#include "tools/devserver/vk_api_routes.h"

#include <algorithm>

#include <httplib.h>

namespace devserver {

void VkApiRoutes::Script(const std::string& method, std::vector<Reply> replies) {
    std::lock_guard lock(m_lock);
    m_scripts[method] = std::move(replies);
    // A new script starts from its first reply, whatever was answered before.
    m_calls[method] = 0;
}

void VkApiRoutes::Answer(const std::string& path, httplib::Response& response) {
    const std::string method = path.substr(std::char_traits<char>::length(kPrefix));
    Reply reply{404, "Not Found"};
    {
        std::lock_guard lock(m_lock);
        const auto script = m_scripts.find(method);
        if (script != m_scripts.end() && !script->second.empty()) {
            std::size_t& calls = m_calls[method];
            // With two replies, calls 0, 1 and 2 give entries 0, 1 and 1. The emptiness check
            // above keeps the size minus one from wrapping.
            reply = script->second[std::min(calls, script->second.size() - 1)];
            ++calls;
        }
    }
    response.status = reply.status;
    response.set_content(reply.body, "application/json");
}

}  // namespace devserver
