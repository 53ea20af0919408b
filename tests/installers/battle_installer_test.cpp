/*
 * Checks that the battle installer receives the match maker its scene was opened with, serves that
 * same object to the battle context, and adds a platoon counter only for the platoon one. Each
 * case opens a scene context under an empty project context, installs and completes it, and drops
 * it again.
 */
#include "src/installers/battle_installer.h"

#include <gtest/gtest.h>

#include "platform/di/binder.h"
#include "platform/di/context.h"
#include "platform/engine/scene_manager.h"
#include "src/battle/match_maker.h"
#include "src/battle/platoon_match_maker.h"
#include "src/friends/room_platoon_players_counter.h"
#include "tests/testing/engine_fixture.h"

namespace {

class BattleInstallerTest : public kr_test::EngineTest {
protected:
    // A battle context whose loader binds `chosen` for the installer only.
    std::unique_ptr<di::Context> Battle(std::shared_ptr<IMatchMaker> chosen, KR::DI::BattleInstaller& installer) {
        // With a null `chosen` nothing is bound, and the installer has to cope with the absence:
        // both lookups then give null.
        auto scene = di::Context::CreateScene(project, [chosen](di::Context& c) {
            if (chosen) c.Bind<IMatchMaker>().FromInstance(chosen).WhenInjectedInto<KR::DI::BattleInstaller>();
        });
        scene->Install(installer);
        scene->Complete();
        return scene;
    }
    di::Context project;
};

TEST_F(BattleInstallerTest, ServesTheChosenMatchMakerAndCountsPlatoonsOnlyForPlatoons) {
    const struct {
        const char* name;
        std::shared_ptr<IMatchMaker> chosen;
        std::size_t counters;
    } cases[] = {
        {"ordinary", std::make_shared<MatchMaker>(), 0},
        {"platoon", std::make_shared<PlatoonMatchMaker>(), 1},
        {"none", nullptr, 0},
    };
    for (const auto& c : cases) {
        KR::DI::BattleInstaller installer;
        auto battle = Battle(c.chosen, installer);
        EXPECT_EQ(installer.matchMaker, c.chosen) << c.name;
        EXPECT_EQ(battle->TryResolve<IMatchMaker>(), c.chosen) << c.name;
        EXPECT_EQ(engine::FindObjectsOfType<RoomPlatoonPlayersCounter>(true).size(), c.counters) << c.name;
        // The context goes and a frame runs before the next case, or the counter of the platoon
        // case would still be counted in the case without a match maker.
        battle.reset();
        Frames(1);
    }
}

}  // namespace
