// The offline room is filled as any room the matchmaker makes for the player: its bots are drawn
// with the behaviour weights of the player's rule, and those with a fighting behaviour carry their
// modules.
#include <set>

#include <gtest/gtest.h>

#include "src/bots/bot_ai.h"
#include "src/bots/bot_dispatcher.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/vehicle_controller.h"
#include "tests/bots/support/battle_scene.h"
#include "tests/testing/engine_fixture.h"

namespace {

using kr_test::BattleScene;
using BotBehaviours = BotDispatcher::BotBehaviours;

class OfflineRoomTest : public kr_test::EngineTest {};

BotBehaviours BehaviourOf(const BotAI& brain) {
    const BotBehaviour* current = brain.CurrentBehaviour();
    if (current == brain.FighterBehaviour()) return BotBehaviours::Fighter;
    if (current == brain.AgressorBehaviour()) return BotBehaviours::Agressor;
    if (current == brain.TutorialBehaviour()) return BotBehaviours::Tutorial;
    return BotBehaviours::Target;
}

// Past the sandbox, the options' first rule weighs the bots of a room of the player's own group
// 60 targets to 40 fighters.
TEST_F(OfflineRoomTest, TheBotsAreDrawnWithThePlayersRuleAndFightersCarryModules) {
    BattleScene scene(dataDir.Path() / "range", {.seed = 2, .pilot = false});
    ProfileInfo::level = GameData::playerSandboxLevel + 1;
    ASSERT_EQ(scene.Open(), "");
    ASSERT_TRUE(scene.RunUntil([] { return BattleScene::Bots().size() == 9u; }, 20.0f));
    // The last one's brain comes with its first frame.
    scene.Run(1.0f);
    EXPECT_EQ(BotDispatcher::botTypePriorities,
              (std::map<BotBehaviours, std::int32_t>{
                  {BotBehaviours::Target, 60}, {BotBehaviours::Fighter, 40}, {BotBehaviours::Agressor, 0}}));
    std::set<BotBehaviours> drawn;
    for (VehicleController* bot : BattleScene::Bots()) {
        const BotAI* brain = bot->GetBotAI();
        ASSERT_NE(brain, nullptr);
        const BotBehaviours behaviour = BehaviourOf(*brain);
        drawn.insert(behaviour);
        const VehicleInfo* info = bot->GetVehicleInfo();
        ASSERT_NE(info, nullptr);
        const float baseArmour = info->baseParams.at(VehicleInfo::VehicleParameter::Armor);
        if (behaviour == BotBehaviours::Fighter) {
            EXPECT_GT(bot->MaxArmor(), baseArmour) << "a fighter without its armour module";
        } else {
            EXPECT_EQ(bot->MaxArmor(), static_cast<std::int32_t>(baseArmour)) << "a target with modules";
        }
    }
    EXPECT_EQ(drawn, (std::set<BotBehaviours>{BotBehaviours::Target, BotBehaviours::Fighter}));
}

}  // namespace
