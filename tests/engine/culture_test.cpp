/*
 * Checks how a culture turns numbers and dates into text, and how the current culture is kept.
 * Most checks create a culture by name and compare its formatted text with a literal, with the
 * invariant culture as the reference for neutral output. The last test covers the one piece of
 * shared state, the current culture, which belongs to a thread.
 */
#include "platform/engine/culture.h"

#include <cstdint>
#include <limits>
#include <thread>

#include <gtest/gtest.h>

namespace {

using engine::Culture;
using engine::CultureNotFoundException;

// The no-break space takes two bytes in UTF-8, so it is kept as a string and not as a char.
const char* kNbsp = "\u00A0";

TEST(Culture, FormatN0GroupsDigitsWithTheCulturesSeparator) {
    struct Case {
        const char* culture;
        std::int64_t value;
        std::string expected;
    };
    // "RU-ru" shows that letter case in the name does not matter, and "xx-YY" that a well-formed
    // but unknown name is still created and groups with commas. The smallest int64 has no positive
    // counterpart, so negating it before grouping would overflow.
    const Case cases[] = {
        {"en-US", 1234567, "1,234,567"},
        {"en-US", -1500, "-1,500"},
        {"en-US", 999, "999"},
        {"en-US", 0, "0"},
        {"en-US", -100000, "-100,000"},
        {"de-DE", 1234567, "1.234.567"},
        {"ru-RU", 1234567, std::string("1") + kNbsp + "234" + kNbsp + "567"},
        {"RU-ru", 1000, std::string("1") + kNbsp + "000"},
        {"xx-YY", 1234, "1,234"},
        {"en-US", std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.culture);
        EXPECT_EQ(Culture::Create(c.culture).FormatN0(c.value), c.expected);
    }
    EXPECT_EQ(Culture::Invariant().FormatN0(1234567), "1,234,567");
}

TEST(Culture, SeparatorsOfKnownCultures) {
    Culture ru = Culture::Create("ru-RU");
    EXPECT_EQ(ru.Name(), "ru-RU");
    EXPECT_EQ(ru.NumberGroupSeparator(), kNbsp);
    EXPECT_EQ(ru.NumberDecimalSeparator(), ",");
    Culture de = Culture::Create("de-DE");
    EXPECT_EQ(de.NumberGroupSeparator(), ".");
    EXPECT_EQ(de.NumberDecimalSeparator(), ",");
    EXPECT_EQ(Culture::Invariant().NumberDecimalSeparator(), ".");
    EXPECT_EQ(Culture::Invariant().Name(), "");
}

TEST(Culture, ShortDates) {
    struct Case {
        const char* culture;
        const char* expected;
    };
    // Day and month are both single digits, so the padding of each culture shows as well as its
    // order and separator.
    const Case cases[] = {
        {"en-US", "3/7/2024"}, {"ru-RU", "07.03.2024"}, {"ja-JP", "2024/03/07"}, {"ko-KR", "2024-03-07"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Culture::Create(c.culture).FormatShortDate(2024, 3, 7), c.expected) << c.culture;
    }
    EXPECT_EQ(Culture::Invariant().FormatShortDate(2024, 3, 7), "03/07/2024");
}

// These fail by their shape, unlike the unknown but well-formed "xx-YY" above, which is accepted.
TEST(Culture, MalformedNamesCannotBeCreated) {
    for (const char* name : {"Error", "", "ru_RU", "ru-", "-RU", "r1-RU", "ru-RUS"}) {
        EXPECT_THROW(Culture::Create(name), CultureNotFoundException) << name;
    }
}

// The first check needs a thread on which nothing has called SetCurrent before.
TEST(Culture, CurrentCultureIsPerThreadAndStartsInvariant) {
    EXPECT_EQ(Culture::Current().Name(), "");
    {
        Culture ru = Culture::Create("ru-RU");
        Culture::SetCurrent(ru);
    }
    // The culture passed to SetCurrent has gone out of scope by now, so the current culture must
    // not depend on that local object.
    EXPECT_EQ(Culture::Current().Name(), "ru-RU");
    std::string other;
    // The join comes before the read of other, so the two threads never touch the string at once.
    std::thread([&] { other = Culture::Current().Name(); }).join();
    EXPECT_EQ(other, "");
}

}  // namespace
