// A whole battle on the test range at the options' real damage and length, seeded: the own tank
// under the battle pilot and the nine bots the dispatcher brings fight: the own tank kills, the
// bots kill it, it comes back the respawn time after its table opened each time, killed bots come
// back unless their time in the battle is up, bots take bonuses, take revenge and back out of where
// they are stuck, and in the first three minutes none stays stuck. Every seed named holds.
#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/engine/application.h"
#include "platform/engine/runtime.h"
#include "platform/engine/time.h"
#include "src/battle_state/battle_state.h"
#include "src/bots/bot_ai.h"
#include "src/bots/bot_dispatcher.h"
#include "src/bots/bot_settings_ug.h"
#include "src/bots/brains/bot_state.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/vehicle_controller.h"
#include "tests/bots/support/battle_scene.h"
#include "tests/bots/support/bot_stillness.h"
#include "tests/testing/engine_fixture.h"

namespace {

using kr_test::BattleScene;

constexpr float kWatchedSeconds = 180.0f;
// Kills in the battle, at the least.
constexpr std::size_t kKills = 10;

class HeadlessBattleTest : public kr_test::EngineTest, public ::testing::WithParamInterface<std::int32_t> {
protected:
    HeadlessBattleTest() : scene(dataDir.Path() / "range", {.seed = GetParam()}) {
        Dispatcher::Subscribe(EventId::TankKilled, {this, &HeadlessBattleTest::OnKilled}, 3);
        Dispatcher::Subscribe(EventId::TankRespawned, {this, &HeadlessBattleTest::OnRespawned}, 3);
        Dispatcher::Subscribe(EventId::ItemTaken, {this, &HeadlessBattleTest::OnItemTaken}, 3);
        Dispatcher::Subscribe(EventId::TankLeftTheGame, {this, &HeadlessBattleTest::OnLeft}, 3);
    }
    ~HeadlessBattleTest() override {
        Dispatcher::Unsubscribe(EventId::TankKilled, {this, &HeadlessBattleTest::OnKilled});
        Dispatcher::Unsubscribe(EventId::TankRespawned, {this, &HeadlessBattleTest::OnRespawned});
        Dispatcher::Unsubscribe(EventId::ItemTaken, {this, &HeadlessBattleTest::OnItemTaken});
        Dispatcher::Unsubscribe(EventId::TankLeftTheGame, {this, &HeadlessBattleTest::OnLeft});
    }

    void OnKilled(EventId, EventInfo* info) {
        if (const auto* killed = dynamic_cast<EventInfo_III*>(info)) {
            kills.push_back({killed->int1, killed->int2, engine::Time::time()});
        }
    }
    void OnRespawned(EventId, EventInfo* info) {
        if (const auto* respawned = dynamic_cast<EventInfo_I*>(info)) respawns[respawned->int1].push_back(engine::Time::time());
    }
    void OnItemTaken(EventId, EventInfo*) { ++bonusesTaken; }
    // A bot whose time in the battle is up leaves instead of coming back.
    void OnLeft(EventId, EventInfo* info) {
        if (const auto* left = dynamic_cast<EventInfo_I*>(info)) leaves[left->int1].push_back(engine::Time::time());
    }

    // Whether a brain took revenge or backed out.
    void WatchStates() {
        for (VehicleController* bot : BattleScene::Bots()) {
            const BotAI* brain = bot->GetBotAI();
            if (brain == nullptr) continue;
            revengeSeen = revengeSeen || brain->CurrentState() == brain->RevengeState();
            backOutSeen = backOutSeen || brain->CurrentState() == brain->StuckState();
        }
    }

    struct Kill {
        std::int32_t victim;
        std::int32_t attacker;
        float at;
    };

    BattleScene scene;
    std::vector<Kill> kills;
    std::map<std::int32_t, std::vector<float>> respawns;
    std::map<std::int32_t, std::vector<float>> leaves;
    int bonusesTaken = 0;
    bool revengeSeen = false;
    bool backOutSeen = false;
};

TEST_P(HeadlessBattleTest, AWholeBattleOnTheRange) {
    // Past the sandbox the draw brings targets, which take revenge, and fighters.
    ProfileInfo::level = GameData::playerSandboxLevel + 1;
    ASSERT_EQ(scene.Open(), "");
    ASSERT_TRUE(scene.RunUntil([] { return BattleScene::Own() != nullptr; }, 10.0f)) << "the own tank never spawned";
    const auto* settings = BotSettings::GetInstanceOfType<BotSettingsUG>();
    ASSERT_NE(settings, nullptr);
    kr_test::BotStillness stillness(*settings);
    const float start = engine::Time::time();

    scene.Run(kWatchedSeconds, [&] {
        WatchStates();
        stillness.Watch();
    });
    EXPECT_EQ(BattleScene::Bots().size(), 9u);
    EXPECT_EQ(BotDispatcher::Instance()->AllBots().size(), 9u) << "every bot is the dispatcher's";
    EXPECT_TRUE(backOutSeen);
    for (const auto& [id, stay] : stillness.Stays()) {
        EXPECT_LE(stay.longest, stillness.Limit())
            << fmt::format("bot {0} stood still for {1:.1f} s at ({2:.1f}, {3:.1f}, {4:.1f})", id, stay.longest,
                           stay.longestAt.x, stay.longestAt.y, stay.longestAt.z);
    }

    // The rest of the battle the options set, short of its end.
    scene.Run(GameData::battleDuration - kWatchedSeconds - 5.0f, [&] { WatchStates(); });
    EXPECT_TRUE(revengeSeen);
    EXPECT_TRUE(BattleState::IsMasterClient()) << "the battle ended early";
    EXPECT_GT(bonusesTaken, 0);
    EXPECT_GE(kills.size(), kKills) << engine::Time::time() - start << " s";
    const std::int32_t own = BattleScene::Own()->data->playerId;
    EXPECT_TRUE(std::ranges::any_of(kills, [own](const Kill& kill) { return kill.attacker == own; }))
        << "the own tank never killed";
    EXPECT_TRUE(std::ranges::any_of(kills, [own](const Kill& kill) { return kill.victim == own; }))
        << "the bots never killed the own tank";
    const float end = engine::Time::time();
    const float respawnTime = static_cast<float>(GameData::respawnTime);
    for (const Kill& kill : kills) {
        // The last ones may still be waiting for their respawn time.
        if (kill.at > end - respawnTime - 5.0f) continue;
        const bool back = std::ranges::any_of(respawns[kill.victim], [&](float at) { return at > kill.at; });
        // A bot that leaves the battle (its time up) is not respawned; its leave may share the kill's frame.
        const bool left = std::ranges::any_of(leaves[kill.victim], [&](float at) { return at >= kill.at; });
        EXPECT_TRUE(back || left)
            << "vehicle " << kill.victim << " killed at " << kill.at << " s never came back nor left";
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, HeadlessBattleTest, ::testing::Values(1, 2, 3, 4, 5));

// Two battles of one process, each on an engine of its own as two tests are: the input layer keeps
// the touch controller it first found for the whole run, and the second battle drives through it too.
TEST(BattlesInOneProcess, ASecondBattlePlaysAfterTheFirst) {
    for (int battle = 1; battle <= 2; ++battle) {
        kr_test::TempDir dataDir;
        kr_test::LogCapture log;
        auto runtime = std::make_unique<engine::Runtime>();
        engine::Application::SetPersistentDataPath(dataDir.Path().string());
        {
            BattleScene scene(dataDir.Path() / "range", {.seed = battle});
            ASSERT_EQ(scene.Open(), "") << "battle " << battle;
            ASSERT_TRUE(scene.RunUntil([] { return BattleScene::Own() != nullptr; }, 10.0f)) << "battle " << battle;
            scene.Run(2.0f);
        }
        runtime.reset();
    }
}

}  // namespace
