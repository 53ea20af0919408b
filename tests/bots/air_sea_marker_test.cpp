// The flying and naval titles' vehicles, own and bot, carry the marker their aiming sets on its
// target: marked and cleared in their battle as the client opens it.
#include <algorithm>
#include <cstddef>
#include <vector>

#include <gtest/gtest.h>

#include "src/core/enum_names.h"
#include "src/data/game.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/vehicle_controller.h"
#include "tests/bots/support/battle_scene.h"
#include "tests/testing/engine_fixture.h"

namespace {

using kr_test::BattleScene;

// Opens a battle on one map for each title, waits until the own vehicle and the expected bots are
// in play, then switches the mark of each on and off. The mark is set directly on the vehicle, so
// no aiming takes part. The parameter record pairs a title with its scene and the number of bots
// to wait for.
struct MarkedMap {
    Interface title;
    const char* scene;
    // Corvell's rooms hold no bots.
    int bots = 1;
};

class AirSeaMarkerTest : public kr_test::EngineTest, public ::testing::WithParamInterface<MarkedMap> {};

TEST_P(AirSeaMarkerTest, TheOwnAndTheBotVehicleAreMarkedAndClearedAsTheirAimAsks) {
    BattleScene battle(dataDir.Path() / "battle", {.bots = GetParam().bots, .pilot = false, .scene = GetParam().scene, .title = GetParam().title});
    ASSERT_EQ(battle.Open(), "");
    const auto bots = static_cast<std::size_t>(GetParam().bots);
    // The count is compared as well because all_of holds for an empty list, so a battle whose bot
    // had not spawned yet would pass. With 0 bots, as for Corvell, the wait is for the own vehicle
    // alone.
    ASSERT_TRUE(battle.RunUntil(
        [bots] {
            const std::vector<VehicleController*> bot = BattleScene::Bots();
            return BattleScene::Own() != nullptr && BattleScene::Own()->IsAvailable() && bot.size() == bots &&
                   std::ranges::all_of(bot, [](const VehicleController* v) { return v->IsAvailable(); });
        },
        20.0f));
    std::vector<VehicleController*> vehicles = BattleScene::Bots();
    vehicles.push_back(BattleScene::Own());
    for (VehicleController* vehicle : vehicles) {
        // Marking comes first, since a vehicle that ignored the call would still pass the cleared
        // check. A failure prints the player id and the loop goes on to the next vehicle.
        vehicle->SetIsMarked(true);
        EXPECT_TRUE(vehicle->IsMarked()) << vehicle->data->playerId;
        vehicle->SetIsMarked(false);
        EXPECT_FALSE(vehicle->IsMarked()) << vehicle->data->playerId;
    }
}

INSTANTIATE_TEST_SUITE_P(Titles, AirSeaMarkerTest,
                         ::testing::Values(MarkedMap{Interface::Yorvath, "scnb_yv_island"}, MarkedMap{Interface::Vyndral, "scnb_vy_vulcan"},
                                           MarkedMap{Interface::Corvell, "scnb_cl_aurora", 0}, MarkedMap{Interface::Gorvint, "scnb_gv_1"},
                                           MarkedMap{Interface::Dolquay, "scnb_dq_map_01"}),
                         [](const ::testing::TestParamInfo<MarkedMap>& info) { return EnumNames::Name(info.param.title); });

}  // namespace
