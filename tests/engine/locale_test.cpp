/*
 * Checks how a system locale name becomes a tag, a language, a country and a three-letter code.
 * The locale is state shared by all callers: it is read from the environment on first use, or
 * replaced through Set. The later tests call Set before they query, so they do not depend on the
 * machine's environment.
 */
#include "platform/engine/locale.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

namespace {

using engine::Locale;

// The environment is read on first use, so the reading is made in a fresh process of its own (a
// death-test child that runs this test alone), which says what it read on its way out.
TEST(Locale, ReadsTheEnvironmentInItsOrder) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // LC_ALL is set but empty, so it is passed over, and LC_MESSAGES wins over LANG: German and
    // not French. _Exit does not promise to flush open streams, so the output is flushed before
    // it.
    EXPECT_EXIT(
        {
            setenv("LC_ALL", "", 1);
            setenv("LC_MESSAGES", "de_DE.UTF-8", 1);
            setenv("LANG", "fr_FR.UTF-8", 1);
            std::fprintf(stderr, "read %s %s %s\n", Locale::Tag().c_str(), Locale::ThreeLetterLanguage().c_str(),
                         std::string(Locale::SystemLanguageName()).c_str());
            std::fflush(stderr);
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "read de-DE deu German\n");
}

TEST(Locale, NamesInTheFormsTheyComeIn) {
    struct Case {
        const char* name;
        const char* tag;
        const char* language;
        const char* country;
    };
    // Encoding and modifier suffixes are cut off and letter case is normalised. "ja" shows that a
    // language alone is enough. C, POSIX, an empty name and names of the wrong shape all fall back
    // to en-US.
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
    // Filipino already has three letters and is kept as it is.
    const std::pair<const char*, const char*> cases[] = {
        {"ru_RU", "rus"}, {"kk_KZ", "kaz"}, {"zh_CN", "zho"}, {"fr_CA", "fra"}, {"hy_AM", "hye"}, {"fil_PH", "fil"},
    };
    for (const auto& [name, code] : cases) {
        Locale::Set(name);
        EXPECT_EQ(Locale::ThreeLetterLanguage(), code) << name;
    }
    // Swahili is well-formed but has no entry. The code lookup throws for it, while the language
    // name falls back to "Unknown".
    Locale::Set("sw_KE");
    EXPECT_THROW(Locale::ThreeLetterLanguage(), std::runtime_error);
    EXPECT_EQ(Locale::SystemLanguageName(), "Unknown");
}

}  // namespace
