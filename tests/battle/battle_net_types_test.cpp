/*
 * Checks that registering the game data makes the battle's custom types available by their code,
 * and that a record cut short is refused with a single error.
 */
#include "src/battle/battle_net_types.h"

#include <gtest/gtest.h>

#include "platform/net/custom_types.h"
#include "src/battle/player_disconnect_info.h"
#include "src/data/game_data.h"
#include "src/installers/links_installer.h"
#include "src/vehicles/base/tank_data.h"
#include "src/weapons/bonus_info.h"
#include "tests/testing/log_capture.h"

namespace {

TEST(BattleNetTypes, TheGameDataRegistersEveryBattleTypeBesideA) {
    kr_test::LogCapture log;
    LinksInstaller::Install();
    GameData::NetSerializersRegistration();
    for (const char code : {'A', 'T', 'B', 'D'}) {
        EXPECT_NE(net::CustomTypes::FindCode(static_cast<std::uint8_t>(code)), nullptr) << code;
    }
    const net::CustomTypes::Entry* seat = net::CustomTypes::FindCode('D');
    EXPECT_EQ(seat->type, std::type_index(typeid(Disconnect::PlayerDisconnectInfo)));
    // Four bytes are too few for a whole record, so reading has to stop with null and not return a
    // half-filled one.
    const std::uint8_t shortSeat[] = {0, 0, 0, 1};
    EXPECT_EQ(seat->deserialize(shortSeat), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "PlayerDisconnectInfo refused: ReconnectTill"));
    // The registry is static and would otherwise carry over into the next test.
    net::CustomTypes::Clear();
}

}  // namespace
