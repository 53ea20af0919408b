// The push service's remote-API stand-in under "/json/1.3": "setTags" keeps a device's tags;
// "createMessage" and "deleteMessage" act only with the API token of this server's configuration
// (field "auth" of the request), which no client holds. Bodies are {"request": {...}} JSON texts.
// Answers {"status": 1}, or {"status": 0, "error": text} with HTTP 400 for an unreadable request
// and 403 for a wrong token. Safe from any thread.
#pragma once

#include <map>
#include <mutex>
#include <string>

#include <nlohmann/json.hpp>

namespace devserver {

class PushApi {
public:
    static constexpr const char* kRoot = "/json/1.3";
    // The longest request the service reads: a device's tags or a few notifications.
    static constexpr std::size_t kBodyBound = 64 * 1024;

    explicit PushApi(std::string token) : m_token(std::move(token)) {}

    // The HTTP status and answer for a request to `path` (below the root) with `body`.
    int Answer(const std::string& path, const std::string& body, nlohmann::ordered_json& answer);
    // The tags last set for a hardware id; null when none.
    nlohmann::ordered_json Tags(const std::string& hardwareId) const;
    // Messages created and not deleted, by code.
    std::map<std::string, nlohmann::ordered_json> Messages() const;

private:
    const std::string m_token;
    mutable std::mutex m_lock;
    std::map<std::string, nlohmann::ordered_json> m_tags;
    std::map<std::string, nlohmann::ordered_json> m_messages;
    int m_nextMessage = 1;
};

}  // namespace devserver
