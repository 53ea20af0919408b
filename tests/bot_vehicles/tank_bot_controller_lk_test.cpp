// The Lokmara bot: the brain's throttle through the title's inertia once a physics step, the copy
// that holds still for a second after the master role left, the brain hearing damage to its own
// bot only, and its shells.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/quaternion.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/transform.h"
#include "platform/net/network.h"
#include "platform/net/scripted_peer.h"
#include "src/bot_vehicles/tank_bot_controller_lk.h"
#include "src/bots/bot_ai.h"
#include "src/core/dispatcher.h"
#include "src/data/game_data.h"
#include "src/vehicles/base/tank_data.h"
#include "src/weapons/gun_shell_info.h"
#include "src/weapons/shell.h"
#include "src/weapons/shell_pool_manager.h"
#include "tests/bot_vehicles/bot_tank_fixture.h"
#include "tests/vehicles/support/shell_bundle.h"

namespace {

class TankBotControllerLKTest : public kr_test::BotTankTest {
protected:
    TankBotControllerLKTest() {
        GameData::SetCurrentGame(Game::Lokmara);
        Join(false);
        bot = MakeBot<TankBotControllerLK>(901, {});
        bot->ReanimateBot();
    }

    TankBotControllerLK* bot = nullptr;
};

TEST_F(TankBotControllerLKTest, TheBrainsThrottleRisesAtTheTitlesRateOnceAPhysicsStep) {
    bot->GetBotAI()->SetSpeed(1.0f);
    For(0.2f, 0.02f);
    // 1.5 a second: about 0.3 after ten physics steps, whatever a frame's share of a step.
    EXPECT_NEAR(bot->yAxisAcceleration, 0.3f, 0.035f);
}

TEST_F(TankBotControllerLKTest, ACopyLeftByTheMasterHoldsStillForASecond) {
    net::Network::SetMasterClient(peer->Actor());
    Run(0.1);
    Frames(1);
    Dispatcher::Send(EventId::SwitchMasterFromMe, nullptr, Dispatcher::EventTargetType::Local);
    ASSERT_FALSE(bot->IsMine());
    // The new master's stream has the bot elsewhere.
    bot->m_BufferedState[0] = {0.0, {10.0f, 0.0f, 0.0f}, engine::Quaternion::identity(), {}, 0.0f, 0.0f, true};
    bot->m_TimestampCount = 1;
    Frames(9);
    EXPECT_EQ(bot->transform()->position(), engine::Vector3{});
    Frames(3);
    EXPECT_EQ(bot->transform()->position(), (engine::Vector3{10.0f, 0.0f, 0.0f}));
}

TEST_F(TankBotControllerLKTest, ADamageEventReachesTheBrainOnlyForItsOwnBot) {
    auto* other = MakeBot<TankBotControllerLK>(902, {10.0f, 0.0f, 0.0f});
    bot->data->takenDamageRatio = 1.0f;
    bot->Subscriptions();
    EXPECT_EQ(HealthNoticesAfterHits({902, 901}, other->data->playerId), (std::vector<std::int32_t>{901}));
    EXPECT_EQ(bot->Armor(), 70);
}

TEST_F(TankBotControllerLKTest, AReloadedGunSendsOffOneShellOfTheBotsAttack) {
    kr_test::OpenShellBundle(dataDir);
    Frames(1);
    bot->primaryShellInfo = std::make_shared<const GunShellInfo>(GunShellInfo::UsualShell());
    EXPECT_TRUE(bot->PrimaryFire());
    EXPECT_FALSE(bot->PrimaryFire()) << "reloading";
    std::vector<Shell*> flying;
    for (int frame = 0; frame < 20 && flying.empty(); ++frame) {
        Frames(1, 0.02f);
        for (Shell* shell : engine::FindObjectsOfType<Shell>(false)) {
            if (shell->isActiveAndEnabled()) flying.push_back(shell);
        }
    }
    ASSERT_EQ(flying.size(), 1u);
    EXPECT_EQ(flying[0]->Damage(), 40);
    ShellPoolManager::ClearAllPools();
}

}  // namespace
