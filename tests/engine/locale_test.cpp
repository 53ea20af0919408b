#include "platform/engine/locale.h"

#include <cstdlib>
#include <stdexcept>

#include <gtest/gtest.h>

namespace {

using engine::Locale;

TEST(Locale, ReadsTheEnvironmentInItsOrder) {
    setenv("LC_ALL", "", 1);
    setenv("LC_MESSAGES", "de_DE.UTF-8", 1);
    setenv("LANG", "fr_FR.UTF-8", 1);
    EXPECT_EQ(Locale::Tag(), "de-DE");
    EXPECT_EQ(Locale::ThreeLetterLanguage(), "deu");
    EXPECT_EQ(Locale::SystemLanguageName(), "German");
}

TEST(Locale, NamesInTheFormsTheyComeIn) {
    struct Case {
        const char* name;
        const char* tag;
        const char* language;
        const char* country;
    };
    const Case cases[] = {
        {"ru_RU.UTF-8", "ru-RU", "ru", "RU"},
        {"ru-ru", "ru-RU", "ru", "RU"},
        {"sr_RS@latin", "sr-RS", "sr", "RS"},
        {"fil_PH", "fil-PH", "fil", "PH"},
        {"ja", "ja", "ja", ""},
        {"C", "en-US", "en", "US"},
        {"C.UTF-8", "en-US", "en", "US"},
        {"POSIX", "en-US", "en", "US"},
        {"", "en-US", "en", "US"},
        {"r1_RU", "en-US", "en", "US"},
        {"ru_RUS", "en-US", "en", "US"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Locale::Set(c.name);
        EXPECT_EQ(Locale::Tag(), c.tag);
        EXPECT_EQ(Locale::Language(), c.language);
        EXPECT_EQ(Locale::Country(), c.country);
    }
}

TEST(Locale, ThreeLetterCodes) {
    const std::pair<const char*, const char*> cases[] = {
        {"ru_RU", "rus"}, {"kk_KZ", "kaz"}, {"zh_CN", "zho"}, {"fr_CA", "fra"}, {"hy_AM", "hye"}, {"fil_PH", "fil"},
    };
    for (const auto& [name, code] : cases) {
        Locale::Set(name);
        EXPECT_EQ(Locale::ThreeLetterLanguage(), code) << name;
    }
    Locale::Set("sw_KE");
    EXPECT_THROW(Locale::ThreeLetterLanguage(), std::runtime_error);
    EXPECT_EQ(Locale::SystemLanguageName(), "Unknown");
}

}  // namespace
