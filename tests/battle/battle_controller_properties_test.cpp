/*
 * Feeds property tables straight into the controller's static handlers, without a room. Player
 * properties are followed from their short keys to the vehicle, its data and its statistics row;
 * bot properties of the room are first split into one table per bot, keyed the way player
 * properties are. Both paths drop a value of the wrong kind with a logged error and go on with the
 * rest.
 */
#include <gtest/gtest.h>

#include "src/battle/battle_controller.h"
#include "src/battle_state/player_stat.h"
#include "src/core/dispatcher.h"
#include "src/vehicles/base/tank_data.h"
#include "tests/vehicles/support/vehicle_fixture.h"

namespace {

using kr_test::TestVehicle;
using kr_test::VehicleTest;

TEST_F(VehicleTest, PlayerPropertiesReachTheVehicleAndItsRow) {
    TestVehicle* v = Spawn(4);
    std::vector<std::string> events;
    Dispatcher::Subscribe(EventId::FlagSettingsChanged, Dispatcher::EventSubscribeHandler([&](EventId id, EventInfo*) {
                              events.push_back(EnumNames::Name(id));
                          }),
                          Dispatcher::NORMAL_PRIORITY);
    // The table goes to a vehicle this client does not own, so `rg` is left out while the other
    // values arrive.
    BattleController::OnPlayerPropertiesChanged(
        4, {{"hl", 140}, {"mar", 90}, {"sc", 12}, {"kl", 2}, {"dt", 1}, {"at", 33}, {"ra", 250}, {"sp", 7.5f},
            {"rf", -1.0f}, {"ir", 0.4f}, {"tdr", 0.8f}, {"sh", 5}, {"rg", 3}, {"st", std::string("Ёж, True")}});
    EXPECT_EQ(v->MaxArmor(), 90);
    EXPECT_EQ(v->Armor(), 90) << "clamped by the vehicle, then lowered with the maximum";
    EXPECT_EQ(v->Statistics()->score, 12);
    EXPECT_EQ(v->Statistics()->kills, 2);
    EXPECT_EQ(v->Statistics()->deaths, 1);
    EXPECT_EQ(v->Attack(), 33);
    EXPECT_EQ(v->RocketAttack(), 250);
    EXPECT_EQ(v->MaxSpeedPure(), 7.5f);
    // The sent rate of -1 is raised to 0.
    EXPECT_EQ(v->ROF(), 0.0f);
    EXPECT_EQ(v->IRCMROF(), 0.4f);
    EXPECT_EQ(v->TakenDamageRatio(), 0.8f);
    EXPECT_EQ(v->Shield(), 5);
    EXPECT_EQ(v->Regeneration(), 0) << "only the owner takes regeneration";
    EXPECT_TRUE(v->data->hideMyFlag);
    EXPECT_EQ(v->data->playerName, "Ёж");
    EXPECT_EQ(v->Statistics()->playerName, "Ёж");
    // Fourteen properties came in one change, yet the flag setting is announced once.
    EXPECT_EQ(events, std::vector<std::string>{"FlagSettingsChanged"});

    // The text has no ", " separator, so no flag is read from it and the setting falls back to
    // false. The float for `at` meets an integer property and leaves the earlier 33 standing.
    BattleController::OnPlayerPropertiesChanged(4, {{"st", std::string("Ёж,False")}, {"at", 1.5f}});
    EXPECT_FALSE(v->data->hideMyFlag);
    EXPECT_EQ(v->Attack(), 33) << "a value of the wrong kind is dropped";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Property \"at\" of player 4 dropped: a value of another kind"));
    BattleController::OnPlayerPropertiesChanged(99, {{"hl", 1}});  // no such vehicle
}

TEST_F(VehicleTest, BotRoomPropertiesGroupByBotUnderTheirPlainKeys) {
    std::map<std::int32_t, net::Hashtable> bots;
    // A key is "bt", the plain key and the bot's id: "btsc905" becomes "sc" in the table of 905.
    BattleController::ConvertBotsPropertyToPlayers(
        {{"btsc905", 30}, {"btkl905", 2}, {"bthl906", 1.5f}, {"btdt907", nullptr}, {"bc", 3}, {"btx", 1}}, bots);
    // Three ids occur but only two tables arise, because the sole value of 906 is dropped.
    ASSERT_EQ(bots.size(), 2u);
    EXPECT_EQ(bots.at(905), (net::Hashtable{{"sc", 30}, {"kl", 2}}));
    EXPECT_EQ(bots.at(907), (net::Hashtable{{"dt", nullptr}})) << "a removed bot's key stays null";
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Room property \"bthl906\" dropped: a value of another kind"));

    // The map is passed in again with its old content: the table of 905 is emptied but stays in
    // the map, while 907 gets only the new value.
    BattleController::ConvertBotsPropertyToPlayers({{"bthl907", 4}}, bots);
    EXPECT_TRUE(bots.at(905).Empty()) << "an earlier change is not handed on again";
    EXPECT_EQ(bots.at(907), (net::Hashtable{{"hl", 4}}));
}

}  // namespace
