// The game server's text overrides: GET "/translations/<stamp>/client.<code>.json" answers the
// file "translations/<stamp>/client.<code>.json" of the content folder, a JSON object of key to
// text, while <stamp> is the served options' "ClientLocalization" "current". Another stamp, a
// code that is not two lower-case letters, or a language without a file is not found. Stateless;
// safe from any thread.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace devserver {

class TranslationRoutes {
public:
    static constexpr const char* kRoot = "/translations/";

    // The file that answers `path`, or none when the path names no served translation.
    static std::optional<std::filesystem::path> File(const std::string& path, const std::filesystem::path& contentDir,
                                                     const nlohmann::ordered_json& options);
};

}  // namespace devserver
