// Texts by key in the current language, with "{0}"-style parameters. This is its least form: a
// loaded text table and the lookup core code reaches through TextLookup (installed on load).
// Static; main thread only.
#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

class Localizer {
public:
    // Replaces the text table and installs the lookup that core code uses.
    static void Load(std::map<std::string, std::string, std::less<>> texts);
    static bool Loaded();
    static bool ContainsKey(std::string_view key);
    // The text of `key` with {0}, {1}, ... replaced by `parameters`; a missing key logs an error and
    // gives the key itself. A text whose placeholders do not match is logged and given unformatted.
    static std::string GetText(std::string_view key, std::span<const std::string> parameters = {});
};
