// `TextLookup`: the localized texts as core code asks for them without depending on the
// localization service above it. Installed through `UpwardLink` by the service once its texts
// load; without it the key itself is the text. Main thread only.
#pragma once

#include <string>
#include <string_view>

class TextLookup {
public:
    virtual ~TextLookup() = default;

    virtual std::string Text(std::string_view key) const { return std::string(key); }

    // The installed lookup's text of `key`.
    static std::string GetText(std::string_view key);
};
