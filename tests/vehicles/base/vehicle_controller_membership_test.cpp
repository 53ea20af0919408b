/*
 * Checks which layer, tag and collision masks a vehicle gets, and how bots share room state and
 * pass between masters. Vehicles come from the fixture's Spawn and SpawnBot, and MakeMine then
 * names the local one, which is the point where other vehicles learn whether they are friend or
 * enemy. Layers and tags are set at once, but masks follow a frame later, so tests call Frames(1)
 * before they read them. Later changes reach a vehicle as Dispatcher events, and the game mode and
 * the vehicle registry are static state that the tests share with the code.
 */
#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/layer_mask.h"
#include "platform/net/network.h"
#include "platform/net/room.h"
#include "platform/physics/rigidbody.h"
#include "src/battle/battle_controller.h"
#include "src/battle_state/battle_state.h"
#include "src/battle_state/player_stat.h"
#include "src/bots/brains/dummy_tank_bot_ai.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/data/game_data.h"
#include "src/vehicles/base/tank_data.h"
#include "tests/vehicles/support/vehicle_fixture.h"

namespace {

using kr_test::TestVehicle;
using kr_test::VehicleTest;

int Layer(std::string_view name) { return engine::LayerMask::NameToLayer(name); }
int Mask(std::initializer_list<std::string_view> names) { return engine::LayerMask::GetMask(names); }
int Bit(int layer) { return 1 << layer; }

// The checks read the masks straight after this call, so they count on the local handlers having
// run before Send returns. That also lets the payload live on the stack.
void SendLayer(EventId id, std::int32_t team, std::int32_t layer) {
    EventInfo_II info(team, layer);
    Dispatcher::Send(id, &info, Dispatcher::EventTargetType::Local);
}

// A bot's values sit among the room's properties next to those of other bots, so its keys carry a
// "bt" prefix and its id: "hl" of a player becomes "bthl12" for bot 12.
TEST_F(VehicleTest, PropertyKeysOfPlayersAndBots) {
    TestVehicle* player = Spawn(3);
    TestVehicle* bot = SpawnBot(12);
    EXPECT_EQ(player->KeyForHealth, "hl");
    EXPECT_EQ(player->KeyForMaxArmor, "mar");
    EXPECT_EQ(player->KeyForDamageRatio, "tdr");
    EXPECT_EQ(bot->KeyForHealth, "bthl12");
    EXPECT_EQ(bot->KeyForDamageRatio, "bttdr12");
    EXPECT_EQ(bot->KeyForRegen, "btrg12");
    EXPECT_EQ(bot->KeyForShield, "btsh12");
}

// Friend or foe is relative to the local vehicle, so SetMembership on another player's vehicle
// changes nothing while no local one exists. MakeMine then brings the waiting vehicle up to date
// without a second call.
TEST_F(VehicleTest, MembershipWaitsForTheLocalVehicle) {
    Join(false);
    SetMode(1);
    TestVehicle* early = Spawn(5, 0, "", peer->Actor());
    early->SetMembership();
    EXPECT_EQ(early->OwnLayer(), 0);
    EXPECT_EQ(early->gameObject()->tag(), "Untagged");

    TestVehicle* mine = Spawn(net::Network::LocalPlayer().ActorNumber);
    MakeMine(mine);
    EXPECT_EQ(early->OwnLayer(), Layer("Enemy"));
    EXPECT_EQ(early->gameObject()->layer(), Layer("Enemy"));
    EXPECT_EQ(early->gameObject()->tag(), "Enemy");
    EXPECT_EQ(mine->gameObject()->layer(), Layer("Player"));
    EXPECT_EQ(early->EnemyLayerMask(), 0) << "masks follow a frame later";
    Frames(1);
    // Mode 1 has no teams. The local vehicle finds its opponents on the Enemy and bot layers,
    // while the other player's vehicle must count Player, Friend and Enemy as hostile.
    EXPECT_EQ(mine->EnemyLayerMask(), Mask({"Enemy"}) | BattleState::BotLayersMask());
    // The vehicle's own layer bit is taken out of the shared hit mask.
    EXPECT_EQ(mine->HitMask(), BattleState::HitMask() & ~Bit(Layer("Player")));
    EXPECT_EQ(early->EnemyLayerMask(), Mask({"Player", "Friend", "Enemy"}) | BattleState::BotLayersMask());
    EXPECT_NE(mine->GetAimingController(), nullptr);
}

TEST_F(VehicleTest, TeamMasksAndBotLayersByTeam) {
    Join(false);
    SetMode(2);
    TestVehicle* mine = Spawn(net::Network::LocalPlayer().ActorNumber, 0);
    TestVehicle* ally = Spawn(20, 0, "", peer->Actor());
    TestVehicle* enemy = Spawn(21, 1, "", peer->Actor());
    TestVehicle* allyBot = SpawnBot(900, 0);
    TestVehicle* enemyBot = SpawnBot(901, 1);
    MakeMine(mine);
    Frames(1);
    EXPECT_EQ(ally->gameObject()->tag(), "Friend");
    EXPECT_EQ(enemy->gameObject()->tag(), "Enemy");
    const int allyBotBit = Bit(allyBot->OwnLayer());
    const int enemyBotBit = Bit(enemyBot->OwnLayer());
    // The mask checks below tell the two bots apart by their bits, so they would prove nothing if
    // both bots shared a layer.
    ASSERT_NE(allyBotBit, enemyBotBit);
    EXPECT_EQ(enemy->EnemyLayerMask(), Mask({"Player", "Friend"}) | allyBotBit);
    EXPECT_EQ(ally->EnemyLayerMask(), Mask({"Enemy"}) | enemyBotBit);
    EXPECT_EQ(enemyBot->HitMask(), BattleState::HitMask() & ~enemyBotBit);
    EXPECT_EQ(enemyBot->OthersLayerMask() & enemyBotBit, 0);

    // The ally is on team 0. A layer event that names team 0 must leave its enemy mask alone, and
    // one that names team 1 adds or removes exactly one bit, so the mask ends where it began.
    const int before = ally->EnemyLayerMask();
    SendLayer(EventId::NewLayerInTeamMask, 0, Layer("Bot9"));
    EXPECT_EQ(ally->EnemyLayerMask(), before) << "own team";
    SendLayer(EventId::NewLayerInTeamMask, 1, Layer("Bot9"));
    EXPECT_EQ(ally->EnemyLayerMask(), before | Bit(Layer("Bot9")));
    SendLayer(EventId::OffLayerInTeamMask, 0, Layer("Bot9"));
    EXPECT_EQ(ally->EnemyLayerMask(), before | Bit(Layer("Bot9"))) << "own team";
    SendLayer(EventId::OffLayerInTeamMask, 1, Layer("Bot9"));
    EXPECT_EQ(ally->EnemyLayerMask(), before);

    SetMode(1);
    SendLayer(EventId::NewLayerInTeamMask, 1, Layer("Bot8"));
    // This layer's bit is set in the ally's mask, so the check below would fail if the event were
    // still obeyed in mode 1.
    SendLayer(EventId::OffLayerInTeamMask, 1, enemyBot->OwnLayer());
    EXPECT_EQ(ally->EnemyLayerMask(), before) << "deathmatch";
}

// Bots 900 to 908 use up the nine bot layers, so bot 909 finds none and is removed with an error
// in the log.
TEST_F(VehicleTest, ATenthBotOnTheMasterIsRemovedAtOnce) {
    Join(false);
    SetMode(1);
    MakeMine(Spawn(net::Network::LocalPlayer().ActorNumber));
    for (int i = 0; i < 9; ++i) SpawnBot(900 + i)->SetMembership();
    TestVehicle* tenth = SpawnBot(909);
    tenth->SetMembership();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Cannot get new bot layer (all layers are busy)"));
    Frames(1);
    EXPECT_EQ(BattleState::allVehicles.count(909), 0u) << "destroyed";
    // Ten remain: the local vehicle and the nine bots that got a layer.
    EXPECT_EQ(BattleState::allVehicles.size(), 10u);
}

// Taking over a bot turns its mass of 20 into 2000. A second round shows that the scaling is not
// repeated, which would give 200000.
TEST_F(VehicleTest, TakeOverAndHandOverKeepTheMassScaledOnce) {
    Join(true);
    TestVehicle* bot = SpawnBot(905);
    auto* body = bot->gameObject()->AddComponent<physics::Rigidbody>();
    body->SetMass(20.0f);
    body->SetIsKinematic(true);
    bot->rb = body;
    bot->brain = std::make_unique<DummyTankBotAI>(*bot);
    EXPECT_FALSE(bot->IsMine());

    for (int round = 0; round < 2; ++round) {
        peer->SetMasterClient(net::Network::LocalPlayer().ActorNumber);
        // The change of master travels over the network, so time must pass before the bot, which
        // belongs to the room, counts as ours.
        Run(0.1);
        Frames(1);
        EXPECT_TRUE(bot->IsMine());
        Dispatcher::Send(EventId::NowImMaster, nullptr, Dispatcher::EventTargetType::Local);
        EXPECT_FALSE(body->isKinematic());
        EXPECT_EQ(body->collisionDetectionMode(), physics::CollisionDetectionMode::ContinuousDynamic);
        EXPECT_EQ(body->mass(), 2000.0f) << round;
        // The brain does not start with the take-over itself but after a delay that ends within
        // the next 1.1 seconds.
        EXPECT_FALSE(bot->brain->IsStarted());
        For(1.1f);
        EXPECT_TRUE(bot->brain->IsStarted());

        // The event comes before the actual handover, while this client is still master. The body
        // must be kinematic again at that point, because the next master's stream will move it.
        Dispatcher::Send(EventId::SwitchMasterFromMe, nullptr, Dispatcher::EventTargetType::Local);
        EXPECT_TRUE(body->isKinematic());
        net::Network::SetMasterClient(peer->Actor());
        Run(0.1);
    }
}

TEST_F(VehicleTest, BotStatisticsFromTheRoom) {
    Join(false);
    TestVehicle* bot = SpawnBot(12);
    bot->SetStartBotProperties();
    Run(0.1);
    // The deaths value is a string on purpose: a value of the wrong type counts as missing and
    // leaves 0, and the other two are still read.
    net::Network::SetRoomProperties({{"btsc12", 7}, {"btkl12", 2}, {"btdt12", std::string("x")}});
    Run(0.1);
    bot->CheckAllBotStats();
    EXPECT_EQ(bot->Statistics()->score, 7);
    EXPECT_EQ(bot->Statistics()->kills, 2);
    EXPECT_EQ(bot->Statistics()->deaths, 0) << "no int32: missing";
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Log, "room property \"btdt12\" is no int32"));

    net::Network::SetRoomProperties({{"bthl12", 40}});
    Run(0.1);
    bot->TryGetBotParams();
    EXPECT_EQ(bot->Armor(), 40) << "applied as the player key \"hl\"";
}

}  // namespace
