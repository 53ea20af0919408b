/*
 * Resolves a request path to a translation file on disk, and finds none when the path's stamp is
 * not the served options' current one.
 */
#include "tools/devserver/translation_routes.h"

#include <regex>
#include <system_error>

namespace devserver {

std::optional<std::filesystem::path> TranslationRoutes::File(const std::string& path,
                                                             const std::filesystem::path& contentDir,
                                                             const nlohmann::ordered_json& options) {
    // The stamp is compared with the options' before it becomes part of a file name.
    static const std::regex kPath(R"(/translations/([^/]+)/client\.([a-z]{2})\.json)");
    std::smatch match;
    if (!std::regex_match(path, match, kPath)) return std::nullopt;
    const nlohmann::ordered_json* stamp = nullptr;
    if (options.is_object() && options.contains("ClientLocalization") && options["ClientLocalization"].is_object() &&
        options["ClientLocalization"].contains("current")) {
        stamp = &options["ClientLocalization"]["current"];
    }
    // With "current" at "a1", a path with stamp "a1" passes and one with "a0" finds nothing; so
    // does an absent, empty or non-string value.
    if (stamp == nullptr || !stamp->is_string() || stamp->get<std::string>().empty() || *stamp != match[1].str()) {
        return std::nullopt;
    }
    const std::filesystem::path file =
        contentDir / "translations" / stamp->get<std::string>() / ("client." + match[2].str() + ".json");
    std::error_code error;
    // With the error code passed in, a file system failure counts as a missing file instead of
    // throwing.
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
    return file;
}

}  // namespace devserver
