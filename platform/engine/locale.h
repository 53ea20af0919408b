// The device's locale: language and country ("ru-RU"), the language's three-letter ISO 639-2 code
// and the engine's system-language name. Taken from the environment (LC_ALL, LC_MESSAGES, LANG)
// on first use; "C", "POSIX" or nothing read as "en-US". Process-wide; main thread only.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// True for a language of two or three ASCII letters and a country that is empty or two letters.
bool IsLanguageAndCountry(std::string_view language, std::string_view country);

class Locale {
public:
    // "ll-CC", or "ll" when the locale names no country.
    static const std::string& Tag();
    static const std::string& Language();  // lower case, "ru"
    static const std::string& Country();   // upper case, "RU"; may be empty
    // Replaces the locale, as a POSIX locale name ("de_DE.UTF-8") or a tag ("de-DE").
    static void Set(std::string_view name);

    // The ISO 639-2 code of the language ("rus", "deu"); throws std::runtime_error for a language
    // the table does not know, as the device's query does.
    static std::string ThreeLetterLanguage();
    // The engine's name of the language ("Russian", "German"), "Unknown" when it has none.
    static std::string_view SystemLanguageName();
};

}  // namespace engine
