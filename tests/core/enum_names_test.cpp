/*
 * Checks the name tables that the KR_ENUM macros attach to enums, in both directions: value to
 * text, and text or number to value. Flag enums also join and split several names. Values without
 * a name print as numbers.
 */
#include "src/core/enum_names.h"

#include <gtest/gtest.h>

namespace {

enum class Currency : std::int32_t { Silver = 0, Gold = 1 };
KR_ENUM_NAMES(Currency, Silver, Gold)

enum class Title : std::int32_t { None = 0, First = 1, Second = 2, Third = 4, Pair = 3 };
KR_ENUM_FLAGS(Title, None, First, Second, Third, Pair)

struct Holder {
    enum class Kind : std::uint8_t { Low = 2, High = 200 };
    KR_ENUM_NAMES_IN_CLASS(Kind, Low, High)
};

TEST(EnumNamesTest, NamesAndNumbers) {
    EXPECT_EQ(EnumNames::Name(Currency::Gold), "Gold");
    EXPECT_EQ(EnumNames::Name(static_cast<Currency>(7)), "7");
    EXPECT_EQ(EnumNames::Name(Holder::Kind::High), "High");
    EXPECT_EQ(EnumNames::TypeName<Currency>(), "Currency");
    ASSERT_EQ(EnumNames::Members<Title>().size(), 5u);
    // Members keep the order of declaration, not of value: Pair = 3 comes after Third = 4.
    EXPECT_EQ(EnumNames::Members<Title>()[4].name, "Pair");
}

TEST(EnumNamesTest, FlagNamesJoinLargestMembersFirst) {
    EXPECT_EQ(EnumNames::Name(Title::First | Title::Third), "First, Third");
    // The value 7 splits into 4 and 3, so First and Second appear together as Pair.
    EXPECT_EQ(EnumNames::Name(Title::First | Title::Second | Title::Third), "Third, Pair");
    // 9 is 8 + 1 and no member has bit 8, so the whole value is printed as a number instead of
    // part of it by name.
    EXPECT_EQ(EnumNames::Name(static_cast<Title>(9)), "9");
    EXPECT_EQ(EnumNames::Name(Title::None), "None");
    EXPECT_TRUE(HasAnyFlag(Title::Pair, Title::Second));
    EXPECT_FALSE(HasAnyFlag(Title::Pair, Title::Third));
}

TEST(EnumNamesTest, Parse) {
    struct Case {
        const char* text;
        std::optional<Title> value;
    } cases[] = {
        {"first", Title::First},       {" Third ", Title::Third},           {"First, Third", static_cast<Title>(5)},
        {"12", static_cast<Title>(12)}, {"-1", static_cast<Title>(-1)},     {"bronze", std::nullopt},
        {"", std::nullopt},            {"First,", std::nullopt},             {"1.5", std::nullopt},
    };
    // Blanks around names are dropped, listed names are combined (1 | 4 = 5), and a number needs
    // no member of its own. Empty text, an empty name after a comma and fractions give no value.
    for (const auto& c : cases) EXPECT_EQ(EnumNames::Parse<Title>(c.text), c.value) << c.text;
    EXPECT_EQ(EnumNames::Parse<Title>("first", false), std::nullopt);
    // Kind is stored in one byte, so 300 is refused and not cut down to 44.
    EXPECT_EQ(EnumNames::Parse<Holder::Kind>("300"), std::nullopt);
    // FindName looks at names only, so Gold's number finds nothing.
    EXPECT_EQ(EnumNames::FindName<Currency>("1", true), std::nullopt);
}

}  // namespace
