#include "src/startup/download_file_task.h"

DownloadFileTask::DownloadFileTask(std::string uri, std::filesystem::path fileName, std::filesystem::path tempFile,
                                   engine::Hash128 hash, std::int64_t size)
    : m_uri(std::move(uri)),
      m_fileName(std::move(fileName)),
      m_tempFile(std::move(tempFile)),
      m_hash(hash),
      m_sizeToDownload(size) {}

void DownloadFileTask::Start() {
    Release();
    m_request = web::WebRequest::Get(m_uri);
    m_handler = std::make_shared<web::FileDownloadHandler>(m_tempFile);
    m_request->SetDownloadHandler(m_handler);
    m_request->Send();
    ++m_tries;
}

std::int64_t DownloadFileTask::Downloaded() const {
    return m_request ? static_cast<std::int64_t>(m_request->downloadHandler().bytesReceived()) : 0;
}

bool DownloadFileTask::Received() const {
    return m_request && m_request->isDone() && m_request->error().empty() && m_handler && m_handler->complete();
}
