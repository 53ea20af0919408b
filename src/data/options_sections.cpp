/*
 * Files each reader under its path in one map, where a slash in the path decides whether the
 * reader is handed a single value or a whole section.
 */
#include "src/data/options_sections.h"

#include <map>
#include <utility>

#include "src/core/json_prefs.h"

namespace {

// The transparent comparison lets Hand look up a string_view without building a string.
std::map<std::string, OptionsSections::Reader, std::less<>> g_readers;

bool IsKeyPath(std::string_view path) { return path.find('/') != std::string_view::npos; }

}  // namespace

void OptionsSections::Register(std::string path, Reader reader) {
    if (reader) {
        g_readers[std::move(path)] = std::move(reader);
    } else {
        g_readers.erase(path);
    }
}

void OptionsSections::Hand(std::string_view path, const Json& value) {
    if (const auto found = g_readers.find(path); found != g_readers.end()) found->second(value);
}

void OptionsSections::HandSections(const JsonPrefs& options) {
    for (const auto& [path, reader] : g_readers) {
        // "Leagues" is handed over here, while "MatchmakerSettings/rules" is left for Hand.
        if (!IsKeyPath(path)) reader(options.ValueObjectDict(path));
    }
}
