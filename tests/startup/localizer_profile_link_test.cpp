#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/locale.h"
#include "src/data/profile_links.h"
#include "src/startup/localizer.h"
#include "tests/testing/engine_fixture.h"

namespace {

using engine::LogLevel;
using Language = Localizer::LocalizationLanguage;

class LocalizerProfileLinkTest : public kr_test::EngineTest {};

TEST_F(LocalizerProfileLinkTest, TheProfileReadsTheDeviceLanguageAndSetsKnownOnes) {
    const ProfileLinks& links = ProfileLinks::Get();
    ASSERT_TRUE(links.defaultLanguage && links.setLanguage);
    engine::Locale::Set("de_DE");
    EXPECT_EQ(links.defaultLanguage(), 3);

    engine::GameObject::Create("GameData")->AddComponent<Localizer>();
    links.setLanguage(1);
    EXPECT_EQ(Localizer::Language(), Language::Russian);
    for (const std::int32_t unknown : {-1, 11, 99}) {
        links.setLanguage(unknown);
        EXPECT_EQ(Localizer::Language(), Language::Russian) << unknown;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Localizer: no language " + std::to_string(unknown) + "; the language stays"));
    }
}

}  // namespace
