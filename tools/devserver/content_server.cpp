/*
 * Serves files below one root folder and injects two faults for tests. A download counts the
 * request and takes a pending cut under the lock, then resolves and reads the file with the lock
 * released, so slow reads don't hold up other handlers. CutOff only sets a counter that later
 * downloads use up, while DropBundle rewrites the set on disk, so its effect outlasts this object.
 */
#include "tools/devserver/content_server.h"

#include <httplib.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>

#include <nlohmann/json.hpp>

namespace devserver {

namespace {

using Json = nlohmann::ordered_json;

bool ReadFile(const std::filesystem::path& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    bytes = text.str();
    return true;
}

bool WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    return static_cast<bool>(out);
}

}  // namespace

std::filesystem::path ContentServer::Resolve(const std::string& relativePath) const {
    std::error_code error;
    const std::filesystem::path root = std::filesystem::weakly_canonical(m_root, error);
    const std::filesystem::path file = std::filesystem::weakly_canonical(m_root / relativePath, error);
    // Compared component by component, not as text: with root /data/out, "../outside/x" becomes
    // /data/outside/x, whose third part differs from "out", so it is refused although the strings
    // share a prefix.
    const auto [rootEnd, unused] = std::mismatch(root.begin(), root.end(), file.begin(), file.end());
    if (error || rootEnd != root.end() || !std::filesystem::is_regular_file(file, error)) return {};
    return file;
}

void ContentServer::Mount(httplib::Server& server) {
    server.Get(R"(/assets/(.+))", [this](const httplib::Request& request, httplib::Response& response) {
        const std::string relative = request.matches[1];
        bool cut = false;
        {
            const std::lock_guard lock(m_lock);
            // Counted before the file is looked up, so requests that end in 404 count as well.
            ++m_requests[relative];
            if (const auto found = m_cuts.find(relative); found != m_cuts.end() && found->second > 0) {
                --found->second;
                cut = true;
            }
        }
        const std::filesystem::path file = Resolve(relative);
        auto body = std::make_shared<std::string>();
        if (file.empty() || !ReadFile(file, *body)) {
            response.status = 404;
            response.set_content("Not Found", "text/plain");
            return;
        }
        if (!cut) {
            response.set_content(*body, "application/octet-stream");
            return;
        }
        // The provider runs after this handler has returned, so it shares ownership of the body.
        // For 10 bytes it announces 10, sends 5 at offset 0, and is called again at offset 5,
        // where it fails.
        response.set_content_provider(body->size(), "application/octet-stream",
                                      [body](size_t offset, size_t, httplib::DataSink& sink) {
                                          if (offset > 0) return false;  // closes the connection mid-body
                                          sink.write(body->data(), body->size() / 2);
                                          return true;
                                      });
    });
}

bool ContentServer::DropBundle(const std::string& set, const std::string& bundleName) {
    const std::lock_guard lock(m_lock);
    const std::filesystem::path folder = m_root / set;
    // The set's last folder also names its manifests: "ugrastan/1.0.0/Linux" holds "Linux" and
    // "Linux.json".
    const std::string platform = std::filesystem::path(set).filename().string();
    std::string manifestText;
    std::string sizesText;
    if (!ReadFile(folder / platform, manifestText) || !ReadFile(folder / (platform + ".json"), sizesText)) return false;
    // With exceptions off, malformed text parses to a discarded value, which the is_object checks
    // below turn into false.
    Json manifest = Json::parse(manifestText, nullptr, false);
    Json sizes = Json::parse(sizesText, nullptr, false);
    if (!manifest.is_object() || !manifest["assets"].is_array() || !sizes.is_object()) return false;
    for (Json& asset : manifest["assets"]) {
        if (asset.value("kind", "") != "manifest") continue;
        // The bundle list is JSON kept as a string inside the asset, so it is parsed, filtered and
        // dumped back into "text".
        Json list = Json::parse(asset.value("text", ""), nullptr, false);
        if (!list.is_object() || !list["bundles"].is_array()) return false;
        Json kept = Json::array();
        for (Json& entry : list["bundles"]) {
            if (entry.value("name", "") != bundleName) kept.push_back(std::move(entry));
        }
        list["bundles"] = std::move(kept);
        asset["text"] = list.dump();
    }
    sizes.erase(bundleName);
    std::error_code ignored;
    // A bundle file that is already gone is no failure; the result depends on the two manifests
    // alone.
    std::filesystem::remove(folder / bundleName, ignored);
    return WriteFile(folder / (platform + ".json"), sizes.dump(2)) && WriteFile(folder / platform, manifest.dump());
}

void ContentServer::CutOff(const std::string& relativePath, int times) {
    const std::lock_guard lock(m_lock);
    m_cuts[relativePath] = times;
}

int ContentServer::Requests(const std::string& relativePath) const {
    const std::lock_guard lock(m_lock);
    const auto found = m_requests.find(relativePath);
    return found == m_requests.end() ? 0 : found->second;
}

}  // namespace devserver
