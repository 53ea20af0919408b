// `Bundleinfo`: one bundle as the downloader sees it: its name, where it is (a local file or the
// content server's URL), the hash a manifest gives it and its size in bytes. A plain value owned by
// the downloader's lists; main thread only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/engine/hash128.h"

struct Bundleinfo {
    std::string bundleName;
    std::string pathOrUri;
    engine::Hash128 hash;
    std::int64_t size = 0;

    // The size is the file's length now (0 when it cannot be read).
    static Bundleinfo FromLocalPath(std::string name, const std::filesystem::path& file, engine::Hash128 hash) {
        std::error_code error;
        const std::uintmax_t length = std::filesystem::file_size(file, error);
        return {std::move(name), file.string(), hash, error ? 0 : static_cast<std::int64_t>(length)};
    }
    static Bundleinfo FromRemotePath(std::string name, std::string url, engine::Hash128 hash, std::int64_t size) {
        return {std::move(name), std::move(url), hash, size};
    }
};
