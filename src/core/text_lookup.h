// The hook through which core code asks for a localized text without depending on the localization
// service above it: the service installs its lookup at start-up, core calls `GetText`. Without a
// lookup the key itself is the text. Main thread only.
#pragma once

#include <string>
#include <string_view>

struct TextLookup {
    using Function = std::string (*)(std::string_view key);

    // Null removes the lookup.
    static void Install(Function lookup);
    static std::string GetText(std::string_view key);
};
