/*
 * Sends a TankData record through the network's table of custom types and back, and checks that a
 * cut-off record is refused as a whole.
 */
#include "src/vehicles/base/vehicle_net_types.h"

#include <gtest/gtest.h>

#include "platform/net/custom_types.h"
#include "src/data/game_data.h"
#include "src/vehicles/base/tank_data.h"
#include "tests/vehicles/support/vehicle_fixture.h"

namespace {

using kr_test::VehicleTest;

TEST_F(VehicleTest, TheRecordTravelsAsTBesideA) {
    GameData::NetSerializersRegistration();
    ASSERT_NE(net::CustomTypes::FindCode('A'), nullptr);
    // 84 is the character code of T, the code the record is registered under.
    const net::CustomTypes::Entry* t = net::CustomTypes::FindCode(84);
    ASSERT_NE(t, nullptr);
    TankData sent;
    sent.playerId = 9;
    sent.playerName = "n";
    const net::Value value = net::CustomTypes::Make(sent);
    ASSERT_FALSE(value.IsNull());
    const net::ByteArray bytes = net::CustomTypes::BytesOf(*value.Get<net::CustomValue>());
    const auto back = std::static_pointer_cast<const TankData>(t->deserialize(bytes));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->playerName, "n");

    // Ten bytes end inside the record. The reader returns null and logs the field it could not
    // read, instead of handing back a half-filled record.
    EXPECT_EQ(t->deserialize(std::span(bytes).first(10)), nullptr);
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "TankData refused: playerName"));
}

}  // namespace
