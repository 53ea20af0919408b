// The content server inside the devserver: hands out the bundler's output under "/assets/",
// so "/assets/ugrastan/1.0.0/Linux/common/localization" is that file of the bundle folder (a
// "?=" cache-busting query is ignored). For tests it can drop a bundle from a set (its file and
// its entries in the platform and size manifests) and cut the next downloads of a file off
// mid-body. Mounted on the devserver's HTTP server; the fault calls are safe from any thread
// while the handler threads run.
#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <string>

namespace httplib {
class Server;
}  // namespace httplib

namespace devserver {

class ContentServer {
public:
    static constexpr const char* kPrefix = "/assets/";

    // `root` holds "<title>/<version>/<platform>/" folders as the bundler writes them.
    explicit ContentServer(std::filesystem::path root) : m_root(std::move(root)) {}

    void Mount(httplib::Server& server);

    // `set` is "<title>/<version>/<platform>"; the platform manifest and the size manifest forget
    // the bundle and its file goes. False when the set's manifests can't be read or written.
    bool DropBundle(const std::string& set, const std::string& bundleName);
    // The next `times` answers for `relativePath` (under "/assets/") announce the whole length,
    // send half the body and close the connection.
    void CutOff(const std::string& relativePath, int times);
    // Requests seen for `relativePath`.
    int Requests(const std::string& relativePath) const;

private:
    // The file a request names, or empty when it is not a file inside the root.
    std::filesystem::path Resolve(const std::string& relativePath) const;

    std::filesystem::path m_root;
    mutable std::mutex m_lock;
    std::map<std::string, int> m_cuts;
    std::map<std::string, int> m_requests;
};

}  // namespace devserver
