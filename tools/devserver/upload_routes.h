// The game server's picture uploads. "/upload/screenshot" keeps the posted `image` (Base64 JPEG)
// and answers its public `url`, served under "/screenshots/". "/upload/vk/wall" and
// "/upload/ok/wall" relay the picture to the network's `uploadUrl` as a multipart file and merge
// the network's JSON answer into the envelope. The address comes from the client, so only https
// addresses of allow-listed hosts are relayed; any other is refused (error 1000) and nothing is
// posted. POST "/network/upload" plays a network's upload host: it records each file and answers
// what a test set. Thread-safe.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace devserver {

class UploadRoutes {
public:
    using Json = nlohmann::ordered_json;
    static constexpr const char* kNetworkPath = "/network/upload";
    static constexpr int kRefused = 1000;

    struct NetworkFile {
        std::string field;
        std::string bytes;
    };

    static bool Handles(const std::string& path);
    // `baseUrl` gives the server's own "https://host:port".
    void Mount(httplib::Server& server, std::function<std::string()> baseUrl);
    // Relays to "host:port" are allowed, its certificate checked against `caFile` (empty: the
    // system's authorities).
    void AllowHost(const std::string& host, std::filesystem::path caFile = {});
    // Fills the envelope of a game-server upload path; a refusal is status 0 with an error.
    void Answer(const std::string& path, const std::map<std::string, std::string>& fields, Json& answer);

    // The network stand-in's side.
    void AnswerNetwork(const httplib::Request& request, httplib::Response& response);
    void SetNetworkAnswer(std::string body);
    std::vector<NetworkFile> NetworkFiles() const;
    // The pictures kept by "/upload/screenshot", in order.
    std::vector<std::string> Screenshots() const;

private:
    bool Relay(const std::string& uploadUrl, const std::string& field, const std::string& bytes, Json& answer) const;

    std::function<std::string()> m_baseUrl;
    mutable std::mutex m_lock;
    std::map<std::string, std::filesystem::path> m_allowed;
    std::vector<std::string> m_screenshots;
    std::string m_networkAnswer = "{}";
    std::vector<NetworkFile> m_networkFiles;
};

}  // namespace devserver
