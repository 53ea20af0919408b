// `DownloadFileTask`: one bundle the downloader fetches: a GET of its URL streamed into a
// temporary file, which only the downloader moves under the bundle's name once the content hash
// matches, so an interrupted or corrupted transfer never sits under the real name. Owned by the
// downloader's task lists; main thread only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/engine/hash128.h"
#include "platform/web/web_request.h"

class DownloadFileTask {
public:
    // `tempFile` is this task's own name in the downloader's scratch folder.
    DownloadFileTask(std::string uri, std::filesystem::path fileName, std::filesystem::path tempFile,
                     engine::Hash128 hash, std::int64_t size);

    // Drops the previous request and sends a new one; counts one try.
    void Start();
    // Drops the request (aborting it when it still runs).
    void Release() {
        m_request.reset();
        m_handler.reset();
    }

    // Bytes received by the running request (0 without one).
    std::int64_t Downloaded() const;
    // True without a request.
    bool IsDone() const { return !m_request || m_request->isDone(); }
    // The transfer ended with a complete body under the temporary name.
    bool Received() const;

    const std::string& Uri() const { return m_uri; }
    const std::filesystem::path& FileName() const { return m_fileName; }
    const std::filesystem::path& TempFile() const { return m_tempFile; }
    const engine::Hash128& Hash() const { return m_hash; }
    std::int64_t Size() const { return m_sizeToDownload; }
    int Tries() const { return m_tries; }
    float WaitForSeconds() const { return m_waitForSeconds; }
    void SetWaitForSeconds(float seconds) { m_waitForSeconds = seconds; }
    const std::shared_ptr<web::WebRequest>& Request() const { return m_request; }

private:
    std::string m_uri;
    std::filesystem::path m_fileName;
    std::filesystem::path m_tempFile;
    engine::Hash128 m_hash;
    std::int64_t m_sizeToDownload = 0;
    int m_tries = 0;
    float m_waitForSeconds = 0.0f;
    std::shared_ptr<web::WebRequest> m_request;
    std::shared_ptr<web::FileDownloadHandler> m_handler;
};
