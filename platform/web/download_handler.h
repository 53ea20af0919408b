// Where the body of a web request goes while it arrives. The base keeps it in memory as text; a
// derived handler (a bundle download, a file) takes each block as it comes, with the length the
// server announced. Owned by its request (shared with whoever reads it); main thread only: blocks
// are handed over inside `web::Service`.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>

namespace web {

class DownloadHandler {
public:
    virtual ~DownloadHandler() = default;

    // The announced length of the body ("Content-Length"), before the first block.
    virtual void ReceiveContentLength(std::uint64_t length) { m_contentLength = length; }
    // One block; false stops the download with an error.
    virtual bool ReceiveData(std::span<const std::uint8_t> block);
    // The body is complete (not called when the request failed).
    virtual void CompleteContent() {}

    // The body kept in memory (empty for handlers that pass blocks on).
    const std::string& text() const { return m_text; }
    std::uint64_t contentLength() const { return m_contentLength; }
    std::uint64_t bytesReceived() const { return m_bytesReceived; }

protected:
    // Counts a block's bytes; derived handlers that override ReceiveData call it.
    void Count(std::size_t bytes) { m_bytesReceived += bytes; }

private:
    std::string m_text;
    std::uint64_t m_contentLength = 0;
    std::uint64_t m_bytesReceived = 0;
};

// Streams the body into a file: written to "<path>.part" and renamed over `path` once complete,
// so a broken download never leaves a truncated file under the final name.
class FileDownloadHandler : public DownloadHandler {
public:
    explicit FileDownloadHandler(std::filesystem::path path);
    ~FileDownloadHandler() override;

    bool ReceiveData(std::span<const std::uint8_t> block) override;
    void CompleteContent() override;

    const std::filesystem::path& path() const { return m_path; }
    // True once the file is in place.
    bool complete() const { return m_complete; }

private:
    std::filesystem::path m_path;
    std::filesystem::path m_partPath;
    std::ofstream m_out;
    bool m_complete = false;
};

}  // namespace web
