/*
 * Parses JSON answers and reads values out of them without throwing on bad text or unexpected
 * types. A caller chains the steps: `Parse`, then `At` to reach a node, then `Text` or `Flag`,
 * which both accept the null that `At` returns for a missing path.
 */
#include "src/social/answer_json.h"

#include <charconv>

namespace SocialAnswer {

std::optional<Json> Parse(std::string_view text) {
    // The `false` turns exceptions off, so bad text yields a discarded value, tested next.
    Json parsed = Json::parse(text, nullptr, false);
    if (parsed.is_discarded()) return std::nullopt;
    return parsed;
}

const Json* At(const Json& root, std::string_view path) {
    // An empty path gives the root itself. The result points into `root`, so it is valid only
    // while `root` lives unchanged.
    const Json* node = &root;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view key = path.substr(0, slash);
        // For "list/0/id" the keys are "list", "0" and "id"; after the last one no slash is left
        // and the path becomes empty, which ends the loop.
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (node->is_object()) {
            const auto found = node->find(key);
            if (found == node->end()) return nullptr;
            node = &*found;
        } else if (node->is_array()) {
            std::size_t index = 0;
            const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), index);
            // The whole key must be a number inside the list: "1a" stops before its end, "-1" does
            // not parse as unsigned, and "3" is out of range in a list of three.
            if (error != std::errc{} || end != key.data() + key.size() || index >= node->size()) return nullptr;
            node = &(*node)[index];
        } else {
            return nullptr;
        }
    }
    return node;
}

std::string Text(const Json* node) {
    if (node == nullptr || node->is_null() || node->is_structured()) return {};
    if (node->is_string()) return node->get<std::string>();
    return node->dump();
}

bool Flag(const Json* node) {
    if (node == nullptr) return false;
    if (node->is_boolean()) return node->get<bool>();
    if (node->is_number()) return node->get<double>() != 0.0;
    return false;
}

}  // namespace SocialAnswer
