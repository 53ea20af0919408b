/*
 * Checks how SpawnMessages::ReadBotSpawn turns a network value into a BotSpawnEvent. The content
 * is a table with botNetId and a data array of seven elements, and the reader checks the type of
 * an element before its meaning. The helpers build a valid message, and the refusal cases spoil
 * one thing at a time and expect the exact error text.
 */
#include "src/battle/spawn_messages.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/net/custom_types.h"
#include "src/data/game_data.h"
#include "src/installers/links_installer.h"
#include "src/vehicles/base/tank_data.h"

namespace {

using net::Hashtable;
using net::ObjectArray;
using net::Value;

class SpawnMessagesTest : public ::testing::Test {
protected:
    SpawnMessagesTest() {
        LinksInstaller::Install();
        // Record needs the registered types to wrap a TankData. The table is global, which is why
        // the destructor clears it.
        GameData::NetSerializersRegistration();
    }
    ~SpawnMessagesTest() override { net::CustomTypes::Clear(); }

    static Value Record(std::int32_t playerId) {
        TankData record;
        // Only the id is filled in, because it is the field that has to match botNetId.
        record.playerId = playerId;
        return net::CustomTypes::Make(record);
    }
    static ObjectArray BotData(std::int32_t playerId) {
        // Order and exact types are part of the format: template name, record, behaviour, leave
        // time as a double, vehicle id, position, rotation.
        return ObjectArray{"Tank_T", Record(playerId), std::int32_t{1}, 1000.0, std::int32_t{7},
                           engine::Vector3{1, 2, 3}, engine::Quaternion::identity()};
    }
    static Value Bot(Value botNetId, ObjectArray data) { return Value(Hashtable{{"botNetId", botNetId}, {"data", data}}); }
};

TEST_F(SpawnMessagesTest, AWholeBotSpawnIsReadElementByElement) {
    BotSpawnEvent bot;
    std::string error;
    ASSERT_TRUE(SpawnMessages::ReadBotSpawn(Bot(std::int32_t{5}, BotData(905)), bot, error)) << error;
    EXPECT_EQ(bot.botNetId, 5);
    EXPECT_EQ(bot.templateName, "Tank_T");
    EXPECT_EQ(bot.record->playerId, 905);
    EXPECT_EQ(bot.behaviour, BotBehaviours::Fighter);
    EXPECT_EQ(bot.leaveAt, 1000.0);
    EXPECT_EQ(bot.vehicleId, 7);
    EXPECT_EQ(bot.position, (engine::Vector3{1, 2, 3}));
}

TEST_F(SpawnMessagesTest, ABotSpawnOfAnotherShapeIsRefusedNamingTheField) {
    ObjectArray six = BotData(905);
    six.pop_back();
    ObjectArray textBehaviour = BotData(905);
    textBehaviour[2] = Value("Fighter");
    ObjectArray unknownBehaviour = BotData(905);
    // An int, so the type check passes and the value itself is refused, with a different text from
    // the one for a wrong type.
    unknownBehaviour[2] = Value(std::int32_t{4});
    ObjectArray floatLeave = BotData(905);
    // The same number as a float is refused: the reader does not convert between float and double.
    floatLeave[3] = Value(1000.0f);
    ObjectArray noRecord = BotData(905);
    noRecord[1] = Value(std::int32_t{905});
    // The rows with a bad id carry the matching playerId (0 + 900, 100001 + 900 = 101901), so the
    // id alone is at fault. In the last row 906 is not 5 + 900.
    const struct {
        Value content;
        const char* error;
    } cases[] = {
        {Value(ObjectArray{}), "the content is not a table"},
        {Value(Hashtable{{"data", BotData(905)}}), "botNetId is missing or not an int"},
        {Bot(Value(std::int16_t{5}), BotData(905)), "botNetId is missing or not an int"},
        {Bot(std::int32_t{0}, BotData(900)), "botNetId 0 is no room view id"},
        {Bot(std::int32_t{100001}, BotData(101901)), "botNetId 100001 is no room view id"},
        {Bot(std::int32_t{5}, six), "data is not an array of 7 elements"},
        {Value(Hashtable{{"botNetId", std::int32_t{5}}, {"data", "x"}}), "data is not an array of 7 elements"},
        {Bot(std::int32_t{5}, noRecord), "data element 1 (record) not a vehicle record"},
        {Bot(std::int32_t{5}, textBehaviour), "data element 2 (behaviour) of another type"},
        {Bot(std::int32_t{5}, floatLeave), "data element 3 (leave time) of another type"},
        {Bot(std::int32_t{5}, unknownBehaviour), "data element 2 (behaviour) 4 is no behaviour"},
        {Bot(std::int32_t{5}, BotData(906)), "data element 1 (record) has playerId 906, not botNetId + 900"},
    };
    for (const auto& c : cases) {
        BotSpawnEvent bot;
        std::string error;
        EXPECT_FALSE(SpawnMessages::ReadBotSpawn(c.content, bot, error)) << c.error;
        EXPECT_EQ(error, c.error);
    }
}

TEST_F(SpawnMessagesTest, TheLastRoomViewIdIsABotsId) {
    BotSpawnEvent bot;
    std::string error;
    // The record follows the same rule at the upper end: 99999 + 900 = 100899.
    EXPECT_TRUE(SpawnMessages::ReadBotSpawn(Bot(std::int32_t{99999}, BotData(100899)), bot, error)) << error;
}

}  // namespace
