// The stand-in of the VK API under "/vk/method/<name>": each method answers from a script that a
// test sets, one entry per call (the last repeats): an HTTP status with a body. A method without a
// script answers 404. Requests are recorded by the server as every other. Thread-safe.
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace httplib {
struct Response;
}

namespace devserver {

class VkApiRoutes {
public:
    static constexpr const char* kPrefix = "/vk/method/";

    struct Reply {
        int status = 200;
        std::string body;
    };

    static bool Handles(const std::string& path) { return path.rfind(kPrefix, 0) == 0; }
    void Script(const std::string& method, std::vector<Reply> replies);
    void Answer(const std::string& path, httplib::Response& response);

private:
    std::mutex m_lock;
    std::map<std::string, std::vector<Reply>> m_scripts;
    std::map<std::string, std::size_t> m_calls;
};

}  // namespace devserver
