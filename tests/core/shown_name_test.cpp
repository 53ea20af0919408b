#include "src/core/shown_name.h"

#include <string>
#include <utility>

#include <gtest/gtest.h>

namespace {

TEST(ShownNameTest, AnOutsideNameLosesItsColourCodesAndInvalidBytes) {
    const std::pair<std::string, std::string> cases[] = {
        {"Bob", "Bob"},
        {"Алёна", "Алёна"},
        {"^CFF0000FFBob", "Bob"},
        {"B^C00FF00FFo^Cb", "Bo^Cb"},             // only whole codes are codes
        {"^C^CFF0000FF00FF00FFBob", "Bob"},       // a code left by taking one out goes too
        {std::string("Bo\xC3", 3), "Bo\xEF\xBF\xBD"},  // a cut sequence
    };
    for (const auto& [outside, shown] : cases) EXPECT_EQ(ShownName(outside), shown) << outside;
}

}  // namespace
