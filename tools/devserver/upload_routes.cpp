/*
 * Keeps posted pictures in memory and serves them back by index, or passes them on to an
 * allow-listed host over https. Answer decodes the picture first, then either stores it or hands
 * it to Relay, and a failure on either path ends in the same refusal envelope. The stored
 * pictures, the allowed hosts and the recorded network files share one mutex. Mount must run
 * before a screenshot is answered, since its base URL goes into the reply.
 */
#include "tools/devserver/upload_routes.h"

#include <httplib.h>

#include <charconv>

#include "src/core/base64.h"

namespace devserver {

namespace {

constexpr const char* kScreenshots = "/screenshots/";

// An absent field reads as an empty string, so a missing upload address simply fails the scheme
// check in Relay.
std::string Field(const std::map<std::string, std::string>& fields, const char* name) {
    const auto found = fields.find(name);
    return found == fields.end() ? std::string() : found->second;
}

// Replaces the whole envelope, so nothing set in it earlier survives a refusal.
void Refuse(UploadRoutes::Json& answer) { answer = {{"status", 0}, {"error", UploadRoutes::kRefused}}; }

}  // namespace

bool UploadRoutes::Handles(const std::string& path) {
    return path == "/upload/screenshot" || path == "/upload/vk/wall" || path == "/upload/ok/wall";
}

void UploadRoutes::Mount(httplib::Server& server, std::function<std::string()> baseUrl) {
    m_baseUrl = std::move(baseUrl);
    server.Get(std::string(kScreenshots) + R"((\d+)\.jpg)", [this](const httplib::Request& request, httplib::Response& response) {
        const std::string digits = request.matches[1];
        std::size_t index = 0;
        const auto [end, failure] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
        const std::lock_guard lock(m_lock);
        // The route's pattern accepts a digit run of any length; one too large for the index type
        // fails to convert and answers 404, like an index past the end.
        if (failure != std::errc() || end != digits.data() + digits.size() || index >= m_screenshots.size()) {
            response.status = 404;
            return;
        }
        response.set_content(m_screenshots[index], "image/jpeg");
    });
}

void UploadRoutes::AllowHost(const std::string& host, std::filesystem::path caFile) {
    const std::lock_guard lock(m_lock);
    m_allowed[host] = std::move(caFile);
}

void UploadRoutes::Answer(const std::string& path, const std::map<std::string, std::string>& fields, Json& answer) {
    const std::optional<std::vector<std::uint8_t>> picture = Base64::Decode(Field(fields, "image"));
    if (!picture || picture->empty()) return Refuse(answer);
    std::string bytes(picture->begin(), picture->end());
    if (path == "/upload/screenshot") {
        std::size_t index = 0;
        {
            const std::lock_guard lock(m_lock);
            // The size before the push is the new picture's index, so both steps share one lock:
            // the first picture gets "0.jpg", the second "1.jpg". Pictures are not removed, so an
            // index keeps its meaning.
            index = m_screenshots.size();
            m_screenshots.push_back(std::move(bytes));
        }
        answer["url"] = m_baseUrl() + kScreenshots + std::to_string(index) + ".jpg";
        return;
    }
    // The networks name their file fields apart.
    const char* field = path == "/upload/vk/wall" ? "photo" : "pic1";
    if (!Relay(Field(fields, "uploadUrl"), field, bytes, answer)) Refuse(answer);
}

bool UploadRoutes::Relay(const std::string& uploadUrl, const std::string& field, const std::string& bytes, Json& answer) const {
    constexpr std::string_view kScheme = "https://";
    if (!uploadUrl.starts_with(kScheme)) return false;
    const std::size_t slash = uploadUrl.find('/', kScheme.size());
    // The port stays part of the host: after the scheme, "host:8443/up" splits into "host:8443"
    // and "/up". An allow-list entry must therefore spell the port the same way.
    const std::string host = uploadUrl.substr(kScheme.size(), slash == std::string::npos ? std::string::npos : slash - kScheme.size());
    const std::string target = slash == std::string::npos ? std::string("/") : uploadUrl.substr(slash);
    std::filesystem::path caFile;
    {
        const std::lock_guard lock(m_lock);
        const auto allowed = m_allowed.find(host);
        if (allowed == m_allowed.end()) return false;
        // The path is copied out so that the lock ends here; the request below may wait for
        // seconds and must not hold up the other routes.
        caFile = allowed->second;
    }
    httplib::Client client("https://" + host);
    client.enable_server_certificate_verification(true);
    if (!caFile.empty()) client.set_ca_cert_path(caFile.string());
    client.set_connection_timeout(5);
    client.set_read_timeout(10);
    const httplib::MultipartFormDataItems items = {{field, bytes, "screenshot.jpg", "image/jpeg"}};
    const httplib::Result result = client.Post(target, items);
    if (!result || result->status != 200) return false;
    // Parsing without exceptions turns a malformed body into a discarded value, which the object
    // check then rejects.
    const Json reply = Json::parse(result->body, nullptr, false);
    if (!reply.is_object()) return false;
    for (const auto& [key, value] : reply.items()) {
        // The envelope keeps its own status; the network's other keys are added or overwrite those
        // of the same name.
        if (key != "status") answer[key] = value;
    }
    return true;
}

void UploadRoutes::AnswerNetwork(const httplib::Request& request, httplib::Response& response) {
    const std::lock_guard lock(m_lock);
    for (const auto& [name, file] : request.files) m_networkFiles.push_back({name, file.content});
    response.set_content(m_networkAnswer, "application/json");
}

void UploadRoutes::SetNetworkAnswer(std::string body) {
    const std::lock_guard lock(m_lock);
    m_networkAnswer = std::move(body);
}

std::vector<UploadRoutes::NetworkFile> UploadRoutes::NetworkFiles() const {
    const std::lock_guard lock(m_lock);
    return m_networkFiles;
}

std::vector<std::string> UploadRoutes::Screenshots() const {
    const std::lock_guard lock(m_lock);
    return m_screenshots;
}

}  // namespace devserver
