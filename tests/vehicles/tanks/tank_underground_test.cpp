// The underground trigger: the owner of a fallen vehicle (the master for a bot) sends it back to a
// spawn point with its life as it was; a copy and anything that is no vehicle are left alone.
#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/net/network.h"
#include "platform/physics/box_collider.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/tanks/tank_underground.h"
#include "tests/vehicles/support/vehicle_fixture.h"
#include "tests/vehicles/support/vehicle_links_fake.h"

namespace {

class FallInto : public TankUnderground {
public:
    using TankUnderground::OnTriggerEnter;
};

class TankUndergroundTest : public kr_test::VehicleTest {
protected:
    TankUndergroundTest() {
        links.battle.spawn = SpawnPose{{5.0f, 1.0f, 5.0f}, engine::Quaternion::identity()};
        trigger = engine::GameObject::Create("Underground")->AddComponent<FallInto>();
    }

    // A bot whose collider falls through the ground into the trigger.
    kr_test::TestVehicle* Fall() {
        kr_test::TestVehicle* bot = SpawnBot(901);
        bot->m_isInitialized = true;
        bot->data->armor = 30;
        net::Network::RegisterView(bot->NetView());
        bot->transform()->SetPosition({0.0f, -20.0f, 0.0f});
        auto* part = engine::GameObject::Create("Hull");
        part->transform()->SetParent(bot->transform(), false);
        trigger->OnTriggerEnter(*part->AddComponent<physics::BoxCollider>());
        Run(0.1);
        return bot;
    }

    kr_test::VehicleLinksFake links;
    FallInto* trigger = nullptr;
};

TEST_F(TankUndergroundTest, TheMasterRespawnsItsBotWithItsLifeAsItWas) {
    Join(false);
    kr_test::TestVehicle* bot = Fall();
    EXPECT_EQ(bot->transform()->position(), (engine::Vector3{5.0f, 1.0f, 5.0f}));
    EXPECT_EQ(bot->Armor(), 30);
}

TEST_F(TankUndergroundTest, ACopyAndSceneryAreLeftAlone) {
    Join(true);
    kr_test::TestVehicle* copy = Fall();
    EXPECT_EQ(copy->transform()->position(), (engine::Vector3{0.0f, -20.0f, 0.0f}));
    auto* rock = engine::GameObject::Create("Rock")->AddComponent<physics::BoxCollider>();
    trigger->OnTriggerEnter(*rock);
}

}  // namespace
