/*
 * Follows a text from its file to the caller: lines are parsed into a table, the table is
 * installed, a lookup puts parameters into the text, and server texts are laid over it. The table
 * and the language are reached through static calls, so a test first installs what it needs with
 * Load or by adding the component. The last test runs the chain from a packed bundle; loading
 * takes frames there, so frames are run after each change of language before a text is read.
 */
#include "src/startup/localizer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "platform/engine/game_object.h"
#include "platform/engine/json.h"
#include "platform/engine/locale.h"
#include "src/core/clock.h"
#include "src/startup/asset_bundle_manager.h"
#include "src/startup/asset_bundle_utility.h"
#include "tests/startup/bundle_tree.h"
#include "tests/testing/engine_fixture.h"
#include "tests/testing/log_capture.h"

namespace {

using engine::LogLevel;
using Language = Localizer::LocalizationLanguage;

TEST(LocalizationFileTest, LinesCommentsEqualsAndBackslashes) {
    kr_test::LogCapture log;
    const LocalizationTable table = ParseLocalizationFile(
        "a = b = c\n"
        "x\n"
        " # skipped\n"
        "#also\n"
        "no equals here\n"
        "two = one\\two\r\n"
        "tail = end\\\n"
        "a = later\n"
        "spaced  =  value  ",
        "English");
    // A value is what stands between the first and the second equals sign, so "a = b = c" gives
    // "b". A backslash turns into a line break, and one at the end of the line leaves nothing
    // behind, as "tail" shows. Of two equal keys the first wins: "later" is logged and dropped.
    const LocalizationTable expected = {{"a", "b"}, {"two", "one\ntwo"}, {"tail", "end"}, {"spaced", "value"}};
    EXPECT_EQ(table, expected);
    EXPECT_TRUE(log.Contains(LogLevel::Log, "Localization loading error (English): line = no equals here"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Localization key a already exists in file English.txt"));
    EXPECT_EQ(log.Entries().size(), 2u);  // the one-character line and the comments are silent
}

// The shipped texts: both languages carry the same keys, among them those the program shows in a
// message box of its own.
TEST(LocalizationFileTest, TheShippedLanguagesCarryTheSameKeys) {
    kr_test::LogCapture log;
    const auto Keys = [](const char* language) {
        std::ifstream in(std::string(KR_SOURCE_DIR) + "/content/common/localization/" + language + ".txt");
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        std::set<std::string> keys;
        for (const auto& [key, value] : ParseLocalizationFile(text, language)) keys.insert(key);
        return keys;
    };
    const std::set<std::string> english = Keys("English");
    EXPECT_EQ(Keys("Russian"), english);
    // Two files that could not be read would give two empty sets and pass as equal; asking for
    // known keys rules that out.
    for (const char* shown : {"NetDisconnect", "RetryConnectQuestion", "ServerUnavailable"}) EXPECT_TRUE(english.contains(shown)) << shown;
    // A set hides a key written twice in one file, so duplicates are looked for in the parser's
    // log.
    EXPECT_FALSE(log.ContainsPart(LogLevel::Error, "already exists"));
}

class LocalizerTest : public kr_test::EngineTest {};

TEST_F(LocalizerTest, BeforeLoadingEveryTextIsEmptyAndLogged) {
    EXPECT_EQ(Localizer::GetText("Hello"), "");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Localization is not loaded. Trying to get value for key 'Hello'"));
}

TEST_F(LocalizerTest, ParametersZeroToElevenReplaceTheHighestIndexFirst) {
    Localizer::Load({{"Swap", "%%1 and %%0"}, {"Many", "%%0|%%1|%%10|%%11|%%12"}, {"Empty", ""}});
    const std::string two[] = {"a", "b"};
    EXPECT_EQ(Localizer::GetText("Swap", two), "b and a");
    std::vector<std::string> twelve;
    for (int i = 0; i < 12; ++i) twelve.push_back("p" + std::to_string(i));
    // Twelve parameters have the indices 0 to 11, so %%12 names none and stays as written. Taken
    // as %%1 followed by a 2 it would come out as "p12".
    EXPECT_EQ(Localizer::GetText("Many", twelve), "p0|p1|p10|p11|%%12");
    EXPECT_EQ(Localizer::GetText("Swap"), "%%1 and %%0");

    // A key with an empty text counts as missing: the result is empty either way, and the log says
    // not found.
    EXPECT_EQ(Localizer::GetText("Empty"), "");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Localization: key 'Empty' not found."));
    EXPECT_EQ(Localizer::GetText("Nope"), "");
}

TEST_F(LocalizerTest, ServerOverridesReplaceAndAddTextsAndStopAtABadMember) {
    Localizer::Load({{"Hello", "Hi"}, {"Bye", "Bye"}});
    // In the raw string the JSON escape stands for one backslash, which becomes a line break as in
    // the files; outer spaces are trimmed, and the number 5 is taken as the text "5".
    Localizer::ApplyServerLocalization(Json::parse(R"({"Hello": " Hey\\there ", "New": 5})"));
    EXPECT_EQ(Localizer::GetText("Hello"), "Hey\nthere");
    EXPECT_EQ(Localizer::GetText("New"), "5");
    // Members are applied one at a time and nothing is rolled back, so a failure leaves the table
    // partly changed. The check also needs the members in document order: sorted by name, "Bad"
    // would come before "Bye" and stop it.
    EXPECT_THROW(Localizer::ApplyServerLocalization(Json::parse(R"({"Bye": "So long", "Bad": null})")), std::runtime_error);
    EXPECT_EQ(Localizer::GetText("Bye"), "So long");  // applied before the failure
    EXPECT_THROW(Localizer::ApplyServerLocalization(Json::parse("[1]")), std::runtime_error);
}

TEST_F(LocalizerTest, DefaultLanguageFromTheDeviceLocale) {
    const std::pair<const char*, Language> cases[] = {
        {"hy_AM", Language::Russian}, {"uk_UA", Language::Russian}, {"de_DE", Language::German},
        {"ja_JP", Language::Japanese}, {"pt_BR", Language::English}, {"en_US", Language::English},
    };
    for (const auto& [locale, expected] : cases) {
        engine::Locale::Set(locale);
        EXPECT_EQ(Localizer::GetDefaultLanguage(), expected) << locale;
    }
}

TEST_F(LocalizerTest, TextsComeFromTheLocalizationBundleAndFollowTheLanguage) {
    const auto content = dataDir / "content";
    kr_test::WriteTextFile(content, "common/localization/bundle.json", "{}");
    kr_test::WriteTextFile(content, "common/localization/English.txt", "TimeDays = d\nTimeHours = h\nHello = Hi %%0");
    kr_test::WriteTextFile(content, "common/localization/Russian.txt", "TimeDays = дн\nTimeHours = ч\nHello = Привет %%0");
    kr_test::PackOrFail(content, dataDir / "assets" / Utility::GetPlatformName());
    engine::GameObject* persistent = engine::GameObject::Create("GameData");
    persistent->AddComponent<AssetBundleManager>();
    AssetBundleManager::SetSourceAssetBundleAbsoluteDirectory((dataDir / "assets").string());
    AssetBundleManager::Initialize();
    Frames(1);

    // The component starts in the device's language, so the locale has to be set before it is
    // added; no SetLanguage call is needed for English.
    engine::Locale::Set("en_US");
    persistent->AddComponent<Localizer>();
    Frames(4);
    ASSERT_TRUE(Localizer::Loaded());
    const std::string name[] = {"Ann"};
    EXPECT_EQ(Localizer::GetText("Hello", name), "Hi Ann");
    // 93784 s are 1 day (86400 s), 2 hours (7200 s) and 184 s; only the days and hours are shown.
    // The flag puts a space between number and unit.
    EXPECT_EQ(Clock::GetTimerString(93784, true), "1 d 2 h");  // core's texts go through the hook

    // Two changes in one frame: only the newest language's table is installed.
    Localizer::SetLanguage(Language::Russian);
    Localizer::SetLanguage(Language::English);
    Localizer::SetLanguage(Language::Russian);
    Frames(4);
    EXPECT_EQ(Localizer::GetText("Hello", name), "Привет Ann");
    EXPECT_EQ(Clock::GetTimerString(93784, false), "1дн 2ч");
}

}  // namespace
