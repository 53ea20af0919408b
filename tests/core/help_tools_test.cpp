#include "src/core/help_tools.h"

#include <gtest/gtest.h>

#include "tests/testing/log_capture.h"

namespace {

enum class Mode : std::int32_t { Unknown = 0, Deathmatch = 1, Team = 2 };
KR_ENUM_NAMES(Mode, Unknown, Deathmatch, Team)

enum class Signed : std::int32_t { Minus = -1, Zero = 0, Plus = 1 };
KR_ENUM_NAMES(Signed, Minus, Zero, Plus)

TEST(HelpToolsTest, TryParseToEnumTakesSingleNamesOnly) {
    kr_test::LogCapture log;
    Mode mode = Mode::Unknown;
    EXPECT_TRUE(HelpTools::TryParseToEnum("team", mode, Mode::Unknown, false, true));
    EXPECT_EQ(mode, Mode::Team);
    EXPECT_FALSE(HelpTools::TryParseToEnum("team", mode, Mode::Deathmatch, false, false));
    EXPECT_EQ(mode, Mode::Deathmatch);
    EXPECT_FALSE(HelpTools::TryParseToEnum("2", mode, Mode::Unknown, false, true));
    EXPECT_FALSE(HelpTools::TryParseToEnum("Team, Deathmatch", mode, Mode::Unknown, false, true));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_FALSE(HelpTools::TryParseToEnum("", mode, Mode::Team, true, true));
    EXPECT_EQ(mode, Mode::Team);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Can't parse value  to enum of type Mode"));
    Signed s = Signed::Plus;
    EXPECT_FALSE(HelpTools::TryParseToEnum("x", s, true));
    EXPECT_EQ(s, Signed::Zero);  // lowest as unsigned: -1 is the largest
    EXPECT_EQ(HelpTools::GetParsedEnumValue("DEATHMATCH", Mode::Unknown, false, true), Mode::Deathmatch);
}

TEST(HelpToolsTest, CompareListsAsMultisets) {
    const std::vector<std::string> abb = {"a", "b", "b"}, bab = {"b", "a", "b"}, aab = {"a", "a", "b"}, none;
    EXPECT_TRUE(HelpTools::CompareLists(&abb, &bab));
    EXPECT_FALSE(HelpTools::CompareLists(&abb, &aab));
    EXPECT_TRUE(HelpTools::CompareLists(&none, &none));
    EXPECT_FALSE(HelpTools::CompareLists<std::string>(nullptr, &abb));
    EXPECT_FALSE(HelpTools::Approximately(1.0f, 1.5f, 0.5f));
    EXPECT_TRUE(HelpTools::IsEmptyCollection<std::vector<int>>(nullptr));
}

TEST(HelpToolsTest, ResponseCurveAndPower) {
    EXPECT_EQ(HelpTools::ApplySensitivity(0.3f, 0.5f), 0.3f);
    EXPECT_FLOAT_EQ(HelpTools::ApplySensitivity(0.5f, 0.0f), 0.125f);
    EXPECT_FLOAT_EQ(HelpTools::ApplySensitivity(-0.5f, 0.0f), -0.125f);
    EXPECT_NEAR(HelpTools::ApplySensitivity(1.0f, 1.0f), 0.9807f, 1e-4);
    EXPECT_NEAR(HelpTools::ApplySensitivity(-1.0f, 1.0f), -0.9807f, 1e-4);
    // The power of 0 is a tiny positive double, which narrows to 0 in single precision.
    EXPECT_GT(HelpTools::PowerA(0.0, 0.3333333432674408), 0.0);
    EXPECT_LT(HelpTools::PowerA(0.0, 0.3333333432674408), 1e-30);
    EXPECT_EQ(HelpTools::ApplySensitivity(0.0f, 1.0f), 0.0f);
    EXPECT_NEAR(HelpTools::PowerA(0.5, 0.3333333432674408), 0.8140, 1e-4);
    EXPECT_NEAR(HelpTools::PowerA(3.7, 1.0), 3.7, 1e-6);
}

TEST(HelpToolsTest, Angles) {
    EXPECT_EQ(HelpTools::ClampAngle(350, 10, 80), 10);
    EXPECT_EQ(HelpTools::ClampAngle(100, 10, 80), 80);
    EXPECT_EQ(HelpTools::ClampAngle(45, 10, 80), 45);
    using engine::Vector3;
    EXPECT_NEAR(HelpTools::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90.0f, 1e-4);
    EXPECT_NEAR(HelpTools::AngleSigned(Vector3::right(), Vector3::forward(), Vector3::up()), -90.0f, 1e-4);
}

TEST(HelpToolsTest, ColourCodesAndTexts) {
    EXPECT_EQ(HelpTools::ToSpriteColorFormatString(engine::Color(1, 0, 0, 1), "^C"), "^CFF0000FF");
    EXPECT_EQ(HelpTools::ToSpriteColorFormatString(engine::Color(1, 1, 1, 1), "^C"), "^CFFFFFFFF");
    EXPECT_EQ(HelpTools::ToSpriteColorFormatString(engine::Color(0.5f, 0, 0, 0), ""), "7F000000");
    EXPECT_EQ(HelpTools::ToSpriteColorFormatString(engine::Color(2, -1, 0, 0), ""), "FF000000");
    EXPECT_EQ(HelpTools::MakeFirstLetterBigAndSmallAnother("hELLO wORLD"), "Hello world");
    EXPECT_EQ(HelpTools::MakeFirstLetterBigAndSmallAnother(""), "");
}

}  // namespace
