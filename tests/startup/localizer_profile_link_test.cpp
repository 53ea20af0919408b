/*
 * Checks the numbered view of languages that the profile gets from the localizer: the default read
 * from the device locale as a number, and a change by number that takes effect only when the
 * number stands for a language.
 */
#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/locale.h"
#include "src/startup/localizer.h"
#include "src/startup/localizer_profile_link.h"
#include "tests/testing/engine_fixture.h"
#include "tests/testing/locale_scope.h"

namespace {

using engine::LogLevel;
using Language = Localizer::LocalizationLanguage;

class LocalizerProfileLinkTest : public kr_test::EngineTest {};

TEST_F(LocalizerProfileLinkTest, TheProfileReadsTheDeviceLanguageAndSetsKnownOnes) {
    const kr_test::LocaleScope keepLocale;
    LocalizerProfileLink links;
    engine::Locale::Set("de_DE");
    EXPECT_EQ(links.DefaultLanguage(), 3);

    engine::GameObject::Create("GameData")->AddComponent<Localizer>();
    links.SetLanguage(1);
    EXPECT_EQ(Localizer::Language(), Language::Russian);
    // Russian differs from the German default of the de_DE locale, so a refused number that reset
    // the language instead of keeping it would show here.
    for (const std::int32_t unknown : {-1, 11, 99}) {
        links.SetLanguage(unknown);
        EXPECT_EQ(Localizer::Language(), Language::Russian) << unknown;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Localizer: no language " + std::to_string(unknown) + "; the language stays"));
    }
}

}  // namespace
