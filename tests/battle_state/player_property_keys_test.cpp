/*
 * Checks how a room property's key is split into a player's key and a bot's id, and which type of
 * value each property key accepts.
 */
#include "src/battle_state/player_property_keys.h"

#include <gtest/gtest.h>

#include "tests/testing/log_capture.h"

namespace {

TEST(BotPropertyKey, TheKeyAndTheBotIdSplitAtTheFirstDigit) {
    kr_test::LogCapture log;
    struct Case {
        const char* roomKey;
        const char* key;
        std::int32_t botId;
    };
    // All digits after the letters belong to the id, so "bthl9000" is bot 9000, and 0 is a valid
    // id.
    for (const Case c : {Case{"bthl900", "hl", 900}, Case{"bthl9000", "hl", 9000}, Case{"btmar905", "mar", 905},
                         Case{"btsc0", "sc", 0}}) {
        const std::optional<BotPropertyKey> parsed = BotPropertyKey::Parse(c.roomKey);
        ASSERT_TRUE(parsed) << c.roomKey;
        EXPECT_EQ(parsed->key, c.key);
        EXPECT_EQ(parsed->botId, c.botId);
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);

    for (const char* noBot : {"sc", "bc", "bcn", "b", ""}) EXPECT_FALSE(BotPropertyKey::Parse(noBot)) << noBot;
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << "other room properties are no bot's";

    // These start with "bt" but lack a usable id: no digits, text after them, or a number too
    // large for 32 bits. Each adds one error, hence 4.
    for (const char* broken : {"btkl", "btkl12x", "btkl99999999999", "bt"}) {
        EXPECT_FALSE(BotPropertyKey::Parse(broken)) << broken;
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 4);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Bot property key \"btkl12x\" names no bot id"));
}

TEST(PlayerPropertyKeys, EachKeyTakesItsOwnKindOfValue) {
    EXPECT_TRUE(PlayerPropertyKeys::Fits("hl", 5));
    EXPECT_FALSE(PlayerPropertyKeys::Fits("hl", 5.0f));
    // Types must match exactly: a 64-bit 5 is refused although its value would fit.
    EXPECT_FALSE(PlayerPropertyKeys::Fits("sc", std::int64_t{5}));
    EXPECT_TRUE(PlayerPropertyKeys::Fits("tdr", 0.5f));
    EXPECT_FALSE(PlayerPropertyKeys::Fits("sp", 2.0));
    EXPECT_TRUE(PlayerPropertyKeys::Fits("st", "Ёж, True"));
    EXPECT_FALSE(PlayerPropertyKeys::Fits("ReadyToTakeMastery", 1));
    EXPECT_TRUE(PlayerPropertyKeys::Fits("unlisted", 1.5));
}

}  // namespace
