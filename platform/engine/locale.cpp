/*
 * Holds one process-wide locale and answers queries about it. The first query reads the
 * environment unless Set came earlier, and both routes go through Parse, which normalises the name
 * or falls back to en-US. The three-letter code and the system name are then looked up in a
 * constant table by two-letter language. Nothing here locks, so the shared state relies on being
 * used from one thread.
 */
#include "platform/engine/locale.h"
#include "platform/engine/ascii.h"

#include <array>
#include <cstdlib>
#include <stdexcept>

#include <fmt/format.h>

namespace engine {
namespace {

// The views point at string literals, so they stay valid for the life of the process.
struct Language {
    std::string_view twoLetter;
    std::string_view threeLetter;  // ISO 639-2, the terminology form where there are two
    std::string_view systemName;
};

// "Unknown" marks a language that has a three-letter code but no system name of its own.
constexpr std::array kLanguages = {
    Language{"ar", "ara", "Arabic"},     Language{"az", "aze", "Unknown"},    Language{"ba", "bak", "Unknown"},
    Language{"be", "bel", "Belarusian"}, Language{"bg", "bul", "Bulgarian"},  Language{"cs", "ces", "Czech"},
    Language{"da", "dan", "Danish"},     Language{"de", "deu", "German"},     Language{"el", "ell", "Greek"},
    Language{"en", "eng", "English"},    Language{"es", "spa", "Spanish"},    Language{"et", "est", "Estonian"},
    Language{"fi", "fin", "Finnish"},    Language{"fr", "fra", "French"},     Language{"he", "heb", "Hebrew"},
    Language{"hu", "hun", "Hungarian"},  Language{"hy", "hye", "Unknown"},    Language{"id", "ind", "Indonesian"},
    Language{"it", "ita", "Italian"},    Language{"ja", "jpn", "Japanese"},   Language{"kk", "kaz", "Unknown"},
    Language{"ko", "kor", "Korean"},     Language{"ky", "kir", "Unknown"},    Language{"lt", "lit", "Lithuanian"},
    Language{"lv", "lav", "Latvian"},    Language{"mn", "mon", "Unknown"},    Language{"nl", "nld", "Dutch"},
    Language{"no", "nor", "Norwegian"},  Language{"pl", "pol", "Polish"},     Language{"pt", "por", "Portuguese"},
    Language{"ro", "ron", "Romanian"},   Language{"ru", "rus", "Russian"},    Language{"sk", "slk", "Slovak"},
    Language{"sv", "swe", "Swedish"},    Language{"tg", "tgk", "Unknown"},    Language{"th", "tha", "Thai"},
    Language{"tk", "tuk", "Unknown"},    Language{"tr", "tur", "Turkish"},    Language{"tt", "tat", "Unknown"},
    Language{"uk", "ukr", "Ukrainian"},  Language{"uz", "uzb", "Unknown"},    Language{"vi", "vie", "Vietnamese"},
    Language{"zh", "zho", "Chinese"},
};

// The strings are meaningful only once read is true; LocaleCurrent sees to that before handing the
// state out.
struct LocaleState {
    bool read = false;
    std::string tag;
    std::string language;
    std::string country;
};

LocaleState g_locale;

// Compares case-sensitively, which works because Parse stores the language in lower case. Returns
// null for a language outside the table.
const Language* Find(std::string_view twoLetter) {
    for (const Language& language : kLanguages) {
        if (language.twoLetter == twoLetter) {
            return &language;
        }
    }
    return nullptr;
}


// Accepts ASCII letters only, whatever the C locale. Empty text passes, so the caller has to check
// the length.
bool IsLetters(std::string_view text) {
    for (char c : text) {
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) {
            return false;
        }
    }
    return true;
}

// Replaces the whole state from one name. "de_DE.UTF-8" is cut to "de_DE", split into "de" and
// "DE", and stored with the tag "de-DE"; a plain "de" leaves the country empty and the tag "de".
void Parse(std::string_view name) {
    // "ll_CC.codeset@modifier" or "ll-CC": only the language and the country matter.
    name = name.substr(0, name.find_first_of(".@"));
    // Without a separator cut is npos, and substr then takes the whole name as the language.
    std::size_t cut = name.find_first_of("_-");
    std::string_view language = name.substr(0, cut);
    std::string_view country = cut == std::string_view::npos ? std::string_view{} : name.substr(cut + 1);
    // "C" is too short and "POSIX" too long for a language, so both end up here, as does an empty
    // name. Language and country are replaced together, so no half of a rejected name survives.
    if (!IsLanguageAndCountry(language, country)) {
        language = "en";
        country = "US";
    }
    g_locale.language.clear();
    for (char c : language) {
        g_locale.language += engine::AsciiLower(c);
    }
    g_locale.country.clear();
    for (char c : country) {
        g_locale.country += engine::AsciiUpper(c);
    }
    g_locale.tag = g_locale.country.empty() ? g_locale.language : g_locale.language + "-" + g_locale.country;
    // Set also passes through here, so a locale set before the first query is not overwritten from
    // the environment.
    g_locale.read = true;
}

// The environment is read at most once; later changes to its variables have no effect.
const LocaleState& LocaleCurrent() {
    if (!g_locale.read) {
        const char* name = nullptr;
        for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            const char* value = std::getenv(variable);
            // A variable set to empty text counts as unset, and the search goes on to the next in
            // order of precedence.
            if (value != nullptr && value[0] != '\0') {
                name = value;
                break;
            }
        }
        Parse(name != nullptr ? name : "");
    }
    return g_locale;
}

}  // namespace

bool IsLanguageAndCountry(std::string_view language, std::string_view country) {
    return (language.size() == 2 || language.size() == 3) && IsLetters(language) &&
           (country.empty() || (country.size() == 2 && IsLetters(country)));
}

// These return references into the shared state, so a later Set changes the text behind them; copy
// it to keep the old value.
const std::string& Locale::Tag() { return LocaleCurrent().tag; }
const std::string& Locale::Language() { return LocaleCurrent().language; }
const std::string& Locale::Country() { return LocaleCurrent().country; }
void Locale::Set(std::string_view name) { Parse(name); }

std::string Locale::ThreeLetterLanguage() {
    const std::string& language = LocaleCurrent().language;
    // A three-letter language is returned as it stands, without a check against the table, so only
    // an unlisted two-letter one can throw.
    if (language.size() == 3) {
        return language;
    }
    if (const auto* known = Find(language)) {
        return std::string(known->threeLetter);
    }
    throw std::runtime_error(fmt::format("Couldn't find 3-letter language code for {0}", language));
}

// Find matches two-letter codes only, so a locale held with a three-letter language reads
// "Unknown".
std::string_view Locale::SystemLanguageName() {
    const auto* known = Find(LocaleCurrent().language);
    return known != nullptr ? known->systemName : "Unknown";
}

}  // namespace engine
