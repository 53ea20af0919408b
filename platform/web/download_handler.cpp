/*
 * Takes a download's body block by block, into a string or into a part file that gets the final
 * name only at the end. The file handler opens the part file at the first block, and its
 * destructor deletes it unless CompleteContent has moved it into place.
 */
#include "platform/web/download_handler.h"

#include <system_error>

#include "platform/engine/debug.h"

namespace web {

bool DownloadHandler::ReceiveData(std::span<const std::uint8_t> block) {
    m_text.append(reinterpret_cast<const char*>(block.data()), block.size());
    Count(block.size());
    return true;
}

FileDownloadHandler::FileDownloadHandler(std::filesystem::path path)
    : m_path(std::move(path)), m_partPath(m_path.string() + ".part") {}

FileDownloadHandler::~FileDownloadHandler() {
    if (m_out.is_open()) {
        // Closed before the removal, since some platforms refuse to delete an open file.
        m_out.close();
    }
    if (!m_complete) {
        std::error_code ignored;
        std::filesystem::remove(m_partPath, ignored);
    }
}

bool FileDownloadHandler::ReceiveData(std::span<const std::uint8_t> block) {
    if (!m_out.is_open()) {
        std::error_code ignored;
        if (m_partPath.has_parent_path()) std::filesystem::create_directories(m_partPath.parent_path(), ignored);
        m_out.open(m_partPath, std::ios::binary | std::ios::trunc);
        if (!m_out) {
            engine::Debug::LogError("Can't write the download to " + m_partPath.string());
            return false;
        }
    }
    m_out.write(reinterpret_cast<const char*>(block.data()), static_cast<std::streamsize>(block.size()));
    Count(block.size());
    return static_cast<bool>(m_out);
}

void FileDownloadHandler::CompleteContent() {
    if (!m_out.is_open()) {
        m_out.open(m_partPath, std::ios::binary | std::ios::trunc);  // an empty body is an empty file
    }
    // The close writes out what is still buffered, so it comes before the rename.
    m_out.close();
    std::error_code error;
    std::filesystem::rename(m_partPath, m_path, error);
    if (error) {
        engine::Debug::LogError("Can't move the download to " + m_path.string() + ": " + error.message());
        // m_complete stays false here, so the destructor removes the part file.
        return;
    }
    m_complete = true;
}

}  // namespace web
