/*
 * Cuts the text into lines and each line at its first "=", then cleans key and text separately
 * before storing them. Blank surroundings, the carriage return of a Windows line end included,
 * never reach the table.
 */
#include "src/startup/localization_file.h"

#include <fmt/format.h>

#include "platform/engine/debug.h"

std::string TrimLocalizationText(std::string_view text) {
    constexpr std::string_view kBlank = " \t\r\n\v\f";
    const size_t first = text.find_first_not_of(kBlank);
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(kBlank) - first + 1));
}

LocalizationTable ParseLocalizationFile(std::string_view text, std::string_view languageName) {
    LocalizationTable table;
    size_t start = 0;
    // A last line without a line feed still counts: `end` becomes the size, and `start` then lands
    // one past it, which ends the loop.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (line.size() < 2 || line[0] == '#' || line[1] == '#') continue;
        const size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            engine::Debug::Log(fmt::format("Localization loading error ({0}): line = {1}", languageName, line));
            continue;
        }
        const size_t second = line.find('=', equals + 1);
        // The text stops at a second "=", so "k=a=b" stores "a" under "k".
        std::string value(line.substr(equals + 1, second == std::string_view::npos ? std::string_view::npos : second - equals - 1));
        for (char& c : value) {
            // Done before trimming, so a backslash at either end of the text disappears with the
            // blanks.
            if (c == '\\') c = '\n';
        }
        std::string key = TrimLocalizationText(line.substr(0, equals));
        if (table.contains(key)) {
            engine::Debug::LogError(fmt::format("Localization key {0} already exists in file {1}.txt", key, languageName));
            continue;
        }
        table.emplace(std::move(key), TrimLocalizationText(value));
    }
    return table;
}
