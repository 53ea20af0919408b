// The Zundrak bot: the title's respawn effect once it is in play, then its brain in place of the
// common upkeep, and the hit-scan shot it shares with the plain bot tank.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/net/network.h"
#include "platform/physics/rigidbody.h"
#include "src/battle/battle_controller.h"
#include "src/bot_vehicles/tank_bot_controller_zk.h"
#include "src/bots/brains/tank_bot_ai.h"
#include "src/data/game_data.h"
#include "src/weapons/weapon.h"
#include "tests/bot_vehicles/bot_tank_fixture.h"
#include "tests/vehicles/support/effect_plays.h"

namespace {

class TriggerBrain : public TankBotAI {
public:
    using TankBotAI::TankBotAI;
    void Press() { botFireButtonPressed = true; }
};

class TankBotControllerZKTest : public kr_test::BotTankTest {
protected:
    TankBotControllerZKTest() {
        GameData::SetCurrentGame(Game::Zundrak);
        Join(false);
        bot = MakeBot<TankBotControllerZK>(901, {});
        bot->respawnEffect = kr_test::LoopingEffect();
        bot->middleBottomPoint = bot->transform();
        bot->ReanimateBot();
    }

    TankBotControllerZK* bot = nullptr;
};

TEST_F(TankBotControllerZKTest, ANewBotShowsItsRespawnEffectOnceItIsInPlayAndEndsNoBattleIdle) {
    bot->isAvailable = false;
    Frames(3);
    EXPECT_EQ(kr_test::EffectsPlaying(), 0);
    bot->isAvailable = true;
    battle->playerInBattle = true;
    For(61.0f);
    EXPECT_EQ(kr_test::EffectsPlaying(), 1);
    EXPECT_EQ(links.battle.inactivityEnds, 0);
}

TEST_F(TankBotControllerZKTest, ItsBrainFiresTheHitScanShotOfTheBotTanks) {
    auto brain = std::make_unique<TriggerBrain>(*bot);
    brain->Press();
    bot->tankBotAI = std::move(brain);
    bot->PrimaryFireIsOn = true;
    Frames(1);
    Run(0.1);
    const std::vector<net::ObjectArray> shots = CallsSeen(TankController::kShootCall);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0], (net::ObjectArray{0, engine::Vector3{}, 0}));
}

// The master's bots may still be firing when the battle's end leaves the room.
TEST_F(TankBotControllerZKTest, ABotFiresNothingOnceTheRoomIsLeft) {
    ASSERT_TRUE(net::Network::LeaveRoom());
    Run(0.1);
    EXPECT_FALSE(bot->PrimaryFire());
    EXPECT_TRUE(bot->weapons[ShellType::Usual]->IsReloaded()) << "the shot was not registered";
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
